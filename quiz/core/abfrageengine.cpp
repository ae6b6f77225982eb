/*
 * Drives one practice run. Form_Load resets the counters and poses a task. Every typed character
 * then passes through eingeben and subKontrolle. Three held timers (clock, praise delay, solution
 * delay) end a task, after which subLoesungLoeschen refills the pool and poses the next one. State
 * is shared through the VokabelTabelle lists (pool, master copy, ask-again queue, counters) and
 * mdlVariablen; the six pool lists run in parallel, one per record field, at one common index.
 * Most handlers end in fertig(), which renders first, then releases timer events held during a
 * question, and reports the end of the run last.
 */
#include "abfrageengine.h"

#include "datensatz.h"
#include "mdlvariablen.h"
#include "vokabeltabelle.h"
#include "zahltext.h"

#include <algorithm>
#include <cmath>

namespace {

// The pools and the master copy hold one list per field of a record.
constexpr int kFelder = Datensatz::kFelder;

// Builds 66 captions: each letter upper then lower (indices 0 to 51), 13 umlauts and punctuation
// marks (52 to 64), then the space key's caption at 65, which is kLeertaste.
QStringList baueTasten()
{
    QStringList tasten;
    for (char c = 'A'; c <= 'Z'; ++c) {
        tasten << QString(QChar(c)) << QString(QChar(c - 'A' + 'a'));
    }
    for (const char16_t c : {u'Ä', u'ä', u'Ö', u'ö', u'Ü', u'ü', u'ß', u',', u'.', u'?', u'!', u'-', u'\''})
        tasten << QString(QChar(c));
    tasten << QStringLiteral("Leertaste");
    return tasten;
}

// Puts a "0" in front of values below 10, so that minutes and seconds take two places in the clock
// caption.
QString zweistellig(int wert)
{
    return (wert < 10 ? QStringLiteral("0") : QString()) + textAusZahl(wert);
}

// Saturating decrement: INT16_MIN stays as it is instead of wrapping to the top of the range.
std::int16_t minusEins16(std::int16_t wert)
{
    return wert == INT16_MIN ? wert : static_cast<std::int16_t>(wert - 1);
}

} // namespace

// Members initialise in declaration order, so the require call for m_messages runs before
// services.random and services.timers are dereferenced. m_hold is built before the timers that
// keep a reference to it.
AbfrageEngine::AbfrageEngine(VokabelTabelle &tabelle, mdlVariablen &variablen, const Services &services)
    : m_tabelle(tabelle), m_var(variablen),
      m_messages(*services.require(Services::Messages | Services::Random | Services::Timers, "AbfrageEngine").messages),
      m_random(*services.random), m_tmrZeit(std::make_unique<HoldableTimer>(services.timers->createTimer(), m_hold)),
      m_tmrNaechsteAufg(std::make_unique<HoldableTimer>(services.timers->createTimer(), m_hold)),
      m_tmrLoesung(std::make_unique<HoldableTimer>(services.timers->createTimer(), m_hold))
{
    m_tmrZeit->setCallback([this] { tmrZeit_Timer(); });
    m_tmrNaechsteAufg->setCallback([this] { tmrNaechsteAufg_Timer(); });
    m_tmrLoesung->setCallback([this] { tmrLoesung_Timer(); });
}

AbfrageEngine::~AbfrageEngine() = default;

const QStringList &AbfrageEngine::tastenTabelle()
{
    // A function-local static: built on the first call and shared by every engine after that.
    static const QStringList tasten = baueTasten();
    return tasten;
}

