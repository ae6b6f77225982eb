/*
 * Checks how the editor's main window takes over a file handed to it, either as a command-line
 * argument or as a single dropped local file. Each test function gets a fresh harness from init,
 * which also writes an exercise file and a spreadsheet file into the harness's folder. The tests
 * then read the resulting state off the window: its title, the rows of its list, the record count,
 * the Export button and the texts of messages shown through the fakes. startDatei picks the file
 * from an argument list, and dateiUebernehmen applies that file to the document. ablegen simulates
 * a drop on the window.
 */
#include "ablegen.h"
#include "appsetup.h"
#include "editordokument.h"
#include "editorharness.h"
#include "fakes.h"
#include "frmstart.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// Files handed to the editor's main window: on the command line and by a drop.
class TestEditorDateiuebergabe : public QObject
{
    Q_OBJECT
private:
    // Recreated by init for each test function; its objekt is the window under test, its fakes
    // record and answer the messages, and its pfad names files in its folder.
    std::unique_ptr<EditorHarness<frmStart>> m_h;

    QString pfad(const QString &name) const { return m_h->pfad(name); }

    frmStart &start()
    {
        // bauen() creates the window, so objekt is only usable after this call.
        m_h->bauen().show();
        return *m_h->objekt;
    }

    QStringList zeilen() const
    {
        // Collects the display text of column 0 for each row, in model order; a record shows as
        // its first and fourth fields joined by " - ", as in "Haus - house".
        QStringList rows;
        const QAbstractItemModel *model = m_h->objekt->lstFragen->model();
        for (int i = 0; i < model->rowCount(); ++i)
            rows << model->index(i, 0).data().toString();
        return rows;
    }

private slots:
    void init()
    {
        m_h = std::make_unique<EditorHarness<frmStart>>();
        // Two records of six fields each; only the first and fourth are filled, and they are what
        // the list shows.
        QVERIFY(
            uebungAnlegen(pfad("liste.wlq"), {{"Haus", "", "", "house", "", ""}, {"Baum", "", "", "tree", "", ""}}));
        QFile csv(pfad("liste.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // A header row, a two-field row and a three-field row; the expected rows "Hund - dog" and
        // "zu - viele" show that the header is not imported and the third field is dropped.
        csv.write("Deutsch;Englisch\r\nHund;dog\r\nzu;viele;Spalten\r\n");
    }
    void cleanup()
    {
        m_h.reset(); // fails the test on answers left over
    }

    void startDateiAusArgumenten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // The first entry is the program name, so an argument list without a second entry yields
        // an empty path.
        QTest::newRow("none") << QStringList{"Wortello-Eingabemodul"} << QString();
        QTest::newRow("one") << QStringList{"Wortello-Eingabemodul", "/tmp/a b.wlq"} << "/tmp/a b.wlq";
        // An entry starting with a dash is skipped as an option rather than taken as the file.
        QTest::newRow("option skipped") << QStringList{"wortello", "--verbose", "a.csv"} << "a.csv";
        // After "--" even a name beginning with a dash counts as the file.
        QTest::newRow("after --") << QStringList{"wortello", "--", "-a.csv"} << "-a.csv";
        QTest::newRow("first of two") << QStringList{"wortello", "a.wlq", "b.wlq"} << "a.wlq";
    }
    void startDateiAusArgumenten()
    {
        QFETCH(QStringList, arguments);
        // QTEST compares the result with the row's "file" column.
        QTEST(startDatei(arguments), "file");
    }

    // The program hands its argument to the document once the window shows.
    void argument_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("export");
        const QString t = QStringLiteral("KALDO-Wortello (Eingabemodul)");
        // An exercise file gives its name in the title and enables Export, because the records now
        // belong to a saved file.
        QTest::newRow("exercise file") << "liste.wlq" << t + " - liste.wlq"
                                       << QStringList{"Haus - house", "Baum - tree"} << QStringList{} << true;
        // A spreadsheet is imported, not opened: the title says the list is unsaved and Export
        // stays off.
        QTest::newRow("spreadsheet") << "liste.csv" << t + " - Datei wurde noch nicht gespeichert"
                                     << QStringList{"Hund - dog", "zu - viele"} << QStringList{} << false;
        // A missing file leaves the base title and an empty list, and it shows exactly one
        // message.
        QTest::newRow("missing") << "fehlt.wlq" << t << QStringList{}
                                 << QStringList{"Diese Datei kann leider nicht geöffnet werden."} << false;
    }
    void argument()
    {
        QFETCH(QString, name);
        frmStart &w = start();
        // The same two steps the program takes at start: pick the file from the arguments, then
        // hand it to the document.
        w.dokument().dateiUebernehmen(startDatei({QStringLiteral("Wortello-Eingabemodul"), pfad(name)}));
        QTEST(w.windowTitle(), "title");
        QTEST(zeilen(), "rows");
        QTEST(m_h->fakes.messages.texts(), "messages");
        QTEST(w.cmdExport->isEnabled(), "export");
        // The label must show whatever the document reports as its count.
        QCOMPARE(w.lblAnzahl->text(), m_h->objekt->dokument().lblAnzahl());
    }

