/*
 * Tests the document commands of the editor's main window: record editing, New, Open, Save, Save
 * As, Import, Export, Print and Exit. Each test builds a fresh EditorHarness in init(), which
 * holds fake message boxes, file and printer dialogs and a file writer over a temporary folder. A
 * test queues the answers and dialog choices in the order the command will ask for them, runs the
 * command, and then checks the table, list rows, count label, window title, changed flag, shown
 * messages and files on disk. cleanup() destroys the harness, and a scripted answer left over
 * fails the test, so every script must match the questions actually asked. Data-driven tests pass
 * Befehl member pointers so one scenario can run through different commands.
 */
#include "dateien.h"
#include "editordokument.h"
#include "editorharness.h"
#include "fakes.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using Befehl = void (Editordokument::*)();
// Registers the member-function pointer type with the meta-type system, so
// QTest::addColumn<Befehl> and QFETCH can keep commands in data tables.
Q_DECLARE_METATYPE(Befehl)

// The document commands of the main window with scripted questions and dialogs.
class TestEditordokument : public QObject
{
    Q_OBJECT
private:
    // The bare window title, which a document shows when it names no file; other titles append a
    // suffix to it.
    const QString kTitel = QStringLiteral("KALDO-Wortello (Eingabemodul)");
    // The question asked before New, Open, Import or Exit drops unsaved records; answering it true
    // starts a save first.
    const QString kFrageSpeichern = QStringLiteral("Sollen die Änderungen gespeichert werden?");
    const QString kFrageBeenden = QStringLiteral("Soll das Programm wirklich beendet werden?");
    // The error text every failed write shows, whether it comes from Save, Save As, New, Open,
    // Import or Exit.
    const QString kNichtGespeichert = QStringLiteral("Die Datei kann leider nicht gespeichert werden.");

    // Rebuilt for each test in init() and released in cleanup(), so no fakes, files or document
    // carry over between tests.
    std::unique_ptr<EditorHarness<Editordokument>> m_h;

    // Builds an absolute path inside the harness's temporary folder, which is also the folder the
    // first dialog starts in.
    QString pfad(const QString &name) const { return m_h->pfad(name); }

    // Scripts the answers to the questions and the file dialog: a file name,
    // "cancel", or nothing when no dialog may open.
    void skripten(const QList<bool> &answers, const QString &dialog)
    {
        // Answers are queued in the order the questions come, for example {true, false} means Yes
        // to the Exit question, then No to the save question.
        for (bool answer : answers)
            m_h->fakes.messages.answer(answer);
        // The file fake holds one dialog result. "cancel" and a name are the only dialog values
        // the data tables use besides the empty string.
        if (dialog == QLatin1String("cancel"))
            m_h->fakes.files.cancel();
        else if (!dialog.isEmpty())
            m_h->fakes.files.choose(pfad(dialog));
    }

    Editordokument &doc(bool failingWrites = false)
    {
        // With failAfter(0), every test that passes true here expects its first save to fail with
        // kNichtGespeichert; it is set before bauen() builds the document.
        if (failingWrites)
            m_h->fakes.writer.failAfter(0);
        // The returned reference is what the test drives; zeilen() reads the list through
        // m_h->objekt rather than through this reference.
        return m_h->bauen();
    }

    // The exercise file at datei opened, with one record added since.
    Editordokument &offenMitNeuemSatz(const QString &datei)
    {
        // QVERIFY returns from the function it is in on failure, which a helper returning a
        // reference cannot do, so the check sits in a lambda that is called at once; a failure is
        // recorded and the helper goes on.
        [&] { QVERIFY(uebungAnlegen(datei, {{"Alt", "", "", "old", "", ""}})); }();
        Editordokument &d = doc();
        // No answers are queued because a fresh document holds no changes, so Open asks no save
        // question before its dialog.
        skripten({}, QFileInfo(datei).fileName());
        d.cmdOeffnen_Click();
        // After this the document holds two records, and blnGeaendert() is set while the file on
        // disk still holds one.
        d.datensatzSpeichern({"Neu", "", "", "new", "", ""});
        return d;
    }

    // A document holding unsaved records.
    Editordokument &geaendert(bool failingWrites = false)
    {
        Editordokument &d = doc(failingWrites);
        // These two records show as the rows "Haus - house" and "Baum - tree", the two-row list
        // that the data tables call zwei.
        d.datensatzSpeichern({"Haus", "", "", "house", "", ""});
        d.datensatzSpeichern({"Baum", "", "", "tree", "", ""});
        return d;
    }

    // Each row reads as the first field, " - ", then the fourth field; an empty fourth field
    // leaves "x - ".
    QStringList zeilen() const { return m_h->objekt->lstFragen()->zeilen(); }

private slots:
    // Every test starts from a new harness with an empty temporary folder and empty fake queues.
    void init() { m_h = std::make_unique<EditorHarness<Editordokument>>(); }
    void cleanup()
    {
        m_h.reset(); // fails the test on answers left over
    }

    // A document without its file writer is a wiring mistake, refused when
    // it is built, not at the first save.
    void dienstFehlt()
    {
        // Copies the harness's services and clears only the writer, so the constructor sees
        // exactly one missing service.
        Services ohneSchreiber = m_h->fakes.services();
        ohneSchreiber.writer = nullptr;
        try {
            Editordokument d(ohneSchreiber, m_h->dir.path());
            // Reached only if the constructor returns normally; the catch below accepts only
            // std::invalid_argument with the exact message.
            QFAIL("built without a writer");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Editordokument: service 'writer' missing"));
        }
    }

    void startZustand()
    {
        Editordokument &d = doc();
        // A fresh document names no file, shows no count, no selection and has Export and the
        // record commands disabled.
        QCOMPARE(d.fensterTitel(), kTitel);
        QCOMPARE(d.lblAnzahl(), QStringLiteral("0 Datensätze"));
        QVERIFY(!d.blnGeaendert());
        QVERIFY(!d.datensatzBefehleAktiv());
        QVERIFY(!d.cmdExportAktiv());
        QCOMPARE(d.auswahl(), -1);
    }

    void datensaetzeSpeichernUndAktualisieren()
    {
        Editordokument &d = doc();
        for (int i = 0; i < 5; ++i)
            d.datensatzSpeichern({QString::number(i), "", "", "x", "", ""});
        QCOMPARE(d.lblAnzahl(), QStringLiteral("5 Datensätze"));
        QVERIFY(d.blnGeaendert());
        // Selecting a row is what enables the commands that act on one record.
        d.lstFragen_Click(3);
        QVERIFY(d.datensatzBefehleAktiv());
        // Updating row 3 replaces its fields in place, keeping the other rows and their order, and
        // then drops the selection.
        d.datensatzAktualisieren(3, {"drei", "", "", "three", "", ""});
        QCOMPARE(zeilen(), (QStringList{"0 - x", "1 - x", "2 - x", "drei - three", "4 - x"}));
        QCOMPARE(d.auswahl(), -1);
        QVERIFY(!d.datensatzBefehleAktiv());
        QVERIFY(!d.cmdExportAktiv()); // records added after start leave export off
    }