void AbfrageEngine::Form_Load()
{
    // A fresh AbfrageAnzeige resets every display field, including the error boxes and the popup,
    // before the captions of this run are set.
    m_anzeige = AbfrageAnzeige();
    m_anzeige.lblUebZeit = m_var.intUebungszeit < 1
        ? QStringLiteral("einmaliger Durchlauf")
        : QStringLiteral("Übungszeit: ") + textAusZahl(m_var.intUebungszeit) + QStringLiteral(" Minuten");
    m_anzeige.lblFragenanzahl = QStringLiteral("Fragenanzahl: ") + textAusZahl(m_var.intFragenanzahl);

    m_var.intAufgabenNr = 0;
    m_var.intMinuten = 0;
    m_var.intSekunden = 0;
    m_var.intFehler = 0;
    m_var.intVersuche = 0;
    m_var.strEingabe.clear();

    // Delays left from an earlier run are stopped, which also drops their held events. m_laeuft is
    // set before the first task so that input is accepted.
    m_tmrNaechsteAufg->stop();
    m_tmrLoesung->stop();
    m_laeuft = true;
    m_tmrZeit->start(kTakt, true);
    subAufgabenstellung();
    fertig();
}

void AbfrageEngine::subAufgabenstellung()
{
    m_anzeige.lblAntwortFarbe = kSchwarz;
    // The limit is checked only when a task is posed, before the count rises: with a limit of 5
    // minutes, a task that ends at 05:00 or later ends the run instead of posing another.
    if (m_var.intUebungszeit > 0 && m_var.intMinuten >= m_var.intUebungszeit) {
        uebungBeenden();
        return;
    }

    m_var.intAufgabenNr = plusEins16(m_var.intAufgabenNr);
    m_anzeige.lblAufgNr = textAusZahl(m_var.intAufgabenNr) + QStringLiteral(". Aufgabe");
    m_anzeige.lblAntwort = QStringLiteral("_");
    m_anzeige.lblAntwortHoehe = zeilenHoehe(m_anzeige.lblAntwort);

    const int n = m_tabelle.pool(0).count();
    const double r = m_random.next();
    // With n = 4 and r = 0.99, floor(3.96) gives 3. The clamp keeps p within 0 to n-1, and at 0
    // when the pool is empty.
    const int p = std::clamp(int(std::floor(n * r)), 0, std::max(0, n - 1));

    // Pools 0 to 2 hold the question forms and pools 3 to 5 the solutions, all of them at index p.
    const QString frage = formenZeigen(m_tabelle.pool(0).item(p), m_tabelle.pool(1).item(p), m_tabelle.pool(2).item(p));
    m_anzeige.lblFrage = frage;
    m_anzeige.lblFrageHoehe = zeilenHoehe(frage);

    // Marking p in every pool lets ausPoolEntfernen and nochmalFragen find this task's record
    // later.
    for (int k = 0; k < kFelder; ++k)
        m_tabelle.pool(k).setListIndex(p);
    for (int i = 0; i < 3; ++i)
        m_var.strLoesungen[i] = m_tabelle.pool(3 + i).item(p);

    // The master position is that of the same whole record, so that records
    // sharing a question form are counted each at its own place.
    const int stammAnzahl = m_tabelle.stamm(0).count();
    // The first master record equal in all fields wins. If none matches, stamm(0) keeps its
    // previous index.
    for (int j = 0; j < stammAnzahl; ++j) {
        int k = 0;
        while (k < kFelder && m_tabelle.stamm(k).item(j) == m_tabelle.pool(k).item(p))
            ++k;
        if (k == kFelder) {
            m_tabelle.stamm(0).setListIndex(j);
            break;
        }
    }

    // Unlocks input for the new task; it was locked after the right answer or after the fourth
    // wrong try.
    m_var.blnGesperrt = false;
}

void AbfrageEngine::ausPoolEntfernen()
{
    // With no task marked (negative index), the pools are left untouched. Otherwise each list
    // removes the entry at its own index, which subAufgabenstellung set to the same p.
    if (m_tabelle.pool(0).listIndex() < 0)
        return;
    for (int k = 0; k < kFelder; ++k)
        m_tabelle.pool(k).removeAt(m_tabelle.pool(k).listIndex());
}

