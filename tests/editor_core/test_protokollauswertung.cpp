/*
 * Composes protocols with the quiz's own protokollText over a loaded exercise whose counter
 * columns are set per run, and saves them as CR LF Windows-1252 bytes. These are fed to
 * Protokollauswertung against the fixed exercise kUebung. The tests compare the sums per record it
 * gathers, the skipped files and the lines it could not assign, against runs that are swapped,
 * edited, cut off, from another exercise or full of odd counts. Reading from disk and
 * Editordokument::neueUebung's handling of unsaved changes are covered too.
 */
#include "cp1252.h"
#include "editordokument.h"
#include "editorharness.h"
#include "mdlvariablen.h"
#include "protokoll.h"
#include "protokollauswertung.h"
#include "tabelleladen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The exercise the protocols are read against. Record 5 is record 0 the
// other way round; 2 holds the separators in its fields; 6 and 7 are equal.
const QVector<Datensatz> kUebung{
    {"house", "", "", "Haus", "", ""},
    {"to go", "went", "gone", "gehen", "", ""},
    {"rock - roll / jive", "", "", "Tanz - Musik", "", ""},
    {"street", "", "", "Straße", "Gasse", ""},
    {"tree", "", "", "Baum", "", ""},
    {"Haus", "", "", "house", "", ""},
    {"bank", "", "", "Bank", "", ""},
    {"bank", "", "", "Bank", "", ""},
};

// A practice run as the quiz ends it: counts by record, the direction
// practised last.
struct Lauf
{
    // Becomes the head of the protocol and is what the evaluation lists as the pupil.
    QString name = QStringLiteral("Anna 7b");
    // Each pair is written into the solution counter column before the protocol is composed.
    QList<QPair<int, int>> loesungen; // record, count
    QList<QPair<int, int>> tippfehler;
    // When set, the master copy's sides are exchanged, so the protocol lines read with the
    // translation side first.
    bool getauscht = false;
};

// The protocol text the quiz's own code composes for the run.
QString protokollDerQuiz(const QVector<Datensatz> &records, const Lauf &lauf)
{
    VokabelTabelle tabelle;
    mdlVariablen var;
    // The records are encoded to exercise bytes and loaded back, so the table is the one the quiz
    // itself would hold. If encoding or loading fails, qFatal ends the whole test run.
    const Ergebnis<QByteArray> datei = DateiKodieren(records);
    if (!datei || !tabelleLadenBytes(*datei, tabelle, var))
        qFatal("fixture: the exercise does not load");
    for (const auto &[row, n] : lauf.loesungen)
        tabelle.loesungsZaehler().setItem(row, QString::number(n));
    for (const auto &[row, n] : lauf.tippfehler)
        tabelle.tippfehlerZaehler().setItem(row, QString::number(n));
    if (lauf.getauscht) {
        // The swap exchanges the sides of the master copy.
        for (int k = 0; k < 3; ++k)
            tabelle.stamm(k).tauschen(tabelle.stamm(k + 3));
    }
    // The name is followed by one empty line. An empty name leaves just the two line ends.
    var.strProtokollKopf = lauf.name + QStringLiteral("\r\n\r\n");
    // Date, time, task and error texts are fixed, so every run composes the same text apart from
    // its counts.
    return protokollText(var, tabelle, QStringLiteral("03.03.2026"), QStringLiteral("05:12"),
                         QStringLiteral("14. Aufgabe"), QStringLiteral("6 Fehler"));
}

// The file the quiz saves: the text, CR LF, Windows-1252.
QByteArray gespeichert(const QString &text)
{
    // One more CR LF ends the last line, as in the saved file.
    return *cp1252::encode(text + QStringLiteral("\r\n"));
}

QByteArray protokoll(const Lauf &lauf, const QVector<Datensatz> &records = kUebung)
{
    return gespeichert(protokollDerQuiz(records, lauf));
}

// Per record "needed/typed/solutions/typos", blank-separated, "-" for a
// record no protocol names.
QString stand(const Protokollauswertung &a)
{
    QStringList teile;
    for (const Protokollauswertung::Satz &s : a.saetze()) {
        // Example: Anna's record 0 gives "1/1/2/1": one protocol names it among the solutions and
        // one among the typos, with counts 2 and 1.
        teile.append(s.loesungsProtokolle + s.tippfehlerProtokolle == 0 ? QStringLiteral("-")
                                                                        : QStringLiteral("%1/%2/%3/%4")
                                                                              .arg(s.loesungsProtokolle)
                                                                              .arg(s.tippfehlerProtokolle)
                                                                              .arg(s.loesungen)
                                                                              .arg(s.tippfehler));
    }
    return teile.join(QLatin1Char(' '));
}

