/*
 * Drives protocol evaluation and the find bar in the main window. The window is seeded with four
 * records and protocol files are written to the harness folder. setWahl replaces the file choice
 * with a lambda, so menu triggers read those files without a dialog. The evaluation window shows
 * counts and names per record and preselects records that needed a solution; taking them over asks
 * about saving and then replaces the document's list. Progress and message boxes go to fakes that
 * record calls and can be told to cancel or answer. Two slots use the real file dialog and the
 * accessibility table interface instead.
 */
#include "editordokument.h"
#include "editorharness.h"
#include "frmprotokolle.h"
#include "frmstart.h"
#include "protokollbefehl.h"
#include "suchleiste.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Two protocols as the quiz saves them, Windows-1252, and one other file.
const QByteArray kAnna = "Anna 7b\r\n\r\nDatum: 03.03.2026\r\nÜbungszeit: 05:00\r\n\r\nVokabelanzahl: 4\r\n"
                         "Abfragen: 9\r\n\r\nFehler: 2\r\n\r\nNicht \xFC"
                         "bersetzte Vokabeln\r\n2 x caf\xE9 - Caf\xE9\r\n"
                         "1 x tree - Baum\r\n\r\nVokabeln mit Tippfehlern\r\n3 x house - Haus\r\n\r\n";
const QByteArray kBen = "Ben 7b\r\n\r\nNicht \xFC"
                        "bersetzte Vokabeln\r\n1 x Baum - tree\r\n1 x Baum - tree?\r\n\r\n"
                        "Vokabeln mit Tippfehlern\r\n\r\n";

} // namespace