    void ablegenOeffnetUndImportiert()
    {
        frmStart &w = start();
        QVERIFY(ablegen(&w, {QUrl::fromLocalFile(pfad("liste.wlq"))}));
        // The drop is handled after ablegen returns, so the test waits for the title rather than
        // checking it at once.
        QVERIFY(QTest::qWaitFor([&] { return w.windowTitle().endsWith(QLatin1String(" - liste.wlq")); }));
        QCOMPARE(w.lblAnzahl->text(), QStringLiteral("2 Datensätze"));
        QVERIFY(w.cmdExport->isEnabled());

        // A record added, then a spreadsheet dropped: the save question
        // comes first, as with Import.
        w.dokument().datensatzSpeichern({"neu", "", "", "new", "", ""});
        // The queued "no" answers the save question that the added record causes, so the edit is
        // discarded and the import goes ahead.
        m_h->fakes.messages.answer(false);
        QVERIFY(ablegen(&w, {QUrl::fromLocalFile(pfad("liste.csv"))}));
        // The count is still "2 Datensätze" from before, so this wait ends as soon as the label
        // shows that text again; the rows are checked next.
        QVERIFY(QTest::qWaitFor([&] { return w.lblAnzahl->text() == QStringLiteral("2 Datensätze"); }));
        QCOMPARE(zeilen(), (QStringList{"Hund - dog", "zu - viele"}));
        QCOMPARE(w.windowTitle(), QStringLiteral("KALDO-Wortello (Eingabemodul) - Datei wurde noch nicht gespeichert"));
        QCOMPARE(m_h->fakes.messages.texts(), QStringList{"Sollen die Änderungen gespeichert werden?"});
    }

    void ablegenNurEinerDatei()
    {
        frmStart &w = start();
        // An empty drop, a drop of two files and a drop of a non-local URL are each refused.
        QVERIFY(!ablegen(&w, {}));
        QVERIFY(!ablegen(&w, {QUrl::fromLocalFile(pfad("liste.wlq")), QUrl::fromLocalFile(pfad("liste.csv"))}));
        QVERIFY(!ablegen(&w, {QUrl(QStringLiteral("https://example.org/liste.wlq"))}));
        // Gives any deferred handling a moment to run, so the checks below would see a wrongly
        // accepted drop.
        QTest::qWait(20);
        QCOMPARE(w.windowTitle(), QStringLiteral("KALDO-Wortello (Eingabemodul)"));
        QCOMPARE(m_h->fakes.messages.calls.size(), 0);
    }
};

QTEST_MAIN(TestEditorDateiuebergabe)
#include "test_editor_dateiuebergabe.moc"
