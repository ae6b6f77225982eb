/*
 * Plays seeded random exercise runs: a few random records are encoded as an exercise file, loaded
 * into the table and driven through the query engine with typed characters, on-screen keys,
 * backspace, don't-know, swaps, timer firings and attempts to close or cancel. After every event
 * verletzt checks the table, the variables and the display, while a hook on open questions fires
 * timers and notes any change they make. A run ends after 400 steps, when the engine stops
 * running, or when a close or cancel is accepted, and returns its first failure with the step
 * number.
 */
#include "abfrageengine.h"
#include "cp1252.h"
#include "fakes.h"
#include "mdlvariablen.h"
#include "tabelleladen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"
#include "zahltext.h"
#include "zufall.h"

#include <QTest>

namespace {

// zufallsWort draws only from the first size-4 of these characters in its 30 percent branch,
// leaving out the apostrophe, 7, é and the tab.
const QString kZeichen = QStringLiteral("aAbBeEhHsS äöüß.-'7é\t");

// A character the pupil may type: one of the 66 keys of the on-screen
// keyboard, one of the awkward ones above, or anything else Windows-1252 holds.
QChar zufallsZeichen(Wuerfel &w)
{
    // Three equally likely sources.
    switch (w.zahl(3)) {
    case 0: {
        const QString taste = AbfrageEngine::tastenTabelle().at(w.zahl(AbfrageEngine::kTastenAnzahl));
        // Keys whose label is longer than one character give a space instead.
        return taste.size() == 1 ? taste.at(0) : QLatin1Char(' ');
    }
    case 1:
        return kZeichen.at(w.zahl(int(kZeichen.size())));
    default:
        // Code points 1 to 255, so never a NUL.
        return QChar(char16_t(1 + w.zahl(255)));
    }
}

QString zufallsWort(Wuerfel &w, int maxLaenge)
{
    QString wort;
    // Length 0 to maxLaenge inclusive, so empty words occur.
    const int n = w.zahl(maxLaenge + 1);
    for (int i = 0; i < n; ++i) {
        const QChar c = w.chance(70) ? zufallsZeichen(w) : kZeichen.at(w.zahl(int(kZeichen.size()) - 4));
        // The file holds only what Windows-1252 holds, shifted neither onto
        // the CR byte nor past 255.
        const int code = cp1252::fromUnicode(c) + kKodierVersatz;
        // Any character whose shifted code falls outside 1 to 255 or equals 13 becomes 'x'.
        wort += (code <= 0 || code > 255 || code == '\r') ? QLatin1Char('x') : c;
    }
    return wort;
}

QVector<Datensatz> zufallsSaetze(Wuerfel &w)
{
    // Two to seven records; the duplicate below makes up to eight.
    QVector<Datensatz> saetze(2 + w.zahl(6));
    for (Datensatz &d : saetze) {
        for (int p = 1; p <= Datensatz::kFelder; ++p)
            d.feld(p) = (p == 1 || p == 4 || w.chance(30)) ? zufallsWort(w, p == 4 ? 3 : 6) : QString();
    }
    if (w.chance(20))
        saetze.append(saetze.first()); // a record twice
    return saetze;
}

// Joins all six master lists in order; when swapped, position k reads list (k+3)%6, e.g. k=0 reads
// list 3, so the result matches the start only if a swap exchanges lists 0-2 with 3-5.
QStringList stamm(const VokabelTabelle &t, bool getauscht)
{
    QStringList s;
    for (int k = 0; k < 6; ++k)
        s += t.stamm(getauscht ? (k + 3) % 6 : k).items();
    return s;
}

QString uhr(int minuten, int sekunden)
{
    // Two digits each, zero-padded: 3 and 7 give "03:07".
    return QStringLiteral("%1:%2").arg(minuten, 2, 10, QLatin1Char('0')).arg(sekunden, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestZufallslauf : public QObject
{
    Q_OBJECT

private:
    // Checks what must hold after every event; empty when all is well.
    static QString verletzt(const VokabelTabelle &t, const mdlVariablen &v, const AbfrageEngine &e,
                            const QStringList &stammAnfang, bool getauscht, int zeilen)
    {
        // Every list of each kind must be as long as list 0.
        for (int k = 1; k < 6; ++k) {
            if (t.pool(k).count() != t.pool(0).count())
                return QStringLiteral("pool lists 0 and %1 differ in length").arg(k);
            if (t.stamm(k).count() != t.stamm(0).count())
                return QStringLiteral("master lists 0 and %1 differ in length").arg(k);
            if (t.warteschlange(k).count() != t.warteschlange(0).count())
                return QStringLiteral("queue lists 0 and %1 differ in length").arg(k);
        }
        if (stamm(t, getauscht) != stammAnfang)
            return QStringLiteral("master copy changed");
        // zeilen is records times six; each counter must survive a round trip, so "007" or "-1"
        // fails.
        for (const VokListe *liste : {&t.tippfehlerZaehler(), &t.loesungsZaehler()}) {
            if (liste->count() != zeilen)
                return QStringLiteral("a counter list has %1 items").arg(liste->count());
            for (const QString &item : liste->items()) {
                if (textAusZahl(zahlAusText(item)) != item || zahlAusText(item) < 0)
                    return QStringLiteral("counter '%1' is not plain decimal").arg(item);
            }
        }
        // The pool and task label are checked only while a run is going.
        if (e.laeuft()) {
            if (t.pool(0).count() == 0)
                return QStringLiteral("empty pool during a run");
            if (e.anzeige().lblAufgNr != QStringLiteral("%1. Aufgabe").arg(v.intAufgabenNr))
                return QStringLiteral("task label %1 for task %2").arg(e.anzeige().lblAufgNr).arg(v.intAufgabenNr);
        }
        if (v.intSekunden < 0 || v.intSekunden > 59 || v.intMinuten < 0)
            return QStringLiteral("clock %1:%2").arg(v.intMinuten).arg(v.intSekunden);
        if (e.anzeige().lblZeit != uhr(v.intMinuten, v.intSekunden))
            return QStringLiteral("clock shows %1").arg(e.anzeige().lblZeit);
        if (e.anzeige().lblFehler != QStringLiteral("%1 Fehler").arg(v.intFehler))
            return QStringLiteral("error label %1").arg(e.anzeige().lblFehler);
        if (v.intVersuche < 0 || v.intVersuche > 4)
            return QStringLiteral("%1 tries").arg(v.intVersuche);
        return {};
    }

    static QString spielen(unsigned seed)
    {
        Wuerfel w(seed);
        const QVector<Datensatz> saetze = zufallsSaetze(w);
        FakeServices fakes;
        w.wuerfeln(fakes);
        FakeTimerFactory &timers = fakes.timers;
        VokabelTabelle tabelle;
        mdlVariablen var;
        const QByteArray datei = DateiKodieren(saetze).value();
        if (!tabelleLadenBytes(datei, tabelle, var).ok)
            return QStringLiteral("load failed");
        // Zero exercise time in half the runs, otherwise 1 or 2.
        var.intUebungszeit = static_cast<std::int16_t>(w.chance(50) ? 0 : 1 + w.zahl(2));
        AbfrageEngine engine(tabelle, var, fakes.services());
        bool beendet = false;
        engine.setOnEnded([&] { beendet = true; });
        const QStringList anfang = stamm(tabelle, false);
        // One counter entry per record and column.
        const int zeilen = int(saetze.size()) * 6;
        bool getauscht = false;
        QString frageFehler;
        // While a question is open, timers fire and must change nothing.
        fakes.messages.whileOpen([&](const FakeMessageService::Call &) {
            // Snapshot of the visible labels and variables before timers fire inside the question.
            const QString anzeige = engine.anzeige().lblZeit + engine.anzeige().lblAufgNr + engine.anzeige().lblAntwort;
            const mdlVariablen davor = var;
            for (int ms : {AbfrageEngine::kTakt, AbfrageEngine::kLobDauer, AbfrageEngine::kLoesungDauer}) {
                for (FakeTimer *timer : timers.active(ms)) {
                    // Each active timer of each period fires with chance 60 percent.
                    if (w.chance(60))
                        timer->trigger();
                }
            }
            // The run must not have ended either.
            if (anzeige != engine.anzeige().lblZeit + engine.anzeige().lblAufgNr + engine.anzeige().lblAntwort
                || davor.intAufgabenNr != var.intAufgabenNr || davor.intSekunden != var.intSekunden
                || davor.intVersuche != var.intVersuche || beendet)
                frageFehler = QStringLiteral("a timer acted while a question was open");
        });
        engine.Form_Load();

        // Stops early once the engine no longer runs.
        for (int schritt = 0; schritt < 400 && engine.laeuft(); ++schritt) {
            const QString vorher = QStringLiteral("step %1").arg(schritt);
            switch (w.zahl(12)) {
            case 0:
            case 1:
            case 2: {
                // The pupil often types the right next character.
                const QString &ziel = var.strLoesungen[w.zahl(3)];
                // Seven times in ten, if the input is still shorter than the target, the next
                // correct character; otherwise a random one.
                const QChar c = (w.chance(70) && var.strEingabe.size() < ziel.size()) ? ziel.at(var.strEingabe.size())
                                                                                      : zufallsZeichen(w);
                engine.Form_KeyPress(c);
                break;
            }
            case 3:
                engine.cmdTast_MouseDown(w.zahl(AbfrageEngine::kTastenAnzahl));
                break;
            case 4:
                // F1 (112) belongs to the screen; the run must ignore it.
                engine.Form_KeyDown(w.chance(90) ? AbfrageEngine::kTasteRuecktaste : 112);
                break;
            case 5:
                engine.cmdWeissNicht_Click();
                break;
            case 6:
                // The expected master order flips only when the engine is not locked, mirroring
                // what the swap may do.
                if (!var.blnGesperrt)
                    getauscht = !getauscht;
                engine.cmdTausch_Click();
                break;
            case 7:
            case 8:
                // Fires the praise timer only when the next-task timer is active; idle presses do
                // nothing.
                if (engine.tmrNaechsteAufg().isActive())
                    timers.fire(AbfrageEngine::kLobDauer);
                break;
            case 9:
            case 10:
                if (engine.tmrLoesung().isActive())
                    timers.fire(AbfrageEngine::kLoesungDauer);
                break;
            case 11:
                // Half the time a close request; of the rest one in twenty a cancel, otherwise 1
                // to 40 clock ticks.
                if (w.chance(2)) {
                    // Closing the window asks; the screen ends the program on yes.
                    if (engine.Form_QueryUnload())
                        return verletzt(tabelle, var, engine, anfang, getauscht, zeilen);
                    // The screen lets the held timer events act after the close event.
                    engine.fragenNachholen();
                } else if (w.chance(5)) {
                    // Any outcome other than Nichts ends the session, so only the final state is
                    // checked.
                    if (engine.cmdabbruch_Click() != AbfrageEngine::Abbruch::Nichts)
                        return verletzt(tabelle, var, engine, anfang, getauscht, zeilen);
                } else {
                    for (int i = w.zahl(40); i >= 0; --i)
                        timers.fire(AbfrageEngine::kTakt);
                }
                break;
            }
            // The timer check inside the question goes first, since it is recorded during the
            // step.
            if (!frageFehler.isEmpty())
                return vorher + QStringLiteral(": ") + frageFehler;
            const QString fehler = verletzt(tabelle, var, engine, anfang, getauscht, zeilen);
            if (!fehler.isEmpty())
                return vorher + QStringLiteral(": ") + fehler;
        }
        // beendet is read only inside the message hook.
        Q_UNUSED(beendet);
        return {};
    }

private slots:
    void zufaelligeUebungslaeufe()
    {
        // 40 seeds unless the environment changes the count or replays one.
        const QString fehler = seedsSpielen(40, [this](unsigned seed) { return spielen(seed); });
        if (!fehler.isEmpty())
            QFAIL(qPrintable(fehler));
    }
};

QTEST_GUILESS_MAIN(TestZufallslauf)
#include "test_zufallslauf.moc"