void AbfrageEngine::subLoesungLoeschen()
{
    ausPoolEntfernen();

    // When the pool runs dry, the ask-again queue refills it first, so missed records come back
    // before a new round. Only when both are empty is the whole master copy loaded again.
    if (m_tabelle.pool(0).count() == 0) {
        if (m_tabelle.warteschlange(0).count() > 0) {
            for (int k = 0; k < kFelder; ++k) {
                VokListe &schlange = m_tabelle.warteschlange(k);
                for (const QString &item : schlange.items())
                    m_tabelle.pool(k).append(item);
                schlange.clear();
            }
        } else {
            // The question comes up over the screen as the finished task left it.
            if (m_var.intUebungszeit == 0 && m_onChanged)
                m_onChanged();
            // Only with an Übungszeit of 0 is the pupil asked. With any other value the master
            // copy is reloaded silently.
            if (m_var.intUebungszeit == 0
                && !fragen(QStringLiteral("Alle Vokabeln wurden abgefragt. Soll die Übung fortgesetzt werden?"),
                           QStringLiteral("Frage"))) {
                uebungBeenden();
                return;
            }
            for (int k = 0; k < kFelder; ++k) {
                for (const QString &item : m_tabelle.stamm(k).items())
                    m_tabelle.pool(k).append(item);
            }
        }
    }
    // Also reached when the pool still holds records: the next task is simply drawn from what
    // remains.
    subAufgabenstellung();
}

void AbfrageEngine::cmdTausch_Click()
{
    // A closed task waits for its delay, which would act on the new task.
    if (!m_laeuft || m_var.blnGesperrt)
        return;
    if (m_tmrLoesung->isActive()) {
        // The solution asked for is on screen: that task ends as its delay
        // would end it, so the error it cost is explained in the protocol,
        // and it counts as asked.
        m_tmrLoesung->stop();
        m_anzeige.frmLoesungSichtbar = false;
        nochmalFragen();
        ausPoolEntfernen();
        kastenGruen();
        m_var.intVersuche = 0;
        // This increment offsets the decrement below, so the ended task stays counted: at task 4
        // the count goes 5, 4, then 5 for the new task.
        m_var.intAufgabenNr = plusEins16(m_var.intAufgabenNr);
    }
    // Swaps the question and solution sides in every list set, so field k and field k+3 trade
    // places.
    for (int k = 0; k < 3; ++k) {
        m_tabelle.pool(k).tauschen(m_tabelle.pool(k + 3));
        m_tabelle.stamm(k).tauschen(m_tabelle.stamm(k + 3));
        m_tabelle.warteschlange(k).tauschen(m_tabelle.warteschlange(k + 3));
    }
    m_tabelle.ablage().clear();

    // Without a shown solution the current task is replaced rather than counted: at task 4, this
    // decrement and the increment in subAufgabenstellung pose the new task as task 4 again.
    m_var.intAufgabenNr = minusEins16(m_var.intAufgabenNr);
    m_var.strEingabe.clear();
    subLoesungLoeschen();
    fertig();
}

void AbfrageEngine::eingeben(QChar c)
{
    // Appends first and then checks the whole input; subKontrolle chops a wrong character off
    // again.
    m_var.strEingabe += c;
    subKontrolle();
}

int AbfrageEngine::Form_KeyPress(QChar c)
{
    if (!m_laeuft || m_var.blnGesperrt)
        return -1;
    const QStringList &tasten = tastenTabelle();
    int taste = -1;
    // Only the 65 single-character captions are searched, so 'A' gives 0 and 'a' gives 1. A space
    // maps to key 65 after the loop, and any other character returns -1 without being typed.
    for (int i = 0; i < kLeertaste; ++i) {
        if (tasten.at(i).size() == 1 && tasten.at(i).at(0) == c) {
            taste = i;
            break;
        }
    }
    if (c == QLatin1Char(' '))
        taste = kLeertaste;
    if (taste < 0)
        return -1;
    eingeben(c);
    fertig();
    return taste;
}

