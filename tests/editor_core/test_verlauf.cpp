/*
 * Checks undo and redo of the record table in a real Editordokument built by the harness, with
 * file dialogs and message boxes answered by fakes. Before each test, init writes a.wlq with three
 * records and b.vok with two, and cleanup drops the harness, so no test sees another's files or
 * queued answers. spielen replays a short step script and then befehle compares the rows, the
 * changed mark, both titles and the undo and redo menu texts against one table row. A fake answer
 * must be queued before the command that asks its question.
 */
#include "austausch.h"
#include "dateien.h"
#include "editordokument.h"
#include "editorharness.h"
#include "textaustausch.h"
#include "uebungsdatei.h"

#include <QTest>

#include <memory>

// Undo and redo of every change to the record table, against the table, the
// file the document belongs to and the changed mark.

namespace {

// Only the first field (term) and fourth field (translation) are set, which is how the expected
// rows "Haus - house" are written.
Datensatz satz(const QString &begriff, const QString &uebersetzung)
{
    return {begriff, "", "", uebersetzung, "", ""};
}

// Cancels every import dialog it is asked to show.
class AbbrechenderWaehler : public ImportWaehler
{
public:
    // The offer is ignored and every call cancels; the counter lets a test prove the dialog was
    // really reached rather than skipped.
    std::optional<Importwahl> waehlen(const Importangebot &, const Importwahl &) override
    {
        ++gefragt;
        return std::nullopt;
    }
    int gefragt = 0;
};

} // namespace

class TestVerlauf : public QObject
{
    Q_OBJECT
private:
    // Expected titles are this text alone, or this text, " - " and the titel column.
    const QString kTitel = QStringLiteral("KALDO-Wortello (Eingabemodul)");
    // Rebuilt in init for every test and row, so fakes, temp files and the document start fresh
    // each time.
    std::unique_ptr<EditorHarness<Editordokument>> m_h;

    QString pfad(const QString &name) const { return m_h->pfad(name); }

    // Runs the steps on a fresh document:
    //   "oeffnen"   open a.wlq (Haus, Baum, Auto)
    //   "+W"        save the new record W - w
    //   "=I W"      update record I to W - w
    //   "-I"        delete record I (answering Yes)
    //   "neu", "import"  New, Import of b.vok (Tisch, Stuhl); a save question is answered No
    //   "speichern" save to the document's file, or to c.wlq
    //   "u", "r"    undo, redo
    Editordokument &spielen(const QStringList &schritte)
    {
        Editordokument &d = m_h->bauen();
        for (const QString &s : schritte) {
            if (s == QLatin1String("oeffnen")) {
                // The answer is queued before the command because Open asks its save question
                // inside cmdOeffnen_Click; No discards the changes.
                if (d.blnGeaendert())
                    m_h->fakes.messages.answer(false);
                m_h->fakes.files.choose(pfad("a.wlq"));
                d.cmdOeffnen_Click();
            } else if (s.startsWith(u'+')) {
                // "+Tür" saves the record Tür - tür: the rest of the step is the term and its
                // lower case the translation.
                d.datensatzSpeichern(satz(s.mid(1), s.mid(1).toLower()));
            } else if (s.startsWith(u'=')) {
                const QString w = s.section(u' ', 1);
                // "=1 Ast" splits into index "1" and word "Ast", so Baum at row 1 becomes Ast -
                // ast, as in the "update, undo, redo" row.
                d.datensatzAktualisieren(s.mid(1).section(u' ', 0, 0).toInt(), satz(w, w.toLower()));
            } else if (s.startsWith(u'-')) {
                // The row is selected first and Yes queued before the delete, because the delete
                // asks for confirmation; "-0" removes Haus.
                d.lstFragen_Click(s.mid(1).toInt());
                m_h->fakes.messages.answer(true);
                d.cmdDatensatzLoeschen_Click();
            } else if (s == QLatin1String("neu") || s == QLatin1String("import")) {
                if (d.blnGeaendert())
                    m_h->fakes.messages.answer(false);
                if (s == QLatin1String("neu")) {
                    d.cmdNeu_Click();
                } else {
                    m_h->fakes.files.choose(pfad("b.vok"));
                    d.cmdImport_Click();
                }
            } else if (s == QLatin1String("speichern")) {
                // With a.wlq open no dialog comes and the open file is written; only a document
                // without a path is saved as c.wlq.
                if (d.strDateiPfad().isEmpty())
                    m_h->fakes.files.choose(pfad("c.wlq"));
                d.cmdSpeichern_Click();
            } else if (s == QLatin1String("u")) {
                d.rueckgaengig();
            } else if (s == QLatin1String("r")) {
                d.wiederherstellen();
            } else {
                // Aborts the whole run, so a mistyped step in a script cannot pass as a no-op.
                qFatal("unknown step %s", qPrintable(s));
            }
        }
        return d;
    }