    void loeschen()
    {
        Editordokument &d = doc();
        for (int i = 0; i < 5; ++i)
            d.datensatzSpeichern({QString::number(i), "", "", "x", "", ""});
        d.lstFragen_Click(2);
        // The first delete is answered No: the table keeps all five records and row 2 stays
        // selected.
        m_h->fakes.messages.answer(false);
        d.cmdDatensatzLoeschen_Click();
        QCOMPARE(d.tabelle().count(), 5);
        QCOMPARE(d.auswahl(), 2);
        // The second delete is answered Yes; row 2 ("2 - x") goes and the record that was at index
        // 3 moves up to index 2.
        m_h->fakes.messages.answer(true);
        d.cmdDatensatzLoeschen_Click();
        QCOMPARE(m_h->fakes.messages.calls.last().text,
                 QStringLiteral("Soll der markierte Datensatz wirklich gelöscht werden?"));
        QCOMPARE(m_h->fakes.messages.calls.last().title, QStringLiteral("Sicherheitsabfrage"));
        QCOMPARE(zeilen(), (QStringList{"0 - x", "1 - x", "3 - x", "4 - x"}));
        QCOMPARE(d.tabelle().get(2).Spr1A, QStringLiteral("3"));
        QCOMPARE(d.lblAnzahl(), QStringLiteral("4 Datensätze"));
        // After a delete Export is enabled, though adding records alone left it off in the test
        // above.
        QVERIFY(d.cmdExportAktiv());
        QVERIFY(!d.datensatzBefehleAktiv());
        // Deleting row 0 four times empties the table; the label reads 0 and Export switches off
        // again.
        for (int i = 0; i < 4; ++i) {
            d.lstFragen_Click(0);
            m_h->fakes.messages.answer(true);
            d.cmdDatensatzLoeschen_Click();
        }
        QCOMPARE(d.lblAnzahl(), QStringLiteral("0 Datensätze"));
        QVERIFY(!d.cmdExportAktiv());
    }