void AbfrageEngine::cmdTast_MouseDown(int i)
{
    // The index is checked against 0 to 65 before the table is read. Key 65 types a space instead
    // of its caption's first letter.
    if (!m_laeuft || m_var.blnGesperrt || i < 0 || i >= kTastenAnzahl)
        return;
    eingeben(i == kLeertaste ? QChar(QLatin1Char(' ')) : tastenTabelle().at(i).at(0));
    fertig();
}

bool AbfrageEngine::Form_KeyDown(int keyCode)
{
    if (keyCode == kTasteRuecktaste) {
        // Only a red (wrong) answer is taken back. subKontrolle has already removed the wrong
        // character from the input, so only the display changes: "Hau_" becomes "Ha_". The key
        // counts as consumed even when nothing changes.
        if (m_laeuft && m_anzeige.lblAntwortFarbe == kRot) {
            m_anzeige.lblAntwort = m_anzeige.lblAntwort.chopped(std::min<qsizetype>(2, m_anzeige.lblAntwort.size()))
                + QStringLiteral("_");
            m_anzeige.lblAntwortHoehe = zeilenHoehe(m_anzeige.lblAntwort);
            m_anzeige.lblAntwortFarbe = kSchwarz;
            fertig();
        }
        return true;
    }
    return false;
}

QString AbfrageEngine::loesungsText() const
{
    return formenZeigen(m_var.strLoesungen[0], m_var.strLoesungen[1], m_var.strLoesungen[2]);
}

void AbfrageEngine::zaehlerErhoehen(VokListe &zaehler)
{
    // The counter is kept as text at the current master index. An index of -1, or one past the
    // counter list, counts nowhere.
    const int pos = m_tabelle.stamm(0).listIndex();
    if (pos < 0 || pos >= zaehler.count())
        return;
    zaehler.setItem(pos, textAusZahl(plusEins16(zahlAusText(zaehler.item(pos)))));
}

void AbfrageEngine::subKontrolle()
{
    const QString &eingabe = m_var.strEingabe;
    bool treffer = false;
    // The input matches when it is a prefix of any of the three solutions; any one match keeps the
    // answer black.
    for (const QString &loesung : m_var.strLoesungen) {
        if (QStringView(loesung).left(eingabe.size()) == eingabe) {
            m_anzeige.lblAntwort = eingabe + QStringLiteral("_");
            m_anzeige.lblAntwortHoehe = zeilenHoehe(m_anzeige.lblAntwort);
            m_anzeige.lblAntwortFarbe = kSchwarz;
            treffer = true;
        }
    }

    // A wrong character costs one try and one error. The fourth wrong try locks input and shows
    // the solution, instead of marking the third error box.
    if (!treffer) {
        m_var.intVersuche = plusEins16(m_var.intVersuche);
        m_var.intFehler = plusEins16(m_var.intFehler);
        m_anzeige.lblFehler = textAusZahl(m_var.intFehler) + QStringLiteral(" Fehler");
        if (m_var.intVersuche > 3) {
            m_var.blnGesperrt = true;
            loesungZeigen();
        } else {
            m_anzeige.pctFehler[std::size_t(m_var.intVersuche - 1)] = kRot;
            m_anzeige.lblAntwort = eingabe + QStringLiteral("_");
            m_anzeige.lblAntwortHoehe = zeilenHoehe(m_anzeige.lblAntwort);
            m_anzeige.lblAntwortFarbe = kRot;
            // The wrong character leaves the input, so the next key is checked against the right
            // prefix, while the display keeps it in red until backspace.
            m_var.strEingabe.chop(1);
            zaehlerErhoehen(m_tabelle.tippfehlerZaehler());
        }
    }

    // The answer is complete when the input equals a whole solution. An empty input never
    // completes, not even against an empty solution.
    if (!m_var.strEingabe.isEmpty()
        && std::any_of(std::begin(m_var.strLoesungen), std::end(m_var.strLoesungen),
                       [&](const QString &loesung) { return loesung == m_var.strEingabe; })) {
        m_var.blnGesperrt = true;
        m_anzeige.lblAntwort = loesungsText();
        m_anzeige.lblAntwortHoehe = zeilenHoehe(m_anzeige.lblAntwort);
        m_anzeige.imgLobSichtbar = true;
        m_tmrNaechsteAufg->start(kLobDauer, false);
    }
}