QStringList notizen(const Protokollauswertung &a)
{
    QStringList lines;
    // Skipped files come first and unassigned lines after them, so the whole list can be compared
    // in one step.
    for (const auto &u : a.uebersprungen())
        lines.append(u.datei + QStringLiteral(": ") + u.grund);
    for (const auto &f : a.fremdzeilen())
        lines.append(QStringLiteral("%1:%2: %3").arg(f.datei).arg(f.nummer).arg(f.text));
    return lines;
}

} // namespace

class TestProtokollauswertung : public QObject
{
    Q_OBJECT

private slots:
    void quizZeileIstAnzeigeZeile()
    {
        // The quiz's line is the editor's, so a protocol names its record
        // exactly; after a swap it reads the other way round.
        Lauf lauf;
        lauf.loesungen = {{1, 2}, {3, 1}};
        // Split at CR LF, parts 11 and 12 are the first two count lines. Each line is the count, "
        // x ", then the side fields joined by " / " and the two sides joined by " - ".
        QCOMPARE(protokollDerQuiz(kUebung, lauf).section(QStringLiteral("\r\n"), 11, 12),
                 QStringLiteral("2 x to go / went / gone - gehen\r\n1 x street - Straße / Gasse"));
        lauf.getauscht = true;
        // After the swap the same record reads "gehen" first.
        QCOMPARE(protokollDerQuiz(kUebung, lauf).section(QStringLiteral("\r\n"), 11, 11),
                 QStringLiteral("2 x gehen - to go / went / gone"));
    }