// The protocol evaluation window and the find bar, driven by keys.
class TestProtokollfenster : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<EditorHarness<frmStart>> m_h;

    // Stores four records before showing the window, so the protocols match house, café, tree and
    // bank. The wait result is discarded, so a slot goes on even if the window never becomes
    // active.
    frmStart &start()
    {
        frmStart &w = m_h->bauen();
        for (const Datensatz &record : QVector<Datensatz>{{"house", "", "", "Haus", "", ""},
                                                          {"café", "", "", "Café", "", ""},
                                                          {"tree", "", "", "Baum", "", ""},
                                                          {"bank", "", "", "Bank", "", ""}})
            w.dokument().datensatzSpeichern(record);
        w.show();
        w.activateWindow();
        (void)QTest::qWaitFor([&w] { return w.isActiveWindow(); });
        return w;
    }

    // Writes a fixture under the harness folder and returns its path. A failed write ends the
    // whole run through qFatal.
    QString datei(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_h->pfad(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("fixture: cannot write %s", qPrintable(name));
        return file.fileName();
    }

    // Alt+D, then P: the menu item by its keys.
    static void menuePerTasten(frmStart &w)
    {
        // Waits until the Datei popup exists, so that P is sent to the menu and not to the window.
        QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
    }

    // Reads one column as display strings in the model's row order, which follows any sort applied
    // through the view.
    static QStringList spalte(QTableView *table, int column)
    {
        QStringList values;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            values.append(table->model()->index(row, column).data().toString());
        return values;
    }

private slots:
    void init() { m_h = std::make_unique<EditorHarness<frmStart>>(); }
    void cleanup() { m_h.reset(); }

    void auswertenUndUebernehmen()
    {
        frmStart &w = start();
        // The item is enabled because records exist; the end of abbrechenUndOhneUebung checks the
        // reverse.
        QVERIFY(w.mnuProtokolle->isEnabled());
        const QStringList pfade{datei("anna.txt", kAnna), datei("ben.txt", kBen),
                                datei("liste.txt", "house\r\nHaus\r\n")};
        QString ordner;
        // Stands in for the file dialog: it records the start folder it is given and returns the
        // three paths.
        w.protokolle->setWahl([&](QWidget *, const QString &start) {
            ordner = start;
            return pfade;
        });
        menuePerTasten(w);
        QCOMPARE(ordner, m_h->dir.path());
        frmProtokolle *f = w.protokolle->auswertung();
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->windowTitle(), QStringLiteral("Protokolle auswerten"));
        QCOMPARE(f->lblGelesen->text(), QStringLiteral("2 Protokolle gelesen"));
        // The plain word list is skipped as no protocol, so only two are counted.
        QCOMPARE(f->lstUebersprungen->item(0)->text(), QStringLiteral("liste.txt: kein Übungsprotokoll"));
        QCOMPARE(f->lstFremd->count(), 1);
        QCOMPARE(f->lstFremd->item(0)->text(), QStringLiteral("ben.txt, Zeile 5: 1 x Baum - tree?"));
        QTableView *t = f->tblAuswertung;
        // tree - Baum appears in both protocols, Ben's in reverse order. So its row shows 2 in
        // column 2 and names both students. café appears only in Anna's, so it shows 1, and house
        // shows its 3 typos in column 5. Records 1 and 2, the ones not translated, are
        // preselected.
        QCOMPARE(spalte(t, 1), (QStringList{"house - Haus", "café - Café", "tree - Baum", "bank - Bank"}));
        QCOMPARE(spalte(t, 2), (QStringList{"0", "1", "2", "0"}));
        QCOMPARE(spalte(t, 5), (QStringList{"3", "0", "0", "0"}));
        QCOMPARE(spalte(t, 6), (QStringList{"Anna 7b", "Anna 7b", "Anna 7b, Ben 7b", ""}));
        // What any protocol needed a solution for is chosen from the start.
        QCOMPARE(f->ausgewaehlt(), (QVector<int>{1, 2}));
        QCOMPARE(QApplication::focusWidget(), t);

        // Sorted by keys, most needed first; the choice stays.
        QTest::keyClick(t, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f->cmbSortierung);
        // Down moves the sort choice on, putting the sort indicator on column 2. The selection
        // still reads {1, 2}, so ausgewaehlt gives record numbers and not view rows.
        QTest::keyClick(f->cmbSortierung, Qt::Key_Down);
        QCOMPARE(spalte(t, 0).first(), QStringLiteral("3"));
        QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), 2);
        QCOMPARE(f->ausgewaehlt(), (QVector<int>{1, 2}));
        QTest::keyClick(f->cmbSortierung, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t);

        // Keys alone: the two rows at the top, then on to the button.
        QTest::keyClick(t, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(t, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f->ausgewaehlt(), (QVector<int>{1, 2}));
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(f->ausgewaehlt().size(), 1);
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f->ausgewaehlt(), (QVector<int>{0, 1, 2, 3}));
        QTest::keyClick(t, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(t, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f->ausgewaehlt(), (QVector<int>{1, 2}));
        // Tabs on until the take-over button has focus, at most ten presses, so the loop ends even
        // if the button is never reached.
        for (int i = 0; i < 10 && QApplication::focusWidget() != f->cmdUebernehmen; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->cmdUebernehmen);

        // The records typed in are not saved: the question comes first.
        m_h->fakes.messages.answer(false);
        QTest::keyClick(f->cmdUebernehmen, Qt::Key_Space);
        QCOMPARE(m_h->fakes.messages.calls.last().text, QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        // Taking over closes the evaluation window, so auswertung() becomes null.
        QVERIFY(QTest::qWaitFor([&w] { return !w.protokolle->auswertung(); }));
        QCOMPARE(w.dokument().lstFragen()->zeilen(), (QStringList{"café - Café", "tree - Baum"}));
        QCOMPARE(w.windowTitle(), Editordokument::kTitel + QStringLiteral(" - Datei wurde noch nicht gespeichert"));
    }

    // "Abbrechen" in the progress before the first, a middle or the last
    // protocol: no window, the document untouched.
    void auswertungAbgebrochen_data()
    {
        QTest::addColumn<int>("abbrechenBei");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }
    void auswertungAbgebrochen()
    {
        // The fake progress cancels at the given step. For example, cancelAt(1) leaves "Protokoll
        // 2 von 3" as the last text. The total is 3 because the non-protocol file counts as well.
        QFETCH(int, abbrechenBei);
        frmStart &w = start();
        const QStringList pfade{datei("anna.txt", kAnna), datei("ben.txt", kBen),
                                datei("liste.txt", "house\r\nHaus\r\n")};
        w.protokolle->setWahl([&](QWidget *, const QString &) { return pfade; });
        const QStringList zeilen = w.dokument().lstFragen()->zeilen();
        m_h->fakes.progress.cancelAt(abbrechenBei);
        w.mnuProtokolle->trigger();
        QVERIFY(!w.protokolle->auswertung());
        const FakeProgressService::Run &lauf = m_h->fakes.progress.runs.constLast();
        QCOMPARE(lauf.title, QStringLiteral("Protokolle auswerten"));
        QCOMPARE(lauf.total, 3);
        QCOMPARE(lauf.texts.constLast(), QStringLiteral("Protokoll %1 von 3").arg(abbrechenBei + 1));
        QVERIFY(lauf.ended);
        QCOMPARE(w.dokument().lstFragen()->zeilen(), zeilen);
        // A cancelled run neither reports anything nor asks a question.
        QVERIFY(m_h->fakes.messages.calls.isEmpty());
    }

    void abbrechenUndOhneUebung()
    {
        frmStart &w = start();
        // An empty file choice ends the command after one call, and no window opens.
        int gefragt = 0;
        w.protokolle->setWahl([&](QWidget *, const QString &) {
            ++gefragt;
            return QStringList{};
        });
        w.mnuProtokolle->trigger();
        QCOMPARE(gefragt, 1);
        QVERIFY(!w.protokolle->auswertung());

        // Esc closes the window and changes nothing.
        w.protokolle->setWahl([&](QWidget *, const QString &) { return QStringList{datei("anna.txt", kAnna)}; });
        w.mnuProtokolle->trigger();
        QPointer<frmProtokolle> f = w.protokolle->auswertung();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // Escape on the table closes the window. The QPointer turns null once it is deleted, which
        // the wait observes.
        QTest::keyClick(f->tblAuswertung, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&f] { return f.isNull(); }));
        QCOMPARE(w.dokument().tabelle().count(), 4);

        // Without records there is nothing to read protocols against.
        m_h->fakes.messages.answer(false);
        // The no answered beforehand lets the new, empty document start without saving, which
        // leaves nothing to evaluate.
        w.cmdNeu->click();
        QVERIFY(!w.mnuProtokolle->isEnabled());
    }

    void echteDateiauswahl()
    {
        // The real dialog, answered by keys from a timer as a teacher
        // would: two files of the class folder at once.
        QTemporaryDir ordner;
        // Three empty files give the dialog something to choose from. Each is closed when its
        // QFile leaves scope.
        for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
            QFile file(ordner.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QString titel;
        QTimer antwort;
        // Polls every 20 ms, since the dialog opens inside the modal loop of dateienWaehlen. The
        // field is found by its object name, which exists only in Qt's widget-based dialog. The
        // timer stops itself before typing, so it answers once.
        connect(&antwort, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return;
            antwort.stop();
            titel = dialog->windowTitle();
            // Two quoted names in the field choose both files. The result is sorted first, so the
            // check does not depend on the dialog's order.
            name->setText(QStringLiteral("\"a.txt\" \"c.txt\""));
            QTest::keyClick(name, Qt::Key_Return);
        });
        antwort.start(20);
        QStringList gewaehlt = Protokollbefehl::dateienWaehlen(nullptr, ordner.path());
        gewaehlt.sort();
        QCOMPARE(titel, QStringLiteral("Protokolle auswerten"));
        QCOMPARE(gewaehlt,
                 (QStringList{ordner.filePath(QStringLiteral("a.txt")), ordner.filePath(QStringLiteral("c.txt"))}));

        // Escape cancels: nothing chosen.
        QTimer abbruch;
        // Escapes whatever modal widget is up, so cancelling needs none of the dialog's fields.
        connect(&abbruch, &QTimer::timeout, this, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                abbruch.stop();
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        abbruch.start(20);
        QVERIFY(Protokollbefehl::dateienWaehlen(nullptr, ordner.path()).isEmpty());
    }

    void tabelleFuerScreenreader()
    {
        // Updates go to the accessibility layer as to a screen reader:
        // sorting, selecting and closing must not leave it a dead cell.
        QAccessible::setActive(true);
        // Active with a screen reader's bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON
        // on xcb); offscreen the interfaces are walked in the process alone.
        qInfo("accessibility bridge active: %d", int(QAccessible::isActive()));
        frmStart &w = start();
        w.protokolle->setWahl([&](QWidget *, const QString &) { return QStringList{datei("anna.txt", kAnna)}; });
        w.mnuProtokolle->trigger();
        QPointer<frmProtokolle> f = w.protokolle->auswertung();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f->tblAuswertung);
        QVERIFY(iface && iface->tableInterface());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Auswertung je Datensatz"));
        // Sorts by four columns in turn. After each sort the accessible table must still report 4
        // by 7 and every cell name must equal the model data at its place, so no cell refers to a
        // stale row.
        for (const int spalte : {2, 1, 6, 0}) {
            f->tblAuswertung->sortByColumn(spalte, Qt::DescendingOrder);
            QAccessibleTableInterface *tabelle = iface->tableInterface();
            QCOMPARE(tabelle->rowCount(), 4);
            QCOMPARE(tabelle->columnCount(), 7);
            // Column 2's header is reached through a cell of that column.
            const QList<QAccessibleInterface *> kopf = tabelle->cellAt(0, 2)->tableCellInterface()->columnHeaderCells();
            QCOMPARE(kopf.size(), 1);
            const QString kopfName = kopf.first()->text(QAccessible::Name);
            // Qt 6.4 makes the header cell anew for each caller and keeps
            // none: handed to the cache, it is gone with its id.
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(kopf.first()));
            // The header text of column 2 contains a line break.
            QCOMPARE(kopfName, QStringLiteral("Nicht\nübersetzt"));
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 7; ++column) {
                    QAccessibleInterface *cell = tabelle->cellAt(row, column);
                    QVERIFY(cell);
                    QCOMPARE(cell->text(QAccessible::Name),
                             f->tblAuswertung->model()->index(row, column).data().toString());
                }
            }
            // Shift+Down changes the selection, so the next round also questions the interface
            // after a selection update.
            QTest::keyClick(f->tblAuswertung, Qt::Key_Down, Qt::ShiftModifier);
            QVERIFY(tabelle->selectedCellCount() > 0);
        }
        // Waits for the deletion while accessibility is still active, then switches it off, so
        // later slots start inactive.
        f->close();
        QVERIFY(QTest::qWaitFor([&f] { return f.isNull(); }));
        QAccessible::setActive(false);
    }

    void suchleiste()
    {
        frmStart &w = start();
        Suchleiste *bar = w.suchleiste;
        // The list height before the bar opens, compared again after it closes.
        const int hoehe = w.lstFragen->height();
        QTest::keyClick(w.lstFragen, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), bar->txtSuche);
        // The bar sits directly under the list: its bottom is the list's bottom plus its own
        // height.
        QCOMPARE(bar->geometry().bottom(), w.lstFragen->geometry().bottom() + bar->height());

        // Case and accents ignored: "CAFE" finds café, "a" three records.
        QTest::keyClicks(bar->txtSuche, QStringLiteral("CAFE"));
        // CAFE matches only café, record 1. It becomes the selection and enables the edit button.
        QCOMPARE(w.dokument().auswahl(), 1);
        QCOMPARE(bar->lblTreffer->text(), QStringLiteral("1 Treffer"));
        QVERIFY(w.cmdDatensatzBearbeiten->isEnabled());
        // With chkGrob ticked, the same text finds nothing; it is unticked again before the next
        // search.
        QTest::keyClick(bar->chkGrob, Qt::Key_Space);
        QCOMPARE(bar->lblTreffer->text(), QStringLiteral("keine Treffer"));
        QTest::keyClick(bar->chkGrob, Qt::Key_Space);
        bar->txtSuche->selectAll();
        // "a" hits all four records. "au" hits Haus and Baum, records 0 and 2.
        QTest::keyClicks(bar->txtSuche, QStringLiteral("a"));
        QCOMPARE(bar->lblTreffer->text(), QStringLiteral("4 Treffer"));
        QTest::keyClicks(bar->txtSuche, QStringLiteral("u"));
        QCOMPARE(bar->lblTreffer->text(), QStringLiteral("2 Treffer"));
        // Typing keeps the record while it still matches; F3 goes on,
        // round the end, Shift+F3 back.
        QCOMPARE(w.dokument().auswahl(), 2);
        // From record 2, the last hit, F3 wraps to record 0. F3 also works with focus on the list.
        QTest::keyClick(bar->txtSuche, Qt::Key_F3);
        QCOMPARE(w.dokument().auswahl(), 0);
        QTest::keyClick(w.lstFragen, Qt::Key_F3);
        QCOMPARE(w.dokument().auswahl(), 2);
        QTest::keyClick(bar->txtSuche, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(w.dokument().auswahl(), 0);
        // Return in the field acts like F3.
        QTest::keyClick(bar->txtSuche, Qt::Key_Return);
        QCOMPARE(w.dokument().auswahl(), 2);

        // A record added is found at once; the rebuilt list has no
        // selection, so F3 starts at the top and Shift+F3 at the end.
        w.dokument().datensatzSpeichern({"Haus", "", "", "house", "", ""});
        // The hits are now records 0, 2 and 4. With nothing selected, F3 goes to the first hit, 0.
        QTest::keyClick(bar->txtSuche, Qt::Key_F3);
        QCOMPARE(w.dokument().auswahl(), 0);
        w.dokument().datensatzSpeichern({"Maus", "", "", "mouse", "", ""});
        // Maus makes record 5 a hit. With nothing selected, Shift+F3 goes to the last hit, 5.
        QTest::keyClick(bar->txtSuche, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(w.dokument().auswahl(), 5);

        // Esc from the list closes the bar; the list gets its place back.
        QTest::keyClick(w.lstFragen, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QCOMPARE(w.lstFragen->height(), hoehe);
        QCOMPARE(QApplication::focusWidget(), w.lstFragen);
        // Opened again: the last text, selected for a new one.
        QTest::keyClick(w.lstFragen, Qt::Key_F, Qt::ControlModifier);
        // The bar reopens with the last text, "au", selected, so typing replaces it.
        QCOMPARE(bar->txtSuche->selectedText(), QStringLiteral("au"));
        // Escape in the field also closes the bar and gives the list its height back.
        QTest::keyClick(bar->txtSuche, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QCOMPARE(w.lstFragen->height(), hoehe);
    }
};

QTEST_MAIN(TestProtokollfenster)
#include "test_protokollfenster.moc"