// The solution delay runs once. When it fires, tmrLoesung_Timer ends the task.
void AbfrageEngine::loesungZeigen()
{
    m_anzeige.frmLoesungSichtbar = true;
    m_anzeige.lblLoesung = loesungsText();
    m_tmrLoesung->start(kLoesungDauer, false);
}

void AbfrageEngine::cmdWeissNicht_Click()
{
    if (!m_laeuft || m_var.blnGesperrt)
        return;
    // Counts one error but uses no try box.
    m_var.intFehler = plusEins16(m_var.intFehler);
    m_anzeige.lblFehler = textAusZahl(m_var.intFehler) + QStringLiteral(" Fehler");
    loesungZeigen();
    fertig();
}

void AbfrageEngine::kastenGruen()
{
    m_anzeige.pctFehler.fill(kGruen);
}

void AbfrageEngine::tmrNaechsteAufg_Timer()
{
    // Stopping also drops any held event of this timer. The record was answered, so it leaves the
    // pool without being queued again.
    m_tmrNaechsteAufg->stop();
    if (!m_laeuft)
        return;
    // The task ends here; a solution still pending belongs to it.
    m_tmrLoesung->stop();
    m_anzeige.frmLoesungSichtbar = false;

    kastenGruen();
    m_var.strEingabe.clear();
    m_var.intVersuche = 0;
    m_anzeige.imgLobSichtbar = false;
    subLoesungLoeschen();
    fertig();
}

// The record of the task joins the ask-again queue and its solution counter grows.
void AbfrageEngine::nochmalFragen()
{
    // Copies each field at the pool's own index, so the queued record is the one on screen. The
    // pool copy is removed afterwards by ausPoolEntfernen.
    for (int k = 0; k < kFelder; ++k) {
        const VokListe &pool = m_tabelle.pool(k);
        if (pool.listIndex() >= 0)
            m_tabelle.warteschlange(k).append(pool.item(pool.listIndex()));
    }
    zaehlerErhoehen(m_tabelle.loesungsZaehler());
}

void AbfrageEngine::tmrLoesung_Timer()
{
    if (!m_laeuft) {
        m_tmrLoesung->stop();
        return;
    }
    // The task ends here; praise still pending belongs to it.
    m_tmrNaechsteAufg->stop();
    m_anzeige.imgLobSichtbar = false;

    // The record joins the ask-again queue before subLoesungLoeschen removes it from the pool, so
    // it comes back once the pool is empty.
    nochmalFragen();
    m_var.strEingabe.clear();
    kastenGruen();
    m_var.intVersuche = 0;
    subLoesungLoeschen();
    m_anzeige.frmLoesungSichtbar = false;
    m_tmrLoesung->stop();
    fertig();
}

void AbfrageEngine::tmrZeit_Timer()
{
    if (!m_laeuft)
        return;
    uhrWeiter();
    fertig();
}

void AbfrageEngine::uhrWeiter()
{
    m_var.intSekunden = plusEins16(m_var.intSekunden);
    // Seconds roll over at 60, so 04:59 plus one tick gives 05:00. The limit itself is checked
    // only in subAufgabenstellung.
    if (m_var.intSekunden >= 60) {
        m_var.intSekunden = 0;
        m_var.intMinuten = plusEins16(m_var.intMinuten);
    }
    m_anzeige.lblZeit = zweistellig(m_var.intMinuten) + QStringLiteral(":") + zweistellig(m_var.intSekunden);
}

