/*
 * Drives the main editor window through a harness whose message boxes are fakes. Records are added
 * through the input form, deleted, and then undone and redone with shortcuts sent to whichever
 * widget has focus. Each slot builds a fresh harness in init and drops it in cleanup, so no undo
 * history or pre-answered message carries over between slots. The checks read back the question
 * list, the undo and redo menu texts and states, the count label, the window title and the
 * questions the fake message service was asked.
 */
#include "editordokument.h"
#include "editorharness.h"
#include "frmeingabe.h"
#include "frmstart.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Undo and redo in the main window, driven by the keys a teacher uses.
class TestEditorVerlauf : public QObject
{
    Q_OBJECT
private:
    // Recreated for each slot by init and reset by cleanup; it owns the window under test and the
    // fakes its questions go to.
    std::unique_ptr<EditorHarness<frmStart>> m_h;

    // Builds the window and waits until it is active, since taste reaches it only through the
    // focused widget. QVERIFY returns void, so it sits in a lambda; a failed wait records the
    // failure, but start still returns the window.
    frmStart &start()
    {
        frmStart &w = m_h->bauen();
        w.show();
        w.activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&w)); }();
        return w;
    }

    // Opens the input form with the window's button, then types both sides and saves. The form is
    // fetched only after the click.
    void neuerDatensatz(const QString &links, const QString &rechts)
    {
        QTest::mouseClick(m_h->objekt->cmdDatensatzNeu, Qt::LeftButton);
        frmEingabe *form = m_h->objekt->eingabe();
        QTest::keyClicks(form->txtSpr1A, links);
        QTest::keyClicks(form->txtSpr2A, rechts);
        QTest::mouseClick(form->cmdSatzSpeichern, Qt::LeftButton);
    }

    // Sends the key to whichever widget has focus, as a real key press would be sent. With no
    // focus widget it falls back to the main window, so the click never goes to a null widget.
    void taste(Qt::Key key, Qt::KeyboardModifiers mods)
    {
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : m_h->objekt.get(), key, mods);
    }

    // Gives the list rows as "left - right" strings, the form the comparisons below use.
    QStringList zeilen() const { return m_h->objekt->dokument().lstFragen()->zeilen(); }

private slots:
    void init() { m_h = std::make_unique<EditorHarness<frmStart>>(); }
    void cleanup() { m_h.reset(); }

    void menue()
    {
        frmStart &w = start();
        QStringList menus;
        for (QAction *a : w.menuBar()->actions())
            menus << a->text();
        // Undo starts disabled, since the freshly built document has no steps yet.
        QCOMPARE(menus, (QStringList{"&Datei", "&Bearbeiten", "&Hilfe"}));
        QCOMPARE(w.mnuRueckgaengig->text(), QStringLiteral("&Rückgängig"));
        QVERIFY(!w.mnuRueckgaengig->isEnabled());
        QCOMPARE(w.mnuRueckgaengig->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        // shortcuts() returns a list, so both redo keys and their order are part of the check.
        QCOMPARE(
            w.mnuWiederherstellen->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    }

    // Delete a record, take it back with Ctrl+Z, delete it again with Ctrl+Y
    // and Ctrl+Shift+Z; undone to the start, the window closes asking only
    // whether to end the program.
    void tasten()
    {
        frmStart &w = start();
        neuerDatensatz(QStringLiteral("Haus"), QStringLiteral("house"));
        neuerDatensatz(QStringLiteral("Baum"), QStringLiteral("tree"));
        neuerDatensatz(QStringLiteral("Auto"), QStringLiteral("car"));
        const QStringList alle{"Haus - house", "Baum - tree", "Auto - car"};
        QCOMPARE(zeilen(), alle);

        // Selects the middle row (Baum) and answers the delete confirmation with yes beforehand,
        // so the click goes through without a real dialog.
        w.lstFragen->setFocus();
        w.lstFragen->setCurrentIndex(w.lstFragen->model()->index(1, 0));
        m_h->fakes.messages.answer(true);
        QTest::mouseClick(w.cmdDatensatzLoeschen, Qt::LeftButton);
        QCOMPARE(zeilen(), (QStringList{"Haus - house", "Auto - car"}));
        QCOMPARE(w.mnuRueckgaengig->text(), QStringLiteral("&Rückgängig: Datensatz löschen"));

        // Focus goes back to the list, so taste sends the shortcut from there.
        w.lstFragen->setFocus();
        taste(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(zeilen(), alle);
        QCOMPARE(w.lblAnzahl->text(), QStringLiteral("3 Datensätze"));
        // One undo puts Baum back in row 1. The next undo step is the third addition, and the redo
        // label names the deletion.
        QCOMPARE(w.mnuRueckgaengig->text(), QStringLiteral("&Rückgängig: Neuer Datensatz"));
        QCOMPARE(w.mnuWiederherstellen->text(), QStringLiteral("&Wiederherstellen: Datensatz löschen"));
        QVERIFY(w.mnuWiederherstellen->isEnabled());
        // The list shows no selection the record buttons could act on.
        QVERIFY(w.lstFragen->selectionModel()->selectedRows().isEmpty());
        QVERIFY(!w.cmdDatensatzLoeschen->isEnabled());

        // Ctrl+Y redoes the deletion. Then Ctrl+Z undoes it and Ctrl+Shift+Z redoes it again,
        // which leaves nothing to redo.
        taste(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(zeilen(), (QStringList{"Haus - house", "Auto - car"}));
        taste(Qt::Key_Z, Qt::ControlModifier);
        taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(zeilen(), (QStringList{"Haus - house", "Auto - car"}));
        QVERIFY(!w.mnuWiederherstellen->isEnabled());

        // Four steps remain, the redone deletion and the three additions. After them the history
        // is at its start, the document counts as unchanged and the title is the plain one.
        for (int i = 0; i < 4; ++i)
            taste(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(zeilen(), QStringList{});
        QVERIFY(!w.mnuRueckgaengig->isEnabled());
        QVERIFY(!w.dokument().blnGeaendert());
        QCOMPARE(w.windowTitle(), QStringLiteral("KALDO-Wortello (Eingabemodul)"));

        // With the document unchanged, closing asks only whether to end the program. So one yes
        // answer is enough, and the recorded questions are exactly the delete and quit prompts.
        m_h->fakes.messages.answer(true);
        QVERIFY(w.close());
        QCOMPARE(m_h->fakes.messages.texts(),
                 (QStringList{"Soll der markierte Datensatz wirklich gelöscht werden?",
                              "Soll das Programm wirklich beendet werden?"}));
    }

    // While the input form is open the main window is hidden, and its keys
    // do not reach the table behind the form.
    void formularSperrt()
    {
        frmStart &w = start();
        neuerDatensatz(QStringLiteral("Haus"), QStringLiteral("house"));
        QTest::mouseClick(w.cmdDatensatzNeu, Qt::LeftButton);
        // Waits until the form is active, so the typed keys land in its field.
        frmEingabe *form = w.eingabe();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClicks(form->txtSpr1A, QStringLiteral("Ba"));
        // Ctrl+Z inside the form's field must leave the saved record alone: the list still holds
        // only Haus.
        QTest::keyClick(form->txtSpr1A, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(zeilen(), QStringList{"Haus - house"});
        QTest::mouseClick(form->cmdAbbrechen, Qt::LeftButton);
    }
};

QTEST_MAIN(TestEditorVerlauf)
#include "test_editor_verlauf.moc"