    void protokolle_data()
    {
        QTest::addColumn<QList<QByteArray>>("dateien");
        QTest::addColumn<int>("gelesen");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QStringList>("notizen");

        Lauf anna;
        anna.loesungen = {{0, 2}, {2, 1}};
        anna.tippfehler = {{1, 3}, {0, 1}};
        // Record 1 gets only typos (0/1/0/3). Record 2 has " - " and " / " inside its fields and
        // is still assigned.
        QTest::newRow("ein Protokoll") << QList<QByteArray>{protokoll(anna)} << 1 << "1/1/2/1 0/1/0/3 1/0/1/0 - - - - -"
                                       << QStringList{};

        Lauf ben;
        ben.name = QStringLiteral("Ben 7b");
        ben.loesungen = {{0, 1}, {3, 4}};
        ben.getauscht = true;
        Lauf cem;
        cem.name = QStringLiteral("Cem 7b");
        cem.tippfehler = {{3, 2}};
        // Record 0 sums Anna's 2 and Ben's 1 into 3 from two protocols. Record 3 has Ben's 4
        // solutions from a swapped run and Cem's 2 typos, giving 1/1/4/2.
        QTest::newRow("eine Klasse, eine Richtung getauscht")
            << QList<QByteArray>{protokoll(anna), protokoll(ben), protokoll(cem)} << 3
            << "2/1/3/1 0/1/0/3 1/0/1/0 1/1/4/2 - - - -" << QStringList{};

        // "Haus - house" is record 0 swapped and record 5 as written: the
        // rest of the protocol tells the direction.
        Lauf zwilling;
        zwilling.loesungen = {{0, 1}, {1, 1}};
        zwilling.getauscht = true;
        // Swapped, record 1 reads "gehen - to go / went / gone", which shows the direction, so
        // "Haus - house" goes to record 0.
        QTest::newRow("Zwilling, getauscht")
            << QList<QByteArray>{protokoll(zwilling)} << 1 << "1/0/1/0 1/0/1/0 - - - - - -" << QStringList{};
        zwilling.getauscht = false;
        zwilling.loesungen = {{5, 2}, {1, 1}};
        // Not swapped, the same line text goes to record 5, with count 2.
        QTest::newRow("Zwilling, wie geschrieben")
            << QList<QByteArray>{protokoll(zwilling)} << 1 << "- 1/0/1/0 - - - 1/0/2/0 - -" << QStringList{};

        Lauf gleich;
        gleich.loesungen = {{6, 1}, {7, 4}};
        // The typo count is set on row 7, but its line is the first equal line of its section, so
        // it lands on record 6: 1/1/1/1 and 1/0/4/0.
        gleich.tippfehler = {{7, 1}};
        // Equal records write equal lines: a section's k-th such line goes
        // to the k-th such record, the only reading the text allows.
        QTest::newRow("gleiche Datensätze der Reihe nach")
            << QList<QByteArray>{protokoll(gleich)} << 1 << "- - - - - - 1/1/1/1 1/0/4/0" << QStringList{};

        // A pupil opened the file in another editor: UTF-8 with a mark, LF
        // line ends, a word changed, a line added.
        Lauf dora;
        dora.name = QStringLiteral("Dora 7b");
        dora.loesungen = {{3, 1}, {4, 2}};
        QString bearbeitet = protokollDerQuiz(kUebung, dora) + QStringLiteral("\r\n");
        // "trees" names no record: that line is noted and record 4 gets nothing.
        bearbeitet.replace(QStringLiteral("2 x tree"), QStringLiteral("2 x trees"));
        // The added line is noted too, and the line after it moves down by one.
        bearbeitet.replace(QStringLiteral("Vokabeln mit Tippfehlern\r\n"),
                           QStringLiteral("Vokabeln mit Tippfehlern\r\nmal sehen\r\n"));
        bearbeitet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Neither the UTF-8 mark nor the LF line ends keep record 3's count from being read.
        QTest::newRow("bearbeitet, UTF-8, LF")
            << QList<QByteArray>{"\xEF\xBB\xBF" + bearbeitet.toUtf8()} << 1 << "- - - 1/0/1/0 - - - -"
            << QStringList{"d0:13: 2 x trees - Baum", "d0:16: mal sehen"};

        // Every line edited: the head still names this exercise's size.
        QByteArray umgeschrieben = protokoll(dora);
        // With " mal " no count line is readable, so each one is noted and nothing is summed, yet
        // the file is still read.
        umgeschrieben.replace(" x ", " mal ");
        Lauf fremdKlein;
        fremdKlein.loesungen = {{0, 1}};
        QByteArray kopflos = protokoll(fremdKlein, {{"cat", "", "", "Katze", "", ""}});
        // With its size field renamed, kopflos is skipped as another exercise, and it does not add
        // to gelesen.
        kopflos.replace("Vokabelanzahl: 1", "Vokabeln: 1");
        QTest::newRow("alle Zeilen bearbeitet")
            << QList<QByteArray>{umgeschrieben, kopflos} << 1 << "- - - - - - - -"
            << QStringList{"d1: Protokoll einer anderen Übung", "d0:12: 1 mal street - Straße / Gasse",
                           "d0:13: 2 mal tree - Baum"};

        // The file cut off in the middle of a line.
        const QByteArray ganz = protokoll(anna);
        // The cut leaves "3 x to", which names no record. Record 1 loses its typos, while the rest
        // of the protocol counts.
        QTest::newRow("abgeschnitten") << QList<QByteArray>{ganz.left(ganz.indexOf("to go") + 2)} << 1
                                       << "1/1/2/1 - 1/0/1/0 - - - - -" << QStringList{"d0:17: 3 x to"};

        Lauf fehlerfrei;
        const QVector<Datensatz> andere{{"cat", "", "", "Katze", "", ""}, {"dog", "", "", "Hund", "", ""}};
        Lauf fremd;
        fremd.loesungen = {{0, 1}};
        // The two runs over andere are another exercise. An empty file, a bare section without a
        // head and a renamed section title are not protocols. Only the error-free run over kUebung
        // is read, and it adds no count and no note.
        QTest::newRow("andere Übung, kein Protokoll")
            << QList<QByteArray>{protokoll(fremd, andere),
                                 protokoll(fehlerfrei, andere),
                                 protokoll(fehlerfrei),
                                 QByteArray(),
                                 "Nicht übersetzte Vokabeln\r\n1 x house - Haus\r\n",
                                 gespeichert(protokollDerQuiz(kUebung, anna)).replace("Tippfehlern", "Fehlern")}
            << 1 << "- - - - - - - -"
            << QStringList{"d0: Protokoll einer anderen Übung", "d1: Protokoll einer anderen Übung",
                           "d3: kein Übungsprotokoll", "d4: kein Übungsprotokoll", "d5: kein Übungsprotokoll"};

        // Counts the quiz never writes, from an edited box: no count, a
        // zero, one beyond any counter, a count glued to the word.
        QByteArray zahlen = protokoll(fehlerfrei);
        // The lines land in the protocol's last section, the typos. "Nichts", a zero, a missing
        // count and "2x" are noted. The 20-digit count is kept for record 4 as 1000000000.
        zahlen +=
            "Nichts\r\n0 x house - Haus\r\nx house - Haus\r\n99999999999999999999 x tree - Baum\r\n2x tree - Baum\r\n";
        QTest::newRow("Zahlen") << QList<QByteArray>{zahlen} << 1 << "- - - - 0/1/0/1000000000 - - -"
                                << QStringList{"d0:15: Nichts", "d0:16: 0 x house - Haus", "d0:17: x house - Haus",
                                               "d0:19: 2x tree - Baum"};
    }

    void protokolle()
    {
        QFETCH(QList<QByteArray>, dateien);
        // Each file is named d0, d1 and so on by its index, which is how the notes refer to it.
        Protokollauswertung auswertung(kUebung);
        for (qsizetype i = 0; i < dateien.size(); ++i)
            auswertung.bytesAuswerten(QStringLiteral("d%1").arg(i), dateien.at(i));
        QTEST(auswertung.gelesen(), "gelesen");
        QTEST(stand(auswertung), "erwartet");
        QTEST(notizen(auswertung), "notizen");
    }