    // A question now would fail the test: the fake has no answer for it.
    void ohneSpeicherfrage(Editordokument &d)
    {
        QVERIFY(!d.blnGeaendert());
        // Only one answer is queued, so the exit question must be the only question asked; a save
        // question would take that answer and the last message would not be the exit question.
        m_h->fakes.messages.answer(true);
        QVERIFY(d.cmdBeenden_Click());
        QCOMPARE(m_h->fakes.messages.calls.constLast().text,
                 QStringLiteral("Soll das Programm wirklich beendet werden?"));
    }

private slots:
    void init()
    {
        m_h = std::make_unique<EditorHarness<Editordokument>>();
        // a.wlq holds the encoded file format and b.vok the text export format, so Open and Import
        // each read their own format.
        QVERIFY(schreiben(pfad("a.wlq"),
                          DateiKodieren({satz("Haus", "house"), satz("Baum", "tree"), satz("Auto", "car")}).value()));
        QVERIFY(schreiben(pfad("b.vok"), textExportieren({satz("Tisch", "table"), satz("Stuhl", "chair")})->bytes));
    }
    void cleanup() { m_h.reset(); }

    void befehle_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("geaendert");
        // The window title after the document's name, empty for the bare title.
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("rueckgaengig");
        QTest::addColumn<QString>("wiederherstellen");

