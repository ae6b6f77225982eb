/*
 * Runs Editordokument's import, export and file-handover commands inside an EditorHarness, with
 * faked file dialogs and messages and, where a test sets one, a scripted import dialog. Each test
 * writes its input files and scripts the fakes' answers before it clicks. It then checks the
 * question list, the table, the window title, the changed flag and the document path. The
 * data-driven tests feed file names and bytes, and the extension of the name alone picks the
 * format. FakeImportWaehler logs every dialog it is shown and answers from a queue, so tests can
 * count the openings and inspect each guess.
 */
#include "csvaustausch.h"
#include "dateien.h"
#include "editordokument.h"
#include "editorharness.h"
#include "fakes.h"
#include "kvtmlaustausch.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// Import and export of spreadsheet and KDE vocabulary files, and files handed
// to the editor from outside, with scripted questions and dialogs.

using Records = QVector<Datensatz>;

namespace {

// The import dialog, answered from a script: each answer changes the
// guessed choice, or cancels (null).
class FakeImportWaehler : public ImportWaehler
{
public:
    // Every scripted answer must be used up, so a test that scripts a dialog that never opens
    // fails when the fake goes out of scope.
    ~FakeImportWaehler() override { QVERIFY2(antworten.isEmpty(), "an import dialog answer was left over"); }
    // Logs the offered path and the guess before answering, so even a cancelled dialog is counted.
    // Answers are taken first in, first out. A null function cancels. Any other function edits a
    // copy of the guess, so only the fields it sets differ: importDialog sets begriff 1 and
    // uebersetzung 2 and keeps the rest of the guess.
    std::optional<Importwahl> waehlen(const Importangebot &angebot, const Importwahl &vorschlag) override
    {
        angebote.append(angebot.pfad);
        vorschlaege.append(vorschlag);
        if (antworten.isEmpty()) {
            // An unscripted dialog fails the test and then cancels, so the command under test
            // still ends.
            QTest::qFail("an import dialog opened that nothing was scripted for", __FILE__, __LINE__);
            return std::nullopt;
        }
        const std::function<void(Importwahl &)> antwort = antworten.takeFirst();
        if (!antwort)
            return std::nullopt;
        Importwahl wahl = vorschlag;
        antwort(wahl);
        return wahl;
    }
    // One entry per dialog the test expects; nullptr stands for "Abbrechen".
    QList<std::function<void(Importwahl &)>> antworten;
    // Offered paths in the order the dialogs opened.
    QStringList angebote;
    // The guessed choices, in the same order as angebote.
    QList<Importwahl> vorschlaege;
};

} // namespace

class TestAustauschbefehle : public QObject
{
    Q_OBJECT
private:
    // Base window title; tests append " - " and a file name or the unsaved-file note.
    const QString kTitel = QStringLiteral("KALDO-Wortello (Eingabemodul)");
    // The error text that every refused import ends with.
    const QString kNichtImportiert = QStringLiteral("Diese Datei kann leider nicht importiert werden.");

    // Built fresh in init for each test function and data row.
    std::unique_ptr<EditorHarness<Editordokument>> m_h;

    QString pfad(const QString &name) const { return m_h->pfad(name); }

    Editordokument &doc() { return m_h->bauen(); }

private slots:
    void init() { m_h = std::make_unique<EditorHarness<Editordokument>>(); }
    void cleanup()
    {
        m_h.reset(); // fails the test on answers left over
    }

    // Filters come as description|pattern pairs. Import starts with the text exercise form .vok,
    // export with .txt, and the export title names the text form. Both dialogs are cancelled, so
    // nothing is read or written.
    void dialogeBietenDieFormateAn()
    {
        Editordokument &d = doc();
        m_h->fakes.files.cancel();
        d.cmdImport_Click();
        QCOMPARE(m_h->fakes.files.fileRequests.last().filter,
                 QStringLiteral("*.vok|*.vok|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml"));
        m_h->fakes.files.cancel();
        d.cmdExport_Click();
        QCOMPARE(m_h->fakes.files.fileRequests.last().filter,
                 QStringLiteral("*.txt|*.txt|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml"));
        QCOMPARE(m_h->fakes.files.fileRequests.last().title, QStringLiteral("txt-Datei exportieren"));
    }