    // How the record list tells its views of each command: one row put in or
    // taken out, one row changed, or the whole list reset; the harness's model
    // tester checks each against the contract.
    void listeMeldetJedeAenderung_data()
    {
        // vorher lists commands run before the signals are watched, comma-separated; only the
        // signals of befehl are compared.
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("danach");
        const QStringList zwei{"Haus - house", "Baum - tree"};
        // Each expected signal names its first row; a "+" would mark a range of more than one row,
        // and no row here expects one.
        QTest::newRow("save new") << ""
                                  << "neu" << QStringList{"eingefügt 2"}
                                  << QStringList{"Haus - house", "Baum - tree", "Kind - child"};
        QTest::newRow("update") << ""
                                << "bearbeiten" << QStringList{"geändert 1"}
                                << QStringList{"Haus - house", "Kind - child"};
        QTest::newRow("delete") << ""
                                << "löschen" << QStringList{"entfernt 0"} << QStringList{"Baum - tree"};
        QTest::newRow("undo save new") << ""
                                       << "rückgängig" << QStringList{"entfernt 1"} << QStringList{"Haus - house"};
        QTest::newRow("undo update") << "bearbeiten"
                                     << "rückgängig" << QStringList{"geändert 1"} << zwei;
        QTest::newRow("undo delete") << "löschen"
                                     << "rückgängig" << QStringList{"eingefügt 0"} << zwei;
        QTest::newRow("redo delete") << "löschen,rückgängig"
                                     << "wiederherstellen" << QStringList{"entfernt 0"} << QStringList{"Baum - tree"};
        QTest::newRow("New") << ""
                             << "New" << QStringList{"zurückgesetzt"} << QStringList{};
        QTest::newRow("undo New") << "New"
                                  << "rückgängig" << QStringList{"zurückgesetzt"} << zwei;
        QTest::newRow("open") << ""
                              << "öffnen" << QStringList{"zurückgesetzt"} << QStringList{"Alt - old"};
        // A file that does not exist still resets the list, and the table ends empty rather than
        // keeping the two records.
        QTest::newRow("open fails") << ""
                                    << "öffnen kaputt" << QStringList{"zurückgesetzt"} << QStringList{};
        // Emptied while the import dialog shows, then filled.
        QTest::newRow("import") << ""
                                << "import" << QStringList{"zurückgesetzt", "zurückgesetzt"}
                                << QStringList{"Häus - house"};
        QTest::newRow("import dialog cancelled")
            << ""
            << "import abgebrochen" << QStringList{"zurückgesetzt", "zurückgesetzt"} << QStringList{};
        QTest::newRow("undo import") << "import"
                                     << "rückgängig" << QStringList{"zurückgesetzt"} << zwei;
        // neueUebung replaces the whole list with the given records after its question is answered
        // No, so the two old rows vanish.
        QTest::newRow("as a new exercise")
            << ""
            << "neue Übung" << QStringList{"zurückgesetzt"} << QStringList{"Kind - child"};
    }
    void listeMeldetJedeAenderung()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, befehl);
        QFETCH(QStringList, meldungen);
        QFETCH(QStringList, danach);
        // Both input files are written for every row, so any command in the table finds its file;
        // "fehlt.wlq" is never created.
        QVERIFY(uebungAnlegen(pfad("alt.wlq"), {{"Alt", "", "", "old", "", ""}}));
        QVERIFY(schreiben(pfad("woerter.vok"), "H\xe4us\r\n\r\n\r\nhouse\r\n\r\n\r\n"));
        Editordokument &d = geaendert();
        const Datensatz kind{"Kind", "", "", "child", "", ""};
        // Each name maps to one command with its scripted answers; an unknown name fails the row,
        // so a typo in the data cannot pass silently.
        auto ausfuehren = [&](const QString &was) {
            if (was == QStringLiteral("neu")) {
                d.datensatzSpeichern(kind);
            } else if (was == QStringLiteral("bearbeiten")) {
                d.datensatzAktualisieren(1, kind);
            } else if (was == QStringLiteral("löschen")) {
                d.lstFragen_Click(0);
                m_h->fakes.messages.answer(true);
                d.cmdDatensatzLoeschen_Click();
            } else if (was == QStringLiteral("rückgängig")) {
                d.rueckgaengig();
            } else if (was == QStringLiteral("wiederherstellen")) {
                d.wiederherstellen();
            } else if (was == QStringLiteral("New")) {
                // The save question is answered No, so New drops the records without opening any
                // dialog.
                skripten({false}, QString());
                d.cmdNeu_Click();
            } else if (was.startsWith(QStringLiteral("öffnen"))) {
                // "öffnen kaputt" picks a file that was never written, so Open fails after its
                // dialog.
                skripten({false}, was.endsWith(QStringLiteral("kaputt")) ? "fehlt.wlq" : "alt.wlq");
                d.cmdOeffnen_Click();
            } else if (was.startsWith(QStringLiteral("import"))) {
                skripten({false}, was.endsWith(QStringLiteral("abgebrochen")) ? "cancel" : "woerter.vok");
                d.cmdImport_Click();
            } else if (was == QStringLiteral("neue Übung")) {
                m_h->fakes.messages.answer(false);
                // One answer is queued for the question neueUebung asks, and its result must be
                // true.
                QVERIFY(d.neueUebung({kind}));
            } else {
                QFAIL(qPrintable("unknown command " + was));
            }
        };
        // SkipEmptyParts turns an empty vorher into no commands at all.
        for (const QString &was : vorher.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ausfuehren(was);

        QStringList gemeldet;
        QAbstractItemModel *liste = d.lstFragen();
        // The lambdas capture gemeldet by reference, so they must be disconnected before it goes
        // out of scope.
        connect(liste, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
            gemeldet << QStringLiteral("eingefügt %1").arg(first) + (last != first ? "+" : "");
        });
        connect(liste, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int first, int last) {
            gemeldet << QStringLiteral("entfernt %1").arg(first) + (last != first ? "+" : "");
        });
        connect(liste, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &from, const QModelIndex &to) {
            gemeldet << QStringLiteral("geändert %1").arg(from.row()) + (to.row() != from.row() ? "+" : "");
        });
        connect(liste, &QAbstractItemModel::modelReset, this, [&] { gemeldet << QStringLiteral("zurückgesetzt"); });
        ausfuehren(befehl);
        // Disconnecting right after the command keeps the checks below from adding further signals
        // to gemeldet.
        liste->disconnect(this);

        QCOMPARE(gemeldet, meldungen);
        QCOMPARE(zeilen(), danach);
        // The model's row count must equal the table's record count after every command, so views
        // and data never drift apart.
        QCOMPARE(liste->rowCount(), d.tabelle().count());
        // The label is compared with anzahlText for the expected row count, for example 1 row
        // gives the text for one record.
        QCOMPARE(d.lblAnzahl(), anzahlText(int(danach.size())));
    }

    void neu_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<bool>>("answers"); // the save question
        QTest::addColumn<QString>("dialog"); // "" none, "cancel", or a file name
        QTest::addColumn<bool>("failingWrite");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<bool>("stillChanged");
        // Column order: changed, answers, dialog, failingWrite, emptied, stillChanged. An
        // unchanged document asks nothing, empties and stays unchanged.
        QTest::newRow("unchanged") << false << QList<bool>{} << "" << false << true << false;
        // No empties the table but leaves blnGeaendert() set, since nothing was saved.
        QTest::newRow("changed, No") << true << QList<bool>{false} << "" << false << true << true;
        QTest::newRow("changed, Yes, saved") << true << QList<bool>{true} << "neu.wlq" << false << true << false;
        // Yes followed by a cancelled save dialog keeps the records and the flag, so New does not
        // proceed.
        QTest::newRow("changed, Yes, dialog cancelled")
            << true << QList<bool>{true} << "cancel" << false << false << true;
        // A failed write also stops New: the records stay and the error box is the last message.
        QTest::newRow("changed, Yes, write fails") << true << QList<bool>{true} << "neu.wlq" << true << false << true;
    }
    void neu()
    {
        QFETCH(bool, changed);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, dialog);
        QFETCH(bool, failingWrite);
        QFETCH(bool, emptied);
        QFETCH(bool, stillChanged);
        Editordokument &d = changed ? geaendert(failingWrite) : doc(failingWrite);
        skripten(answers, dialog);
        // A row is selected before New so the test can check that New leaves the record commands
        // disabled.
        d.lstFragen_Click(0);
        d.cmdNeu_Click();

        QCOMPARE(d.tabelle().count() == 0, emptied);
        QCOMPARE(d.blnGeaendert(), stillChanged);
        if (emptied) {
            QCOMPARE(d.fensterTitel(), kTitel + " - Neue leere Datei - bereit für die Dateneingabe");
            QCOMPARE(d.lblAnzahl(), QStringLiteral("0 Datensätze"));
            QVERIFY(d.strDateiPfad().isEmpty());
            QVERIFY(!d.datensatzBefehleAktiv());
        } else {
            if (failingWrite) {
                QCOMPARE(m_h->fakes.messages.calls.last().text, kNichtGespeichert);
                QCOMPARE(m_h->fakes.messages.calls.last().title, QStringLiteral("Fehler"));
            }
            QCOMPARE(d.fensterTitel(), kTitel);
            // For "cancel" the path names a file that was never meant to exist; for a failed write
            // it confirms neu.wlq was not created.
            QVERIFY(!QFile::exists(pfad(dialog)));
        }
        // Each record is stored as six CRLF-terminated lines, so the two records of geaendert()
        // give twelve lines; only the first and fourth line of each hold text.
        if (dialog == QLatin1String("neu.wlq") && !failingWrite)
            QCOMPARE(lesen(pfad("neu.wlq")),
                     QByteArray("Ibvt\r\n\r\n\r\nipvtf\r\n\r\n\r\nCbvn\r\n\r\n\r\nusff\r\n\r\n\r\n"));
    }

    void speichernUndOeffnenBehaltenFelder()
    {
        Editordokument &d = doc();
        // The records cover leading and trailing spaces, line breaks inside a field, an all-empty
        // record and non-ASCII letters, which must all survive a save and a later open.
        const QVector<Datensatz> records{{" Haus ", "", "", "house", "", "home "},
                                         {"zwei\r\nZeilen", "", "", "two\r\nlines", "", ""},
                                         {"", "", "", "", "", ""},
                                         {"Straße", "Öl", "", "street", "", ""}};
        for (const Datensatz &r : records)
            d.datensatzSpeichern(r);
        // The save dialog is expected to start in the harness folder, ask before overwriting and
        // filter on *.wlq.
        m_h->fakes.files.choose(pfad("liste.wlq"));
        d.cmdSpeichern_Click();
        const FileDialogOptions save = m_h->fakes.files.fileRequests.last();
        QCOMPARE(save.title, QStringLiteral("wlq-Datei speichern"));
        QCOMPARE(save.filter, QStringLiteral("*.wlq|*.wlq"));
        QCOMPARE(save.folder, m_h->dir.path());
        QVERIFY(save.confirmOverwrite);
        QCOMPARE(save.mode, FileDialogOptions::Mode::Save);
        QCOMPARE(d.fensterTitel(), kTitel + " - liste.wlq");
        QVERIFY(!d.blnGeaendert());

        // A second document opens the saved file, so the comparison below depends only on what was
        // written to disk.
        Editordokument &e = doc();
        m_h->fakes.files.choose(pfad("liste.wlq"));
        e.cmdOeffnen_Click();
        const FileDialogOptions open = m_h->fakes.files.fileRequests.last();
        QCOMPARE(open.title, QStringLiteral("wlq-Datei öffnen"));
        QCOMPARE(open.mode, FileDialogOptions::Mode::Open);
        QCOMPARE(e.tabelle().records(), records);
        QCOMPARE(e.strDateiPfad(), pfad("liste.wlq"));
        QCOMPARE(e.strDateiTitel(), QStringLiteral("liste.wlq"));
        QCOMPARE(e.fensterTitel(), kTitel + " - liste.wlq");
        QCOMPARE(e.lblAnzahl(), QStringLiteral("4 Datensätze"));
        QVERIFY(e.cmdExportAktiv());
        QVERIFY(!e.blnGeaendert());

        // Save with a file writes there without a dialog and keeps the title.
        e.datensatzSpeichern({"neu", "", "", "new", "", ""});
        e.cmdSpeichern_Click();
        QCOMPARE(e.fensterTitel(), kTitel + " - liste.wlq");
        QVERIFY(!e.blnGeaendert());
        // The bytes on disk must equal DateiKodieren of the current records, so the save without a
        // dialog wrote all five records.
        QCOMPARE(lesen(pfad("liste.wlq")), *DateiKodieren(e.tabelle().records()));
    }

    void oeffnen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<Datensatz>>("records");
        QTest::addColumn<bool>("ok");
        // An empty file opens as zero records and counts as success.
        QTest::newRow("empty file") << QByteArray() << QVector<Datensatz>{} << true;
        // A last record may stop after its fourth line; the missing fifth and sixth fields come
        // back empty.
        QTest::newRow("last record four lines")
            << QByteArray("b\r\n\r\n\r\nc\r\n") << QVector<Datensatz>{{"a", "", "", "b", "", ""}} << true;
        // This byte sequence is refused, and the table ends empty rather than keeping the old
        // records.
        QTest::newRow("byte below the offset") << QByteArray("b\r\n\x00\r\n", 6) << QVector<Datensatz>{} << false;
    }
    void oeffnen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QVERIFY(schreiben(pfad("datei.wlq"), bytes));
        Editordokument &d = geaendert();
        // The first message must be the save question, and No drops the two unsaved records before
        // the file is read.
        m_h->fakes.messages.answer(false); // unsaved changes are not kept
        m_h->fakes.files.choose(pfad("datei.wlq"));
        d.cmdOeffnen_Click();
        QCOMPARE(m_h->fakes.messages.calls.first().text, kFrageSpeichern);
        QTEST(d.tabelle().records(), "records");
        QVERIFY(d.blnGeaendert()); // Open leaves the flag as it was
        // Success names the file in the title and enables Export; failure clears the path, title
        // suffix and count.
        if (ok) {
            QCOMPARE(d.fensterTitel(), kTitel + " - datei.wlq");
            QVERIFY(d.cmdExportAktiv());
        } else {
            QCOMPARE(m_h->fakes.messages.calls.last().text,
                     QStringLiteral("Diese Datei kann leider nicht geöffnet werden."));
            QCOMPARE(m_h->fakes.messages.calls.last().title, QStringLiteral("Fehler"));
            QCOMPARE(d.fensterTitel(), kTitel);
            QVERIFY(d.strDateiPfad().isEmpty());
            QVERIFY(d.strDateiTitel().isEmpty());
            QCOMPARE(d.lblAnzahl(), QStringLiteral("0 Datensätze"));
        }
    }

    void oeffnenZuVieleDatensaetze()
    {
        QByteArray bytes;
        // 32768 × 6 empty lines make 32768 empty records, one more than the 32767 the log reason
        // in grundImLog names.
        for (int i = 0; i < 32768 * 6; ++i)
            bytes += "\r\n";
        QVERIFY(schreiben(pfad("gross.wlq"), bytes));
        Editordokument &d = doc();
        m_h->fakes.files.choose(pfad("gross.wlq"));
        d.cmdOeffnen_Click();
        // Exactly one message is shown, the open error, because an unchanged document asks no save
        // question first.
        QCOMPARE(m_h->fakes.messages.texts(), QStringList{"Diese Datei kann leider nicht geöffnet werden."});
        QCOMPARE(d.tabelle().count(), 0);
        QVERIFY(d.strDateiPfad().isEmpty());
    }

    void oeffnenFragtUndStopptBeiFehler()
    {
        QVERIFY(schreiben(pfad("datei.wlq"), "b\r\n\r\n\r\nc\r\n\r\n\r\n"));
        // The writer fails from the first write, so the save that Yes starts cannot succeed.
        Editordokument &d = geaendert(true);
        m_h->fakes.messages.answer(true);
        m_h->fakes.files.choose(pfad("ziel.wlq")); // the save dialog; no open dialog follows
        d.cmdOeffnen_Click();
        QCOMPARE(m_h->fakes.messages.texts(), (QStringList{kFrageSpeichern, kNichtGespeichert}));
        // One file request means only the save dialog opened; the failed save stopped Open before
        // its own dialog.
        QCOMPARE(m_h->fakes.files.fileRequests.size(), 1);
        QCOMPARE(d.tabelle().count(), 2);
        QVERIFY(d.blnGeaendert());
    }

    void oeffnenAbgebrochen()
    {
        Editordokument &d = geaendert();
        // No drops the changes, but the cancelled open dialog still leaves the two records and the
        // bare title.
        m_h->fakes.messages.answer(false);
        m_h->fakes.files.cancel();
        d.cmdOeffnen_Click();
        QCOMPARE(d.tabelle().count(), 2);
        QCOMPARE(d.fensterTitel(), kTitel);
    }

    void speichernFehlschlagLaesstAlteDatei()
    {
        QVERIFY(schreiben(pfad("alt.wlq"), "b\r\n\r\n\r\nc\r\n\r\n\r\n"));
        Editordokument &d = doc(true);
        m_h->fakes.files.choose(pfad("alt.wlq"));
        // Opening only reads, so it succeeds even though every write fails.
        d.cmdOeffnen_Click();
        d.datensatzSpeichern({"x", "", "", "y", "", ""});
        d.cmdSpeichern_Click();
        QCOMPARE(m_h->fakes.messages.texts(), QStringList{kNichtGespeichert});
        QVERIFY(d.blnGeaendert());
        // The failed save must not touch the file it would have replaced; its bytes are unchanged.
        QCOMPARE(lesen(pfad("alt.wlq")), QByteArray("b\r\n\r\n\r\nc\r\n\r\n\r\n"));

        // Save As to a place that fails keeps naming the old file.
        m_h->fakes.files.choose(pfad("anders.wlq"));
        d.cmdSpUnter_Click();
        // The failed Save As leaves the document naming alt.wlq, so a later Save still targets the
        // file that was opened.
        QCOMPARE(d.strDateiPfad(), pfad("alt.wlq"));
        QCOMPARE(d.fensterTitel(), kTitel + " - alt.wlq");
    }

    void speichernUnter()
    {
        Editordokument &d = doc();
        m_h->fakes.files.choose(pfad("a.wlq"));
        // Save As on an empty document writes an empty file of zero bytes and takes its name into
        // the title.
        d.cmdSpUnter_Click();
        FileDialogOptions options = m_h->fakes.files.fileRequests.last();
        // The expected title for Save As is "wbq-Datei speichern", distinct from the one Save
        // uses.
        QCOMPARE(options.title, QStringLiteral("wbq-Datei speichern"));
        QCOMPARE(options.fileName, QString());
        QVERIFY(options.confirmOverwrite);
        QVERIFY(QFile::exists(pfad("a.wlq")));
        QCOMPARE(lesen(pfad("a.wlq")), QByteArray());
        QCOMPARE(d.fensterTitel(), kTitel + " - a.wlq");

        m_h->fakes.files.cancel();
        // The second Save As proposes the current file's full path; cancelling it keeps that path.
        d.cmdSpUnter_Click();
        QCOMPARE(m_h->fakes.files.fileRequests.last().fileName, pfad("a.wlq"));
        QCOMPARE(d.strDateiPfad(), pfad("a.wlq"));
    }

    void speichernOhneDateiAbgebrochen()
    {
        Editordokument &d = geaendert();
        m_h->fakes.files.cancel();
        d.cmdSpeichern_Click();
        QVERIFY(d.strDateiPfad().isEmpty());
        QVERIFY(d.blnGeaendert());
        // A cancelled save writes nothing at all into the folder.
        QCOMPARE(QDir(m_h->dir.path()).entryList(QDir::Files), QStringList{});
    }

    void beenden_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("failingWrite");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QStringList>("texts");
        const QStringList both{kFrageBeenden, kFrageSpeichern};
        // Column order: changed, answers, dialog, failingWrite, ends, texts. No to the Exit
        // question keeps the program running and asks nothing more.
        QTest::newRow("No") << true << QList<bool>{false} << "" << false << false << QStringList{kFrageBeenden};
        QTest::newRow("unchanged, Yes") << false << QList<bool>{true} << "" << false << true
                                        << QStringList{kFrageBeenden};
        // Yes then No ends without saving; both questions are shown in that order.
        QTest::newRow("changed, Yes, No") << true << QList<bool>{true, false} << "" << false << true << both;
        QTest::newRow("changed, Yes, Yes, saved")
            << true << QList<bool>{true, true} << "ende.wlq" << false << true << both;
        // A cancelled save dialog after Yes, Yes keeps the program running.
        QTest::newRow("changed, Yes, Yes, cancelled")
            << true << QList<bool>{true, true} << "cancel" << false << false << both;
        QTest::newRow("changed, Yes, Yes, write fails") << true << QList<bool>{true, true} << "ende.wlq" << true
                                                        << false << (both + QStringList{kNichtGespeichert});
    }
    void beenden()
    {
        QFETCH(bool, changed);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, dialog);
        QFETCH(bool, failingWrite);
        Editordokument &d = changed ? geaendert(failingWrite) : doc(failingWrite);
        skripten(answers, dialog);
        // cmdBeenden_Click returns whether the program may end, compared with the ends column.
        QTEST(d.cmdBeenden_Click(), "ends");
        QTEST(m_h->fakes.messages.texts(), "texts");
        // For a chosen file name, the file exists exactly when the writer works.
        if (!dialog.isEmpty() && dialog != QLatin1String("cancel"))
            QCOMPARE(QFile::exists(pfad(dialog)), !failingWrite);
        // Exit never drops the records, whether it ends or not.
        if (changed)
            QCOMPARE(d.tabelle().count(), 2);
    }

    void importieren()
    {
        // The trailing "x\r\n" is a record of one line, which imports as x with all other fields
        // empty.
        QVERIFY(schreiben(pfad("woerter.vok"), "H\xe4us\r\n\r\n\r\nhouse\r\n\r\n\r\nx\r\n"));
        Editordokument &d = geaendert();
        m_h->fakes.messages.answer(false);
        m_h->fakes.files.choose(pfad("woerter.vok"));
        d.cmdImport_Click();
        const FileDialogOptions options = m_h->fakes.files.fileRequests.last();
        QCOMPARE(options.title, QStringLiteral("txt-Datei öffnen"));
        QCOMPARE(options.filter, QStringLiteral("*.vok|*.vok|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml"));
        QCOMPARE(zeilen(), (QStringList{"Häus - house", "x - "}));
        // An import leaves no file name: the title says the data is unsaved, the flag is set and
        // Export stays off.
        QCOMPARE(d.fensterTitel(), kTitel + " - Datei wurde noch nicht gespeichert");
        QVERIFY(d.blnGeaendert());
        QVERIFY(d.strDateiPfad().isEmpty());
        QVERIFY(!d.cmdExportAktiv());

        // Save after Import asks for a name.
        m_h->fakes.files.choose(pfad("neu.wlq"));
        // Save after an import opens the save dialog, as a document without a file has nowhere to
        // write.
        d.cmdSpeichern_Click();
        QCOMPARE(m_h->fakes.files.fileRequests.last().title, QStringLiteral("wlq-Datei speichern"));
        QVERIFY(!d.blnGeaendert());
    }

    void importAbgebrochenOderFehlerhaft()
    {
        Editordokument &d = doc();
        // An unchanged document asks no question before Import; a cancelled dialog still changes
        // the title but not the flag.
        m_h->fakes.files.cancel();
        d.cmdImport_Click();
        QCOMPARE(d.lblAnzahl(), QStringLiteral("0 Datensätze"));
        QCOMPARE(d.fensterTitel(), kTitel + " - Datei wurde noch nicht gespeichert");
        QVERIFY(!d.blnGeaendert());

        // A missing file shows the import error and leaves the flag clear.
        m_h->fakes.files.choose(pfad("fehlt.vok"));
        d.cmdImport_Click();
        QCOMPARE(m_h->fakes.messages.texts(), QStringList{"Diese Datei kann leider nicht importiert werden."});
        QVERIFY(!d.blnGeaendert());

        // An empty file imports as zero records yet sets the changed flag.
        QVERIFY(schreiben(pfad("leer.vok"), QByteArray()));
        m_h->fakes.files.choose(pfad("leer.vok"));
        d.cmdImport_Click();
        QCOMPARE(d.tabelle().count(), 0);
        QVERIFY(d.blnGeaendert());
    }

    // α is valid UTF-8 but has no place in an exercise file: the import is
    // refused as a broken file is; a record that holds it all the same fails
    // to save with the German message, and the reason goes to the log.
    void zeichenDieDieDateiNichtHaelt()
    {
        QVERIFY(schreiben(pfad("griechisch.vok"), "\xCE\xB1\r\n\r\n\r\nalpha\r\n\r\n\r\n"));
        Editordokument &d = doc();
        m_h->fakes.files.choose(pfad("griechisch.vok"));
        // ignoreMessage also requires that the warning is actually logged during this command.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Importing .*griechisch.vok failed")));
        d.cmdImport_Click();
        QCOMPARE(m_h->fakes.messages.texts(), QStringList{"Diese Datei kann leider nicht importiert werden."});
        QCOMPARE(d.tabelle().count(), 0);
        QCOMPARE(d.fensterTitel(), kTitel + " - Datei wurde noch nicht gespeichert");

        d.datensatzSpeichern({"a", "", "", "b", "", ""});
        // The second record's fourth field holds a character the exercise file cannot store.
        d.datensatzSpeichern({"x", "", "", "\u0142\u00F3d\u017A", "", ""});
        m_h->fakes.files.choose(pfad("g.wlq"));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("Saving .*g.wlq failed: Datensatz 2, Feld 4: .*U\\+0142")));
        d.cmdSpeichern_Click();
        // constLast is compared because the import error from earlier in this test is still in the
        // message list.
        QCOMPARE(m_h->fakes.messages.texts().constLast(), kNichtGespeichert);
        QVERIFY(!QFile::exists(pfad("g.wlq")));
        // A save that fails on content leaves no file and no path, and the records stay unsaved.
        QVERIFY(d.strDateiPfad().isEmpty());
        QVERIFY(d.blnGeaendert());
    }

    // The user gets the command's German message; the log gets why.
    // Two editors on one class file, or a colleague's newer copy: a save
    // over a file changed on disk since it was read asks first, and "Nein"
    // leaves the file and the document as they are.
    void fremdGeaendert_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("frage");
        QTest::addColumn<bool>("ja");
        // Neither an unchanged nor a deleted file leads to the question; the save simply writes.
        QTest::newRow("unchanged") << "keine" << false << false;
        QTest::newRow("deleted") << "geloescht" << false << false;
        for (const bool ja : {true, false}) {
            const char *antwort = ja ? "Ja" : "Nein";
            // Each kind of outside change is tried with Ja and Nein, giving four rows that ask.
            QTest::addRow("newer records, %s", antwort) << "inhalt" << true << ja;
            QTest::addRow("same size, newer time, %s", antwort) << "zeit" << true << ja;
        }
    }
    void fremdGeaendert()
    {
        QFETCH(QString, aenderung);
        QFETCH(bool, frage);
        QFETCH(bool, ja);
        const QString datei = pfad("tiere.wlq");
        Editordokument &d = offenMitNeuemSatz(datei);

        if (aenderung == "inhalt") {
            // Rewriting the file with two other records changes its content behind the open
            // document.
            QVERIFY(uebungAnlegen(datei, {{"Kollegin", "", "", "colleague", "", ""}, {"Hund", "", "", "dog", "", ""}}));
        } else if (aenderung == "zeit") {
            QFile f(datei);
            // QFile needs the file open before setFileTime; the time moves 60 seconds later while
            // the content stays.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                                  QFileDevice::FileModificationTime));
        } else if (aenderung == "geloescht") {
            QVERIFY(QFile::remove(datei));
        }
        // Taken after the outside change, so a Nein must leave exactly these bytes on disk.
        const QByteArray vorher = lesen(datei);
        if (frage)
            m_h->fakes.messages.answer(ja);
        d.cmdSpeichern_Click();

        if (frage) {
            // Exactly one message: the overwrite question, with no save question before it.
            QCOMPARE(m_h->fakes.messages.calls.size(), 1);
            QCOMPARE(
                m_h->fakes.messages.calls.constLast().text,
                QStringLiteral("Die Datei wurde inzwischen von einem anderen Programm geändert. Trotzdem speichern?"));
            QCOMPARE(m_h->fakes.messages.calls.constLast().title, QStringLiteral("Sicherheitsabfrage"));
            QVERIFY(m_h->fakes.messages.calls.constLast().question);
        } else {
            QVERIFY(m_h->fakes.messages.calls.isEmpty());
        }
        // Nein stops the save: file, flag and the document's two records all stay as they were.
        if (frage && !ja) {
            QCOMPARE(lesen(datei), vorher);
            QVERIFY(d.blnGeaendert());
            QCOMPARE(d.tabelle().count(), 2);
            return;
        }
        // After a save the file holds the document's two records, not the colleague's.
        QCOMPARE(uebungsdateiLesen(datei).records.size(), 2);
        QVERIFY(!d.blnGeaendert());
        // The program's own save is no change by someone else.
        d.datensatzSpeichern({"Katze", "", "", "cat", "", ""});
        // This second save asks nothing; with no answer queued, a question here would leave the
        // fake's queue and cleanup out of step.
        d.cmdSpeichern_Click();
        QCOMPARE(uebungsdateiLesen(datei).records.size(), 3);
    }

    // "Nein" to that question stops the end of the program as a failed save does.
    void beendenNachFremderAenderung()
    {
        const QString datei = pfad("tiere.wlq");
        Editordokument &d = offenMitNeuemSatz(datei);
        // The file is changed on disk after the document opened it, so saving during Exit meets
        // the overwrite question.
        QVERIFY(uebungAnlegen(datei, {{"Kollegin", "", "", "colleague", "", ""}, {"Hund", "", "", "dog", "", ""}}));
        const QByteArray vorher = lesen(datei);
        // Yes to Exit, Yes to saving, then No to the overwrite question.
        skripten({true, true, false}, QString());
        QVERIFY(!d.cmdBeenden_Click());
        QCOMPARE(lesen(datei), vorher);
        QVERIFY(d.blnGeaendert());
    }

    void grundImLog_data()
    {
        QTest::addColumn<bool>("import");
        QTest::addColumn<QByteArray>("inhalt"); // empty: the file is not there
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("grund");
        // Each pattern uses "." where the log reason has non-ASCII letters, so it matches whatever
        // encoding the log uses for them.
        QTest::newRow("open, missing") << false << QByteArray() << "fehlt.wlq"
                                       << "Opening .*fehlt.wlq failed: .+";
        QTest::newRow("open, more records than the counters hold")
            << false << QByteArray("\r\n").repeated(32768 * 6) << "gross.wlq"
            << "Opening .*gross.wlq failed: zu gro. f.r eine .bungsdatei \\(mehr als 32767 Datens";
        QTest::newRow("import, missing") << true << QByteArray() << "fehlt.vok"
                                         << "Importing .*fehlt.vok failed: .+";
        QTest::newRow("import, a character no exercise file holds")
            << true << QByteArray("\xCE\xB1\r\n\r\n\r\nalpha\r\n\r\n\r\n") << "griechisch.vok"
            << "Importing .*griechisch.vok failed: 1 Datens.tze enthalten Zeichen, die eine .bungsdatei nicht "
               "speichern kann: \u03b1";
    }

    void grundImLog()
    {
        QFETCH(bool, import);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, datei);
        QFETCH(QString, grund);
        // An empty inhalt means the file is never created, so the command meets a missing file.
        if (!inhalt.isEmpty())
            QVERIFY(schreiben(pfad(datei), inhalt));
        Editordokument &d = doc();
        m_h->fakes.files.choose(pfad(datei));
        // The expected warning must be logged during the command; its reason is matched by the
        // row's pattern.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(grund));
        if (import)
            d.cmdImport_Click();
        else
            d.cmdOeffnen_Click();
        QCOMPARE(m_h->fakes.messages.texts(),
                 QStringList{import ? "Diese Datei kann leider nicht importiert werden."
                                    : "Diese Datei kann leider nicht geöffnet werden."});
        // The box offers the same reason as its details.
        const QString details = m_h->fakes.messages.calls.constLast().details;
        // Rebuilding the log line from the message box details and matching the same pattern shows
        // the box carries the same reason as the log.
        const QString geloggt =
            QStringLiteral("%1 %2 failed: %3").arg(import ? "Importing" : "Opening", pfad(datei), details);
        QVERIFY2(QRegularExpression(grund).match(geloggt).hasMatch(), qPrintable(details));
    }

    void importFragtZuSpeichern()
    {
        // The writer fails, so the save started by Yes cannot succeed.
        Editordokument &d = geaendert(true);
        m_h->fakes.messages.answer(true);
        m_h->fakes.files.choose(pfad("x.wlq"));
        d.cmdImport_Click();
        // The last dialog was the save dialog: the failed save stopped the import before its own
        // dialog opened.
        QCOMPARE(m_h->fakes.files.fileRequests.last().title, QStringLiteral("wlq-Datei speichern"));
        QCOMPARE(d.tabelle().count(), 2); // the failed save stops the import
        QCOMPARE(d.fensterTitel(), kTitel);
    }

    void exportieren()
    {
        Editordokument &d = doc();
        m_h->fakes.files.choose(pfad("leer.txt"));
        // Export runs on an empty document when called directly and writes an empty file.
        d.cmdExport_Click();
        const FileDialogOptions options = m_h->fakes.files.fileRequests.last();
        QCOMPARE(options.title, QStringLiteral("txt-Datei exportieren"));
        QCOMPARE(options.filter, QStringLiteral("*.txt|*.txt|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml"));
        QVERIFY(options.confirmOverwrite);
        QVERIFY(QFile::exists(pfad("leer.txt")));
        QCOMPARE(lesen(pfad("leer.txt")).size(), 0);

        d.datensatzSpeichern({" a", "", "", "b ", "", ""});
        m_h->fakes.files.choose(pfad("eins.txt"));
        d.cmdExport_Click();
        // Export keeps leading and trailing spaces and writes each record as six CRLF lines.
        QCOMPARE(lesen(pfad("eins.txt")), QByteArray(" a\r\n\r\n\r\nb \r\n\r\n\r\n"));
        // Exporting saves nothing: the flag stays set and the title names no file.
        QVERIFY(d.blnGeaendert());
        QCOMPARE(d.fensterTitel(), kTitel);

        // Export, then import of the same file.
        QVERIFY(QFile::rename(pfad("eins.txt"), pfad("eins.vok")));
        // The document still holds unsaved records, so Import asks first and No drops them.
        m_h->fakes.messages.answer(false);
        m_h->fakes.files.choose(pfad("eins.vok"));
        d.cmdImport_Click();
        QCOMPARE(d.tabelle().records(), (QVector<Datensatz>{{" a", "", "", "b ", "", ""}}));
    }

    // A line break cannot go into a text file as it is; the teacher hears once
    // how many fields were written with a space in its place.
    void exportMitZeilenumbruechen_data()
    {
        QTest::addColumn<QString>("endung");
        QTest::addColumn<QStringList>("meldungen");
        // The first record has line breaks in two fields, the first and sixth, so the text export
        // reports 2.
        QTest::newRow("text") << "txt"
                              << QStringList{"In 2 Feldern wurde jeder Zeilenumbruch als Leerzeichen exportiert."};
        // These formats hold line breaks.
        QTest::newRow("csv") << "csv" << QStringList{};
        QTest::newRow("kvtml") << "kvtml" << QStringList{};
    }
    void exportMitZeilenumbruechen()
    {
        QFETCH(QString, endung);
        Editordokument &d = doc();
        // The sixth field holds two line breaks yet counts as one field in the message.
        d.datensatzSpeichern({"a\r\nb", "", "", "c", "", "d\r\ne\r\nf"});
        d.datensatzSpeichern({"g", "", "", "h", "", ""});
        const QString datei = pfad(QStringLiteral("umbruch.") + endung);
        m_h->fakes.files.choose(datei);
        d.cmdExport_Click();
        QTEST(m_h->fakes.messages.texts(), "meldungen");
        // Every message shown must be titled "Hinweis"; with csv or kvtml the list is empty and
        // nothing is checked.
        for (const FakeMessageService::Call &call : m_h->fakes.messages.calls)
            QCOMPARE(call.title, QStringLiteral("Hinweis"));
        QVERIFY(QFile::exists(datei));
    }

    void exportFehlschlag()
    {
        Editordokument &d = geaendert();
        // The chosen path is a folder, so the export cannot open it for writing and shows its
        // error.
        m_h->fakes.files.choose(m_h->dir.path()); // a folder cannot be written as a file
        d.cmdExport_Click();
        QCOMPARE(m_h->fakes.messages.texts(), QStringList{"Die Datei kann leider nicht exportiert werden."});
        // A record with α cannot be exported either: a second error appears and no file is
        // created.
        d.datensatzSpeichern({"α", "", "", "b", "", ""});
        m_h->fakes.files.choose(pfad("x.txt"));
        d.cmdExport_Click();
        QCOMPARE(m_h->fakes.messages.texts().size(), 2);
        QVERIFY(!QFile::exists(pfad("x.txt")));
        QVERIFY(d.blnGeaendert());
    }

    void drucken()
    {
        Editordokument &d = doc();
        d.cmdDrucken_Click(); // empty list: no printer dialog
        // With no records Print opens no printer dialog at all.
        QCOMPARE(m_h->fakes.files.printerRequests, 0);

        d.datensatzSpeichern({"a", "", "", "b", "", ""});
        d.lstFragen_Click(0);
        // With nullptr scripted, the printer is requested once and no output is checked; the
        // record commands go off afterwards.
        m_h->fakes.files.printTo(nullptr);
        d.cmdDrucken_Click();
        QCOMPARE(m_h->fakes.files.printerRequests, 1);
        QVERIFY(!d.datensatzBefehleAktiv());

        PrintLog log;
        // With a PrintLog as target the printed lines are recorded and the job must be finished.
        m_h->fakes.files.printTo(&log);
        d.cmdDrucken_Click();
        QVERIFY(log.finished);
        QCOMPARE(log.lines(), QStringList{"a - b"}); // no file: empty head line
        // The first printed item is expected at y 30.0.
        QCOMPARE(log.items.first().y, 30.0);
    }

    // "Ja" to the save question means keep the records: a cancelled save
    // dialog stops Open and Import as it stops New and Exit.
    void jaUndAbgebrochenStoppt_data()
    {
        QTest::addColumn<Befehl>("befehl");
        // Each row runs one command through a member pointer on the same changed document.
        QTest::newRow("Öffnen") << Befehl(&Editordokument::cmdOeffnen_Click);
        QTest::newRow("Import") << Befehl(&Editordokument::cmdImport_Click);
    }
    void jaUndAbgebrochenStoppt()
    {
        QFETCH(Befehl, befehl);
        Editordokument &d = geaendert();
        m_h->fakes.messages.answer(true);
        // Yes starts a save whose dialog is cancelled, and that stops the command before its own
        // dialog.
        m_h->fakes.files.cancel();
        (d.*befehl)();
        // One file request shows only the save dialog ever opened.
        QCOMPARE(m_h->fakes.files.fileRequests.size(), 1);
        QCOMPARE(d.tabelle().count(), 2);
        QVERIFY(d.blnGeaendert());
        QCOMPARE(d.fensterTitel(), kTitel);
    }

    // A document without a file has no name to propose: Return in the save
    // dialog must not write the new table over the last exercise file. The
    // folder stays where the teacher last was.
    void ohneDateiKeinNameVorgeschlagen_data()
    {
        QTest::addColumn<Befehl>("ohneDatei");
        QTest::addColumn<QString>("importiert"); // the file Import reads, or none
        QTest::addColumn<bool>("beenden"); // Save, or Exit answered Yes, Yes
        // Each row first leaves the document without a file, through New or through Import, then
        // reaches the save dialog through Save or through Exit.
        QTest::newRow("neue Datei, dann Speichern") << Befehl(&Editordokument::cmdNeu_Click) << "" << false;
        QTest::newRow("neue Datei, dann Beenden") << Befehl(&Editordokument::cmdNeu_Click) << "" << true;
        QTest::newRow("Import, dann Speichern") << Befehl(&Editordokument::cmdImport_Click) << "sieben.vok" << false;
        QTest::newRow("Import, dann Beenden") << Befehl(&Editordokument::cmdImport_Click) << "sieben.vok" << true;
    }
    void ohneDateiKeinNameVorgeschlagen()
    {
        QFETCH(Befehl, ohneDatei);
        QFETCH(QString, importiert);
        QFETCH(bool, beenden);
        QVERIFY(QDir(m_h->dir.path()).mkdir(QStringLiteral("klasse")));
        const QString ordner = pfad(QStringLiteral("klasse"));
        // These bytes must still be in alt.wlq at the end, proving no save went over it.
        const QByteArray alt = "Ibvt\r\n\r\n\r\nipvtf\r\n\r\n\r\n";
        QVERIFY(schreiben(ordner + QStringLiteral("/alt.wlq"), alt));
        // An empty .vok imports as zero records, so the document afterwards has no file but is
        // changed.
        QVERIFY(schreiben(ordner + QStringLiteral("/sieben.vok"), QByteArray()));
        Editordokument &d = doc();
        // Opening from klasse moves the folder the next dialog starts in.
        m_h->fakes.files.choose(ordner + QStringLiteral("/alt.wlq"));
        d.cmdOeffnen_Click();
        d.datensatzSpeichern({"Baum", "", "", "tree", "", ""});
        // The unsaved change is let go: New and Import ask first.
        m_h->fakes.messages.answer(false);
        // Only Import opens a dialog here; New takes no file.
        if (!importiert.isEmpty())
            m_h->fakes.files.choose(ordner + QLatin1Char('/') + importiert);
        (d.*ohneDatei)();
        QVERIFY(d.strDateiPfad().isEmpty());
        // The save dialog that follows is cancelled, so whatever it proposes is never written.
        m_h->fakes.files.cancel();
        if (beenden) {
            // Yes to Exit and Yes to saving lead to the same save dialog that Save opens.
            m_h->fakes.messages.answer(true);
            m_h->fakes.messages.answer(true);
            (void)d.cmdBeenden_Click();
        } else {
            d.cmdSpeichern_Click();
        }
        // The last dialog is the save dialog: it proposes no name and starts in klasse.
        const FileDialogOptions &options = m_h->fakes.files.fileRequests.last();
        QCOMPARE(options.title, QStringLiteral("wlq-Datei speichern"));
        QCOMPARE(options.fileName, QString());
        QCOMPARE(options.folder, ordner);
        QCOMPARE(lesen(ordner + QStringLiteral("/alt.wlq")), alt);
    }

    // The one dialog keeps its folder, and a name carried over takes the
    // extension of the dialog it is proposed in: one Return never writes an
    // exercise file over a text file or the other way round.
    void dialogSchlaegtNurEigenenTypVor_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Befehl>("zuerst");
        QTest::addColumn<Befehl>("dann");
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<QString>("titel");
        // The first command picks a file in klasse; the second command's dialog must start there
        // and propose only a name of its own type.
        QTest::newRow("Import, dann Speichern") << "sieben.vok" << Befehl(&Editordokument::cmdImport_Click)
                                                << Befehl(&Editordokument::cmdSpeichern_Click) << ""
                                                << "wlq-Datei speichern";
        // After opening druck.wlq, Export proposes druck.txt in klasse: the base name stays and
        // the extension becomes the export's.
        QTest::newRow("Öffnen, dann Export") << "druck.wlq" << Befehl(&Editordokument::cmdOeffnen_Click)
                                             << Befehl(&Editordokument::cmdExport_Click) << "druck.txt"
                                             << "txt-Datei exportieren";
        // Import proposes no name after an Open, so an exercise file name is never offered for a
        // text file.
        QTest::newRow("Öffnen, dann Import") << "druck.wlq" << Befehl(&Editordokument::cmdOeffnen_Click)
                                             << Befehl(&Editordokument::cmdImport_Click) << ""
                                             << "txt-Datei öffnen";
        QTest::newRow("Import, dann Öffnen") << "sieben.vok" << Befehl(&Editordokument::cmdImport_Click)
                                             << Befehl(&Editordokument::cmdOeffnen_Click) << ""
                                             << "wlq-Datei öffnen";
    }
    void dialogSchlaegtNurEigenenTypVor()
    {
        QFETCH(QString, datei);
        QFETCH(Befehl, zuerst);
        QFETCH(Befehl, dann);
        QFETCH(QString, vorschlag);
        QVERIFY(QDir(m_h->dir.path()).mkdir(QStringLiteral("klasse")));
        const QString ordner = pfad(QStringLiteral("klasse"));
        QVERIFY(schreiben(ordner + QLatin1Char('/') + datei, QByteArray()));
        Editordokument &d = doc();
        m_h->fakes.files.choose(ordner + QLatin1Char('/') + datei);
        (d.*zuerst)();
        // The first command's dialog starts in the harness folder, before any file was chosen.
        QCOMPARE(m_h->fakes.files.fileRequests.last().folder, m_h->dir.path());
        // After the import the document is unsaved: Open and Import ask first.
        if (d.blnGeaendert() && dann != Befehl(&Editordokument::cmdSpeichern_Click))
            m_h->fakes.messages.answer(false);
        // The second dialog is cancelled; only its options are checked.
        m_h->fakes.files.cancel();
        (d.*dann)();
        const FileDialogOptions &options = m_h->fakes.files.fileRequests.last();
        QTEST(options.title, "titel");
        QCOMPARE(options.folder, ordner);
        // An empty proposal is compared as empty; otherwise the full path inside klasse is
        // expected.
        QCOMPARE(options.fileName, vorschlag.isEmpty() ? vorschlag : ordner + QLatin1Char('/') + vorschlag);
    }
};

// Runs the tests under a QCoreApplication without GUI; the .moc include below is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestEditordokument)
#include "test_editordokument.moc"