// The run ends, but what a question held back has happened: every second
// counts, and a solution that was shown counts as shown, whether its delay
// ran out during the question or is still running. No task is posed.
void AbfrageEngine::gehaltenesAnrechnen()
{
    // Read before takeHeld empties the queue, because isActive also counts a held event of the
    // timer.
    const bool loesungGezeigt = m_tmrLoesung->isActive();
    // Held clock events are replayed as seconds; held delay events are dropped and pose nothing.
    for (const Timer *timer : m_hold.takeHeld()) {
        if (timer == m_tmrZeit.get())
            uhrWeiter();
    }
    if (loesungGezeigt)
        zaehlerErhoehen(m_tabelle.loesungsZaehler());
}

AbfrageEngine::Abbruch AbfrageEngine::cmdabbruch_Click()
{
    if (!m_laeuft)
        return Abbruch::Nichts;
    if (!fragen(QStringLiteral("Wollen Sie die Übung wirklich abbrechen?"), QStringLiteral("Sicherheitsabfrage"))) {
        // What the timers did meanwhile happens now.
        fertig();
        return Abbruch::Nichts;
    }
    // The unfinished current task is not counted. Aborting during task 1 leaves 0 and leads back
    // to the selection; any later task leads to the protocol.
    m_var.intAufgabenNr = minusEins16(m_var.intAufgabenNr);
    m_laeuft = false;
    // This must come before alleTimerStoppen, since a stop drops held events and clears isActive.
    gehaltenesAnrechnen();
    alleTimerStoppen();
    m_anzeige.frmLoesungSichtbar = false;
    // Renders directly instead of through fertig(), so onEnded is not called on an abort.
    if (m_onChanged)
        m_onChanged();
    return m_var.intAufgabenNr < 1 ? Abbruch::ZurAuswahl : Abbruch::Protokoll;
}

bool AbfrageEngine::Form_QueryUnload()
{
    if (!fragen(QStringLiteral("Soll das Programm wirklich beendet werden?"), QStringLiteral("Sicherheitsabfrage")))
        return false;
    m_laeuft = false;
    alleTimerStoppen();
    return true;
}

void AbfrageEngine::beenden()
{
    m_laeuft = false;
    // Clears any pending end report, so onEnded is not called later.
    m_endeMelden = false;
    alleTimerStoppen();
}

void AbfrageEngine::fragenNachholen()
{
    fertig();
}

// While the question is open its event loop runs the timers; what they do
// waits until it has been answered.
bool AbfrageEngine::fragen(const QString &text, const QString &titel)
{
    // Holds nest with the depth counter. Nothing is released here; the held events act in the next
    // fertig().
    m_hold.begin();
    const bool ja = m_messages.ask(m_fenster, text, titel);
    m_hold.end();
    return ja;
}

void AbfrageEngine::alleTimerStoppen()
{
    m_tmrZeit->stop();
    m_tmrNaechsteAufg->stop();
    m_tmrLoesung->stop();
}

void AbfrageEngine::uebungBeenden()
{
    // m_laeuft goes false first, so any handler still reached returns early. m_endeMelden makes
    // the next fertig() report the end after rendering.
    m_laeuft = false;
    gehaltenesAnrechnen();
    alleTimerStoppen();
    m_endeMelden = true;
}

void AbfrageEngine::fertig()
{
    // The order is render, then release held events, then report the end last. Released handlers
    // may call fertig() themselves; releaseAll does not run the queue again inside itself.
    if (m_onChanged)
        m_onChanged();
    m_hold.releaseAll();
    if (m_endeMelden) {
        m_endeMelden = false;
        // A copy, since the screen may let the engine go inside the call.
        const std::function<void()> ende = m_onEnded;
        if (ende)
            ende();
    }
}