        const QStringList datei{"Haus - house", "Baum - tree", "Auto - car"};
        // With empty history both menu texts stay bare and the title has no document name.
        QTest::newRow("nothing to undo") << QStringList{"u", "r"} << QStringList{} << false << ""
                                         << "Rückgängig"
                                         << "Wiederherstellen";
        // Row 1 (Baum) comes back at index 1, not at the end, and the mark clears because the
        // table equals the file again.
        QTest::newRow("delete, undo: back at its place")
            << QStringList{"oeffnen", "-1", "u"} << datei << false << "a.wlq"
            << "Rückgängig"
            << "Wiederherstellen: Datensatz löschen";
        QTest::newRow("delete the last, undo") << QStringList{"oeffnen", "-2", "u"} << datei << false << "a.wlq"
                                               << "Rückgängig"
                                               << "Wiederherstellen: Datensatz löschen";
        QTest::newRow("delete, undo, redo")
            << QStringList{"oeffnen", "-0", "u", "r"} << QStringList{"Baum - tree", "Auto - car"} << true << "a.wlq"
            << "Rückgängig: Datensatz löschen"
            << "Wiederherstellen";
        QTest::newRow("new record, undo") << QStringList{"oeffnen", "+Tür", "u"} << datei << false << "a.wlq"
                                          << "Rückgängig"
                                          << "Wiederherstellen: Neuer Datensatz";
        QTest::newRow("update, undo, redo") << QStringList{"oeffnen", "=1 Ast", "u", "r"}
                                            << QStringList{"Haus - house", "Ast - ast", "Auto - car"} << true << "a.wlq"
                                            << "Rückgängig: Datensatz bearbeiten"
                                            << "Wiederherstellen";
        QTest::newRow("three changes undone: saved state")
            << QStringList{"oeffnen", "+Tür", "=0 Dach", "-2", "u", "u", "u"} << datei << false << "a.wlq"
            << "Rückgängig"
            << "Wiederherstellen: Neuer Datensatz";
        // After the save the file holds Tür, so undoing the new record gives the old rows but a
        // table that differs from disk.
        QTest::newRow("undone past the save: changed")
            << QStringList{"oeffnen", "+Tür", "speichern", "u"} << datei << true << "a.wlq"
            << "Rückgängig"
            << "Wiederherstellen: Neuer Datensatz";
        QTest::newRow("redone to the save: unchanged")
            << QStringList{"oeffnen", "+Tür", "speichern", "u", "r"}
            << QStringList{"Haus - house", "Baum - tree", "Auto - car", "Tür - tür"} << false << "a.wlq"
            << "Rückgängig: Neuer Datensatz"
            << "Wiederherstellen";
        // The new record clears the redo of the delete, so the final "r" does nothing and Haus
        // stays.
        QTest::newRow("a change after undo drops the redo")
            << QStringList{"oeffnen", "-0", "u", "+Tür", "r"}
            << QStringList{"Haus - house", "Baum - tree", "Auto - car", "Tür - tür"} << true << "a.wlq"
            << "Rückgängig: Neuer Datensatz"
            << "Wiederherstellen";
        QTest::newRow("import, undo: the file again")
            << QStringList{"oeffnen", "import", "u"} << datei << false << "a.wlq"
            << "Rückgängig"
            << "Wiederherstellen: Import";
        // Redoing the import detaches the document from a.wlq; the title names no file, so
        // strDateiTitel must be empty.
        QTest::newRow("import, undo, redo")
            << QStringList{"oeffnen", "import", "u", "r"} << QStringList{"Tisch - table", "Stuhl - chair"} << true
            << "Datei wurde noch nicht gespeichert"
            << "Rückgängig: Import"
            << "Wiederherstellen";
        QTest::newRow("changes, import, undo: the changes again")
            << QStringList{"oeffnen", "-0", "import", "u"} << QStringList{"Baum - tree", "Auto - car"} << true
            << "a.wlq"
            << "Rückgängig: Datensatz löschen"
            << "Wiederherstellen: Import";
        // New counts as an undoable command, and the mark is false because a.wlq had no unsaved
        // changes.
        QTest::newRow("new keeps the mark of a saved file") << QStringList{"oeffnen", "neu"} << QStringList{} << false
                                                            << "Neue leere Datei - bereit für die Dateneingabe"
                                                            << "Rückgängig: Neue Datei"
                                                            << "Wiederherstellen";
        QTest::newRow("new keeps the mark of discarded changes")
            << QStringList{"oeffnen", "+Tür", "neu"} << QStringList{} << true
            << "Neue leere Datei - bereit für die Dateneingabe"
            << "Rückgängig: Neue Datei"
            << "Wiederherstellen";
        QTest::newRow("new, undo: the file again") << QStringList{"oeffnen", "neu", "u"} << datei << false << "a.wlq"
                                                   << "Rückgängig"
                                                   << "Wiederherstellen: Neue Datei";
        QTest::newRow("new after changes, undo twice")
            << QStringList{"oeffnen", "+Tür", "neu", "u", "u"} << datei << false << "a.wlq"
            << "Rückgängig"
            << "Wiederherstellen: Neuer Datensatz";
        // The save after the import has no path and goes to c.wlq; undoing the import returns to
        // a.wlq, now changed.
        QTest::newRow("saved under a name after import, import undone")
            << QStringList{"oeffnen", "import", "speichern", "u"} << datei << true << "a.wlq"
            << "Rückgängig"
            << "Wiederherstellen: Import";
        // Redo returns to the c.wlq state just saved, so the mark is clear and the title names
        // c.wlq.
        QTest::newRow("... and redone: the saved file")
            << QStringList{"oeffnen", "import", "speichern", "u", "r"} << QStringList{"Tisch - table", "Stuhl - chair"}
            << false << "c.wlq"
            << "Rückgängig: Import"
            << "Wiederherstellen";
        // Open discards Tür and leaves nothing to undo, so the final "u" changes nothing.
        QTest::newRow("open starts a new history") << QStringList{"+Tür", "oeffnen", "u"} << datei << true << "a.wlq"
                                                   << "Rückgängig"
                                                   << "Wiederherstellen";
    }

    void befehle()
    {
        QFETCH(QStringList, schritte);
        Editordokument &d = spielen(schritte);
        QTEST(d.lstFragen()->zeilen(), "zeilen");
        QTEST(d.blnGeaendert(), "geaendert");
        QFETCH(QString, titel);
        // An empty column means the bare title, as in "nothing to undo".
        QCOMPARE(d.fensterTitel(), titel.isEmpty() ? kTitel : kTitel + " - " + titel);
        // Only titles naming a .wlq file are expected from strDateiTitel; "Neue leere Datei …" and
        // the import title expect an empty string.
        QCOMPARE(d.strDateiTitel(), titel.endsWith(".wlq") ? titel : QString());
        QTEST(d.rueckgaengigText(), "rueckgaengig");
        QTEST(d.wiederherstellenText(), "wiederherstellen");
        // The list always shows the table, with its count, and no row selected.
        QCOMPARE(d.lblAnzahl(), anzahlText(d.tabelle().count()));
        QCOMPARE(d.auswahl(), -1);
    }

    // Undo back to the saved state: leaving asks nothing but the exit question,
    // and the table is what the file holds.
    void zurueckOhneFrage()
    {
        // Three undos take back the last three commands (Dach, Tür, the delete), and the encoded
        // table is compared byte for byte with a.wlq.
        Editordokument &d = spielen({"oeffnen", "-1", "+Tür", "=0 Dach", "u", "u", "u"});
        QCOMPARE(DateiKodieren(d.tabelle().records()).value(), lesen(pfad("a.wlq")));
        ohneSpeicherfrage(d);
    }

    // Import and New keep the table they replaced, not a copy of it, and
    // Undo hands back that very table.
    void tabelleGeteilt()
    {
        Editordokument &d = spielen({"oeffnen"});
        // The pointer, not the contents, is kept: after Import, New and two undos the same storage
        // must come back, not an equal copy.
        const Datensatz *vorher = d.tabelle().records().constData();
        m_h->fakes.files.choose(pfad("b.vok"));
        d.cmdImport_Click();
        // Needed because the import left the document changed, so New asks its save question.
        m_h->fakes.messages.answer(false);
        d.cmdNeu_Click();
        d.rueckgaengig();
        d.rueckgaengig();
        QCOMPARE(d.tabelle().records().constData(), vorher);
    }

    // Cancelling the import dialog is no change: nothing to undo, the file
    // and its mark as they were.
    void importAbgebrochen()
    {
        QVERIFY(schreiben(pfad("d.csv"), "Haus;house\r\n"));
        // The delete and its undo leave a redo entry that the cancelled import must not clear.
        Editordokument &d = spielen({"oeffnen", "-0", "u"});
        AbbrechenderWaehler waehler;
        d.setImportWaehler(&waehler);
        m_h->fakes.files.choose(pfad("d.csv"));
        d.cmdImport_Click();
        QCOMPARE(waehler.gefragt, 1);
        QCOMPARE(d.rueckgaengigText(), QStringLiteral("Rückgängig"));
        QCOMPARE(d.wiederherstellenText(), QStringLiteral("Wiederherstellen: Datensatz löschen"));
        QCOMPARE(d.strDateiTitel(), QStringLiteral("a.wlq"));
        QCOMPARE(d.lstFragen()->count(), 3);
        ohneSpeicherfrage(d);
    }

    // A cancelled file dialog and a refused file still empty the document,
    // keeping the mark; Undo brings the records back.
    void importOhneDaten_data()
    {
        QTest::addColumn<bool>("abgebrochen");
        QTest::newRow("dialog cancelled") << true;
        QTest::newRow("file refused") << false;
    }
    void importOhneDaten()
    {
        QFETCH(bool, abgebrochen);
        // An incomplete file that the import refuses; both rows expect the table emptied, the mark
        // unchanged and Undo to restore a.wlq.
        QVERIFY(schreiben(pfad("e.kvtml"), "<kvtml"));
        Editordokument &d = spielen({"oeffnen"});
        if (abgebrochen) {
            m_h->fakes.files.cancel();
        } else {
            m_h->fakes.files.choose(pfad("e.kvtml"));
        }
        d.cmdImport_Click();
        QCOMPARE(d.lstFragen()->count(), 0);
        QVERIFY(!d.blnGeaendert());
        d.rueckgaengig();
        QCOMPARE(d.lstFragen()->count(), 3);
        QCOMPARE(d.strDateiTitel(), QStringLiteral("a.wlq"));
        ohneSpeicherfrage(d);
    }

    // The history is bounded: the oldest commands go, and with them the way
    // back to the saved state.
    void grenze()
    {
        Editordokument &d = spielen({"oeffnen"});
        // 150 new records are saved, each one an undoable step.
        for (int i = 0; i < 150; ++i)
            d.datensatzSpeichern(satz(QString::number(i), "x"));
        int schritte = 0;
        // Undo until the history runs out; the steps dropped past the limit cannot come back.
        while (d.kannRueckgaengig()) {
            d.rueckgaengig();
            ++schritte;
        }
        QCOMPARE(schritte, d.verlauf().undoLimit());
        // The rows left are the three from the file plus the 150 new ones minus those undone, so
        // the oldest new records stay.
        QCOMPARE(d.lstFragen()->count(), 3 + 150 - schritte);
        // The step back to the saved file was dropped with the oldest commands, so the document
        // stays changed.
        QVERIFY(d.blnGeaendert());
    }
};

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestVerlauf)
#include "test_verlauf.moc"