    // The extension of the chosen file names the format.
    void importNachEndung_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("messages");
        // Every accepted format must yield this same single row. The spreadsheet and KDE rows hold
        // "Haus / Heim" as one cell, and the text row holds it as two separate fields.
        const QStringList haus{"Haus / Heim - house"};
        // The text form writes one record as six lines, one field each, with empty fields as empty
        // lines.
        QTest::newRow("text") << "a.vok" << QByteArray("Haus\r\nHeim\r\n\r\nhouse\r\n\r\n\r\n") << haus
                              << QStringList{};
        QTest::newRow("csv") << "a.csv" << QByteArray("Haus / Heim;house\r\n") << haus << QStringList{};
        QTest::newRow("tsv") << "a.TSV" << QByteArray("Haus / Heim\thouse\r\n") << haus << QStringList{};
        QTest::newRow("kvtml") << "a.kvtml"
                               << QByteArray("<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\">"
                                             "<text>Haus / Heim</text></translation><translation id=\"1\"><text>house"
                                             "</text></translation></entry></entries></kvtml>")
                               << haus << QStringList{};
        // The extension decides, not the content: under .vok the whole line "Haus;house" becomes
        // the first field and the translation stays empty, so the row shows "Haus;house - ".
        QTest::newRow("csv read as text under another name")
            << "a.vok" << QByteArray("Haus;house\r\n") << QStringList{"Haus;house - "} << QStringList{};
        // A third column is dropped, and rows that are empty or hold only separators produce no
        // record, so only one row results.
        QTest::newRow("csv with blank rows and a third column")
            << "a.csv" << QByteArray("Haus / Heim;house;Bemerkung\r\n;;\r\n\r\n") << haus << QStringList{};
    }
    // After any successful import the document has no path and is changed, so the title carries
    // the unsaved note. Any message it shows must be a "Hinweis" notice, never a question.
    void importNachEndung()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        QVERIFY(schreiben(pfad(name), bytes));
        Editordokument &d = doc();
        m_h->fakes.files.choose(pfad(name));
        d.cmdImport_Click();
        QTEST(d.lstFragen()->zeilen(), "rows");
        QCOMPARE(m_h->fakes.messages.texts(), messages);
        for (const FakeMessageService::Call &call : std::as_const(m_h->fakes.messages.calls)) {
            QCOMPARE(call.title, QStringLiteral("Hinweis"));
            QVERIFY(!call.question);
        }
        QCOMPARE(d.fensterTitel(), kTitel + " - Datei wurde noch nicht gespeichert");
        QVERIFY(d.blnGeaendert());
        QVERIFY(d.strDateiPfad().isEmpty());
    }

    // A refused file leaves the table as a failed text import does: emptied,
    // the flag as it was.
    void importAbgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("malformed XML") << "a.kvtml" << QByteArray("<kvtml version=\"2.0\"><entries><entry>");
        // One cell of 32768 characters, one more than 32767, the largest signed 16-bit value.
        QTest::newRow("a cell longer than the counters hold") << "a.csv"
                                                              << "a;" + QByteArray(32768, 'b');
        QTest::newRow("character Windows-1252 cannot hold") << "a.csv" << QByteArray("\xCE\xB1;alpha\r\n");
        // No bytes are written for this row: the test creates no file for names that begin with
        // "fehlt".
        QTest::newRow("missing") << "fehlt.csv" << QByteArray();
    }
    // Each refusal first asks the save question, answered no, and then shows the error under the
    // title "Fehler". The table ends empty with "0 Datensätze". The changed flag stays set from
    // the record saved beforehand.
    void importAbgelehnt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        if (!name.startsWith(QLatin1String("fehlt")))
            QVERIFY(schreiben(pfad(name), bytes));
        Editordokument &d = doc();
        // This earlier record makes the document changed, which is why the save question comes
        // first.
        d.datensatzSpeichern({"alt", "", "", "old", "", ""});
        m_h->fakes.messages.answer(false);
        m_h->fakes.files.choose(pfad(name));
        d.cmdImport_Click();
        QCOMPARE(m_h->fakes.messages.texts(),
                 (QStringList{"Sollen die Änderungen gespeichert werden?", kNichtImportiert}));
        QCOMPARE(m_h->fakes.messages.calls.last().title, QStringLiteral("Fehler"));
        QCOMPARE(d.tabelle().count(), 0);
        QCOMPARE(d.lblAnzahl(), QStringLiteral("0 Datensätze"));
        QCOMPARE(d.fensterTitel(), kTitel + " - Datei wurde noch nicht gespeichert");
        QVERIFY(d.blnGeaendert()); // as it was before
    }

    // Spreadsheet and KDE files go through the import dialog, whatever way
    // they come in; the text form never does.
    void importDialog()
    {
        // The guess puts the term in column 0 (checked below), and the script moves term and
        // translation to columns 1 and 2. The "Nr" column is dropped and the header line becomes
        // an ordinary record, giving "Haus - house" and "Baum - tree".
        QVERIFY(schreiben(pfad("a.csv"), "Nr;Haus;house\r\n1;Baum;tree\r\n"));
        QVERIFY(schreiben(pfad("a.vok"), "x\r\n\r\n\r\ny\r\n\r\n\r\n"));
        FakeImportWaehler waehler;
        Editordokument &d = doc();
        d.setImportWaehler(&waehler);
        // The teacher picks the columns the guess did not.
        waehler.antworten.append([](Importwahl &w) {
            w.csv.begriff = 1;
            w.csv.uebersetzung = 2;
        });
        m_h->fakes.files.choose(pfad("a.csv"));
        d.cmdImport_Click();
        QCOMPARE(waehler.angebote, QStringList{pfad("a.csv")});
        QCOMPARE(waehler.vorschlaege.constLast().csv.begriff, 0);
        QCOMPARE(d.lstFragen()->zeilen(), (QStringList{"Haus - house", "Baum - tree"}));

        // The spreadsheet import left the document changed, so the handover asks the save question
        // first. The .vok file then comes in without the dialog, and angebote stays at one entry.
        m_h->fakes.messages.answer(false);
        d.dateiUebernehmen(pfad("a.vok"));
        QCOMPARE(waehler.angebote.size(), 1);
        QCOMPARE(d.lstFragen()->zeilen(), QStringList{"x - y"});
    }

    // "Abbrechen" in the import dialog leaves the document exactly as it was.
    void importDialogAbgebrochen()
    {
        // An exercise file is opened and a second record added, so before the cancelled import the
        // document has a path, two records and the changed flag set.
        const QString datei = pfad("tiere.wlq");
        QVERIFY(uebungAnlegen(datei, {{"Alt", "", "", "old", "", ""}}));
        QVERIFY(schreiben(pfad("a.csv"), "Haus;house\r\n"));
        FakeImportWaehler waehler;
        Editordokument &d = doc();
        d.setImportWaehler(&waehler);
        m_h->fakes.files.choose(datei);
        d.cmdOeffnen_Click();
        d.datensatzSpeichern({"Neu", "", "", "new", "", ""});
        const QString titel = d.fensterTitel();
        m_h->fakes.messages.answer(false);
        // A null answer makes the fake cancel the dialog.
        waehler.antworten.append(nullptr);
        m_h->fakes.files.choose(pfad("a.csv"));
        d.cmdImport_Click();
        QCOMPARE(d.tabelle().count(), 2);
        QCOMPARE(d.lstFragen()->zeilen(), (QStringList{"Alt - old", "Neu - new"}));
        QCOMPARE(d.strDateiPfad(), datei);
        QCOMPARE(d.fensterTitel(), titel);
        QVERIFY(d.blnGeaendert());
        // Still the same document: Save writes it without a dialog or question.
        d.cmdSpeichern_Click();
        QCOMPARE(uebungsdateiLesen(datei).records.size(), 2);
    }

    // Characters an exercise file cannot hold are replaced only when the
    // teacher chose it; otherwise the import is refused and names them.
    void importErsetztNurWennGewaehlt_data()
    {
        QTest::addColumn<bool>("ersetzen");
        QTest::newRow("replaced") << true;
        QTest::newRow("refused") << false;
    }
    // Only w.ersetzen is scripted, so the rest of the guess stands. When replacing, no message
    // appears. When refusing, the table is empty and the error details count "2 Datensätze", the
    // two records of the file.
    void importErsetztNurWennGewaehlt()
    {
        QFETCH(bool, ersetzen);
        QVERIFY(schreiben(pfad("a.csv"),
                          "\xC5\x81\xC3\xB3"
                          "d\xC5\xBA;Lodz\r\nKo\xC5\x9F;run\r\n"));
        FakeImportWaehler waehler;
        Editordokument &d = doc();
        d.setImportWaehler(&waehler);
        waehler.antworten.append([ersetzen](Importwahl &w) { w.ersetzen = ersetzen; });
        m_h->fakes.files.choose(pfad("a.csv"));
        d.cmdImport_Click();
        if (ersetzen) {
            QCOMPARE(d.lstFragen()->zeilen(), (QStringList{"Lódz - Lodz", "Kos - run"}));
            QVERIFY(m_h->fakes.messages.calls.isEmpty());
        } else {
            QCOMPARE(d.tabelle().count(), 0);
            QCOMPARE(m_h->fakes.messages.texts(), QStringList{kNichtImportiert});
            QVERIFY(m_h->fakes.messages.calls.constLast().details.contains(QStringLiteral("2 Datensätze")));
        }
    }

    void exportNachEndung_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("text") << "a.txt";
        QTest::newRow("csv") << "a.csv";
        QTest::newRow("tsv") << "a.tsv";
        QTest::newRow("kvtml") << "a.kvtml";
    }
    void exportNachEndung()
    {
        QFETCH(QString, name);
        // The second record holds a quote and a semicolon, so both the CSV quoting and the round
        // trip through Import are exercised.
        const Records records{{"Haus", "Heim", "", "house", "", ""}, {"sagt \"ja\"", "", "", "a;b", "", ""}};
        Editordokument &d = doc();
        for (const Datensatz &r : records)
            d.datensatzSpeichern(r);
        m_h->fakes.files.choose(pfad(name));
        d.cmdExport_Click();
        const QByteArray bytes = lesen(pfad(name));
        // The expected bytes come from the exchange functions themselves, called with the same
        // records. For the text form only the start is checked: the first two fields, each on its
        // own line.
        if (name.endsWith(QLatin1String(".csv")))
            QCOMPARE(bytes, csvExportieren(records));
        else if (name.endsWith(QLatin1String(".tsv")))
            QCOMPARE(bytes, csvExportieren(records, '\t'));
        else if (name.endsWith(QLatin1String(".kvtml")))
            QCOMPARE(bytes, *kvtmlExportieren(records, QStringLiteral("a")));
        else
            QVERIFY(bytes.startsWith("Haus\r\nHeim\r\n"));
        QVERIFY(d.blnGeaendert()); // Export changes no document state
        QCOMPARE(d.fensterTitel(), kTitel);

        // And back through Import, record for record.
        m_h->fakes.messages.answer(false);
        // The text form is exported as .txt but imported only as .vok, so the file is renamed
        // before the round trip. Afterwards the records must equal the originals, quote and
        // semicolon included.
        const QString back = name.endsWith(QLatin1String(".txt")) ? pfad("a.vok") : pfad(name);
        if (back != pfad(name))
            QVERIFY(QFile::rename(pfad(name), back));
        m_h->fakes.files.choose(back);
        d.cmdImport_Click();
        QCOMPARE(d.tabelle().records(), records);
    }

    // A file handed to the editor: opened or imported as the dialogs would,
    // after the save question.
    void dateiUebernehmen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("geoeffnet"); // the document now is this exercise file
        const QString frage = QStringLiteral("Sollen die Änderungen gespeichert werden?");
        // An exercise file is opened: the title names it and the table holds its two records.
        QTest::newRow("exercise file") << "liste.wlq" << kTitel + " - liste.wlq" << QStringList{frage} << 2 << true
                                       << true;
        QTest::newRow("spreadsheet") << "liste.csv" << kTitel + " - Datei wurde noch nicht gespeichert"
                                     << QStringList{frage} << 2 << true << false;
        // A missing exercise file shows the open error after the save question, leaving the bare
        // title and an empty table.
        QTest::newRow("missing exercise file")
            << "fehlt.wlq" << kTitel << QStringList{frage, "Diese Datei kann leider nicht geöffnet werden."} << 0
            << true << false;
        // A missing import file empties the table and shows the import error, and the title gets
        // the unsaved note.
        QTest::newRow("missing import file") << "fehlt.kvtml" << kTitel + " - Datei wurde noch nicht gespeichert"
                                             << QStringList{frage, kNichtImportiert} << 0 << true << false;
    }
    // Each row starts from a changed document whose save question is answered no. A handover never
    // asks for a file, so no file dialog may appear. When the file was opened, its path becomes
    // the document path and Export is enabled.
    void dateiUebernehmen()
    {
        QFETCH(QString, name);
        QVERIFY(uebungAnlegen(pfad("liste.wlq"), {{"a", "", "", "b", "", ""}, {"c", "", "", "d", "", ""}}));
        QVERIFY(schreiben(pfad("liste.csv"), "a;b\r\nc;d\r\n"));
        Editordokument &d = doc();
        d.datensatzSpeichern({"alt", "", "", "old", "", ""});
        m_h->fakes.messages.answer(false);
        d.dateiUebernehmen(pfad(name));
        QTEST(m_h->fakes.messages.texts(), "messages");
        QTEST(d.fensterTitel(), "title");
        QTEST(d.tabelle().count(), "count");
        QTEST(d.blnGeaendert(), "changed");
        QCOMPARE(m_h->fakes.files.fileRequests.size(), 0);
        QFETCH(bool, geoeffnet);
        if (geoeffnet) {
            QCOMPARE(d.strDateiPfad(), pfad(name));
            QVERIFY(d.cmdExportAktiv());
        }
    }

    // Answering yes means saving first, and with no path that needs a file dialog. The dialog
    // returns the folder itself, the save fails and its message comes last. The handover then
    // stops: the spreadsheet is never imported and the old record remains.
    void dateiUebernehmenStopptBeiAbbruch()
    {
        QVERIFY(schreiben(pfad("liste.csv"), "a;b\r\n"));
        Editordokument &d = doc();
        d.datensatzSpeichern({"alt", "", "", "old", "", ""});
        m_h->fakes.messages.answer(true);
        m_h->fakes.files.choose(m_h->dir.path()); // the save fails: a folder is no file
        d.dateiUebernehmen(pfad("liste.csv"));
        QCOMPARE(m_h->fakes.messages.texts().last(), QStringLiteral("Die Datei kann leider nicht gespeichert werden."));
        QCOMPARE(d.tabelle().records(), (Records{{"alt", "", "", "old", "", ""}}));
    }
};

QTEST_GUILESS_MAIN(TestAustauschbefehle)
#include "test_austauschbefehle.moc"