    void schuelerUndVorschlag()
    {
        Lauf anna;
        anna.loesungen = {{0, 1}};
        anna.tippfehler = {{0, 2}, {4, 1}};
        Lauf ohneName;
        ohneName.name = QString();
        ohneName.loesungen = {{0, 1}, {2, 1}};
        Protokollauswertung a(kUebung);
        a.bytesAuswerten(QStringLiteral("a.txt"), protokoll(anna));
        a.bytesAuswerten(QStringLiteral("leer.txt"), protokoll(ohneName));
        // Each pupil once per record, a nameless protocol by its file.
        QCOMPARE(a.saetze().at(0).schueler, (QStringList{"Anna 7b", "(leer.txt)"}));
        QCOMPARE(a.saetze().at(4).schueler, QStringList{"Anna 7b"});
        // Only records with solution counts are listed: 0 from both runs and 2 from the nameless
        // run, but not 4, which has typos alone.
        QCOMPARE(a.nichtUebersetzt(), (QVector<int>{0, 2}));
    }

    void echteDateien()
    {
        QTemporaryDir dir;
        Lauf anna;
        anna.loesungen = {{1, 1}};
        QFile datei(dir.filePath(QStringLiteral("anna.txt")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(protokoll(anna));
        datei.close();
        // A directory named like a text file, and a path that does not exist, are both skipped as
        // not readable.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.txt")));
        Protokollauswertung a(kUebung);
        a.dateiAuswerten(datei.fileName());
        a.dateiAuswerten(dir.filePath(QStringLiteral("ordner.txt")));
        a.dateiAuswerten(dir.filePath(QStringLiteral("fehlt.txt")));
        QCOMPARE(a.gelesen(), 1);
        QCOMPARE(a.saetze().at(1).loesungsProtokolle, 1);
        QCOMPARE(a.uebersprungen().size(), 2);
        for (const auto &u : a.uebersprungen())
            QVERIFY2(u.grund.startsWith(QStringLiteral("nicht lesbar (")) && u.grund.size() > 16, qPrintable(u.grund));
        // Skips are kept in call order and name the file without its folder.
        QCOMPARE(a.uebersprungen().at(0).datei, QStringLiteral("ordner.txt"));
    }

    void neueUebung_data()
    {
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("nichts ungesichert") << false << QList<bool>{} << true;
        QTest::newRow("ungesichert, nicht speichern") << true << QList<bool>{false} << true;
        QTest::newRow("ungesichert, Speichern abgebrochen") << true << QList<bool>{true} << false;
    }

    void neueUebung()
    {
        QFETCH(bool, geaendert);
        QFETCH(QList<bool>, antworten);
        QFETCH(bool, uebernommen);
        EditorHarness<Editordokument> h;
        Editordokument &d = h.bauen();
        d.datensatzSpeichern(kUebung.at(0));
        if (!geaendert) {
            // Saving under a chosen path leaves nothing unsaved, so neueUebung asks no question.
            h.fakes.files.choose(h.pfad(QStringLiteral("alt.wlq")));
            QCOMPARE(d.subSpeichern(), Editordokument::Speichern::Gespeichert);
        }
        for (bool antwort : antworten)
            h.fakes.messages.answer(antwort);
        // Answering yes to saving and then cancelling the file dialog stops the takeover.
        if (antworten.value(0))
            h.fakes.files.cancel();
        const int fragen = int(h.fakes.messages.calls.size());
        QCOMPARE(d.neueUebung({kUebung.at(3), kUebung.at(4)}), uebernommen);
        // One question is asked per queued answer, and none when nothing is unsaved.
        QCOMPARE(h.fakes.messages.calls.size() - fragen, antworten.size());
        if (!uebernommen) {
            // The refused takeover leaves the one saved record in place.
            QCOMPARE(d.tabelle().count(), 1);
            return;
        }
        // The new records replace the table. The document is marked changed but has no path yet,
        // as the title says.
        QCOMPARE(d.lstFragen()->zeilen(), (QStringList{"street - Straße / Gasse", "tree - Baum"}));
        QCOMPARE(d.fensterTitel(), Editordokument::kTitel + QStringLiteral(" - Datei wurde noch nicht gespeichert"));
        QVERIFY(d.strDateiPfad().isEmpty());
        QVERIFY(d.blnGeaendert());
        QCOMPARE(d.lblAnzahl(), QStringLiteral("2 Datensätze"));
    }
};

QTEST_GUILESS_MAIN(TestProtokollauswertung)
#include "test_protokollauswertung.moc"
