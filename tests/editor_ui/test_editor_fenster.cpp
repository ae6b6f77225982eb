/*
 * Drives the editor's main window and its input form with simulated keys and clicks, and checks
 * layout, focus, field limits, list selection and scrolling, closing questions, printing and the
 * progress dialogs. Most test functions use the harness's fake services, so that message answers,
 * chosen files and print targets are set beforehand and then checked. The tests named as twins
 * build their own frmStart with one real service: a message box, a progress dialog or a file
 * dialog. They reach into these modal loops with zero-delay timers, which fire inside the loop
 * that the click under test opens. The input form is reached through eingabe() while it is open,
 * and it returns null once the form has closed.
 */
#include "editordokument.h"
#include "editorharness.h"
#include "fakes.h"
#include "frmeingabe.h"
#include "frmstart.h"
#include "helpwindow.h"
#include "qprintersurface.h"
#include "qtservices.h"
#include "textguard.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <memory>

// The main window and the input form, driven by keys and clicks.
class TestEditorFenster : public QObject
{
    Q_OBJECT
private:
    // Recreated by init for each test function; objekt is the main window, fakes the scripted
    // services, and dir the folder for files the tests write.
    std::unique_ptr<EditorHarness<frmStart>> m_h;

    frmStart &start()
    {
        m_h->bauen().show();
        // The window has to be active, or focus checks and key clicks would go nowhere; the result
        // of aktiv is ignored, and any later check then fails on its own.
        m_h->objekt->activateWindow();
        (void)aktiv(m_h->objekt.get());
        return *m_h->objekt;
    }

    // The window system activates a window a moment after it is shown.
    static bool aktiv(QWidget *window)
    {
        // qWaitFor keeps processing events until the window reports itself active or the default
        // timeout runs out, and it returns false on timeout.
        return QTest::qWaitFor([window] { return window->isActiveWindow(); });
    }

    static void klicke(QPushButton *button)
    {
        // A hidden or disabled button would swallow the click without effect, so the test fails
        // here rather than on a later, less clear check.
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void zeileWaehlen(int row)
    {
        QListView *list = m_h->objekt->lstFragen;
        // The click goes to the viewport at the centre of the row's rectangle, as a real mouse
        // click does; clicking the view itself would miss the item.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Types a record into a new input form and saves it.
    void neuerDatensatz(const QString &links, const QString &rechts)
    {
        // Opening the form hides the main window, and the save click returns to it.
        klicke(m_h->objekt->cmdDatensatzNeu);
        frmEingabe *form = m_h->objekt->eingabe();
        QTest::keyClicks(form->txtSpr1A, links);
        QTest::keyClicks(form->txtSpr2A, rechts);
        klicke(form->cmdSatzSpeichern);
    }

private slots:

    void init() { m_h = std::make_unique<EditorHarness<frmStart>>(); }
    void cleanup()
    {
        // This also ends any dialog or form still owned by the window.
        m_h.reset(); // fails the test on answers left over
    }

    void startZustand()
    {
        frmStart &w = start();
        QCOMPARE(w.windowTitle(), QStringLiteral("KALDO-Wortello (Eingabemodul)"));
        // The central widget keeps a fixed size, and the checks below compare exact pixel
        // geometries of the controls inside it.
        QCOMPARE(w.centralWidget()->size(), QSize(792, 566));
        QCOMPARE(w.lblAnzahl->text(), QStringLiteral("0 Datensätze"));
        QCOMPARE(w.cmdSpUnter->text(), QStringLiteral("Date speichern unter..."));
        QCOMPARE(w.cmdNeu->geometry(), QRect(24, 120, 105, 33));
        QCOMPARE(w.lstFragen->geometry(), QRect(144, 112, 505, 420));
        QVERIFY(w.cmdDatensatzNeu->isEnabled());
        QVERIFY(!w.cmdDatensatzBearbeiten->isEnabled());
        QVERIFY(!w.cmdDatensatzLoeschen->isEnabled());
        QVERIFY(!w.cmdExport->isEnabled());
        QVERIFY(w.mnuExport->isEnabled());
        QCOMPARE(w.mnuSpeichernUnter->text(), QStringLiteral("Speichern &unter ..."));
        // The new-record button starts with focus, so Enter or Space acts on it first.
        QCOMPARE(QApplication::focusWidget(), w.cmdDatensatzNeu);

        // Tab order, from the first control on.
        const QList<QWidget *> order{w.cmdDatensatzLoeschen,
                                     w.cmdDatensatzBearbeiten,
                                     w.cmdDatensatzNeu,
                                     w.lstFragen,
                                     w.cmdExport,
                                     w.cmdImport,
                                     w.cmdBeenden,
                                     w.cmdDrucken,
                                     w.cmdOeffnen,
                                     w.cmdSpUnter,
                                     w.cmdSpeichern,
                                     w.cmdNeu};
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            QWidget *next = order.at(i)->nextInFocusChain();
            // Widgets without focus and children of the current widget, such as the list's
            // viewport and scroll bars, sit in the focus chain but are not Tab stops, so they are
            // skipped.
            while (next->focusPolicy() == Qt::NoFocus || order.at(i)->isAncestorOf(next))
                next = next->nextInFocusChain();
            // The loop checks each adjacent pair, so the twelve widgets give eleven comparisons.
            QCOMPARE(next, order.at(i + 1));
        }
    }

    // The command buttons are drawn flat in the button colour.
    void knopfFarbe()
    {
        frmStart &w = start();
        for (QPushButton *b : {w.cmdNeu, w.cmdDatensatzBearbeiten}) {
            const QImage bild = b->grab().toImage();
            // The pixel six in from the bottom-right corner lies clear of the border and of the
            // caption, so it shows the plain fill colour.
            QCOMPARE(bild.pixelColor(bild.width() - 6, bild.height() - 6), QColor(216, 194, 147));
        }
    }

    void hilfe()
    {
        frmStart &w = start();
        // F1 on the main window and the program-info menu entry each add one help topic.
        QTest::keyClick(&w, Qt::Key_F1);
        w.mnuProgInfos->trigger();
        klicke(w.cmdDatensatzNeu);
        QVERIFY(aktiv(w.eingabe()));
        QTest::keyClick(w.eingabe()->txtSpr1A, Qt::Key_F1);
        // F1 in a field opens help and does not type anything into the field.
        QCOMPARE(w.eingabe()->txtSpr1A->toPlainText(), QString());
        QCOMPARE(m_h->fakes.help.topics,
                 (QStringList{"willkommen.htm", "_Programminformationen\\programmablauf.htm",
                              "_Programminformationen\\programmablauf.htm"}));
    }

    void neuerDatensatzMitZaehlern()
    {
        frmStart &w = start();
        klicke(w.cmdDatensatzNeu);
        // The main window hides while the form is open.
        QVERIFY(!w.isVisible());
        frmEingabe *form = w.eingabe();
        QVERIFY(aktiv(form));
        QCOMPARE(form->windowTitle(), QStringLiteral("KALDO-Wortello (Eingabemodul) - Neuer Datensatz"));
        QCOMPARE(form->size(), QSize(792, 566));
        // The form is centred on the available area of its screen, not over the hidden main
        // window.
        QCOMPARE(form->frameGeometry().center(), form->screen()->availableGeometry().center());
        QCOMPARE(QApplication::focusWidget(), form->txtSpr1A);
        QVERIFY(!form->cmdSatzAktualisieren->isVisible());
        QVERIFY(!form->cmdSatzSpeichern->isEnabled());

        QTest::keyClicks(form->txtSpr1A, QStringLiteral("Haus"));
        // One side filled is not enough; saving needs text on both sides.
        QVERIFY(!form->cmdSatzSpeichern->isEnabled());
        QTest::keyClick(form->txtSpr1A, Qt::Key_Tab); // to txtSpr2A
        QCOMPARE(QApplication::focusWidget(), form->txtSpr2A);
        QTest::keyClicks(form->txtSpr2A, QStringLiteral("h"));
        QVERIFY(form->cmdSatzSpeichern->isEnabled());
        // Removing the only right-side character disables saving again.
        QTest::keyClick(form->txtSpr2A, Qt::Key_Backspace);
        QVERIFY(!form->cmdSatzSpeichern->isEnabled());
        QTest::keyClicks(form->txtSpr2A, QStringLiteral("house"));
        // Each side allows 100 characters across its three fields: "house" is 5, leaving 95.
        QCOMPARE(form->lblZeichenRechts->text(), QStringLiteral("noch 95 Zeichen"));

        // Enter makes a line break of two characters; the side goes over and back.
        QTest::keyClick(form->txtSpr1B, Qt::Key_Return);
        // "Haus" (4) plus a line break counted as CR LF (2) makes 6, so 94 are left.
        QCOMPARE(form->lblZeichenLinks->text(), QStringLiteral("noch 94 Zeichen"));
        // One Backspace removes the whole break, both counted characters together: "Haus" plus 96
        // x is exactly 100, and the label then shows 0 left.
        QTest::keyClick(form->txtSpr1B, Qt::Key_Backspace);
        QTest::keyClicks(form->txtSpr1C, QString(96, 'x'));
        QCOMPARE(form->lblZeichenLinks->text(), QStringLiteral("noch 0 Zeichen"));
        QCOMPARE(form->lblZeichenLinks->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QTest::keyClicks(form->txtSpr1C, QStringLiteral("y"));
        QCOMPARE(form->lblZeichenLinks->text(), QStringLiteral("1 Zeichen zu viel"));
        // At 101 the label turns red and saving is blocked; at exactly 100 it stays black and
        // saving is allowed.
        QCOMPARE(form->lblZeichenLinks->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!form->cmdSatzSpeichern->isEnabled());
        QTest::keyClick(form->txtSpr1C, Qt::Key_Backspace);
        QVERIFY(form->cmdSatzSpeichern->isEnabled());

        klicke(form->cmdSatzSpeichern);
        QVERIFY(w.isVisible());
        QTRY_VERIFY(!w.eingabe());
        // The record holds "Haus" in the first field and the 96 x in the third, which shows the
        // removed line break left nothing behind.
        QCOMPARE(w.dokument().tabelle().get(0), (Datensatz{"Haus", "", QString(96, 'x'), "house", "", ""}));
        QCOMPARE(w.lblAnzahl->text(), QStringLiteral("1 Datensatz"));
        // After a save no row is selected, so Edit and Delete start disabled.
        QVERIFY(w.lstFragen->selectionModel()->selectedRows().isEmpty());
        QVERIFY(w.dokument().blnGeaendert());
    }

    void feldNimmtHoechstens200Zeichen()
    {
        frmStart &w = start();
        klicke(w.cmdDatensatzNeu);
        QTest::keyClicks(w.eingabe()->txtSpr1A, QString(205, 'a'));
        // 205 typed characters stop at 200 in one field; the side counts 200 against 100, so the
        // label shows 100 too many.
        QCOMPARE(w.eingabe()->txtSpr1A->toPlainText().size(), 200);
        QCOMPARE(w.eingabe()->lblZeichenLinks->text(), QStringLiteral("100 Zeichen zu viel"));
        w.eingabe()->close();
    }

    // A field that is longer than 200 characters already (from an import)
    // loses one character to one Backspace, and typing does not make it longer.
    void ueberlangesFeldBearbeiten()
    {
        frmStart &w = start();
        // 300 characters go in through the document and bypass the form's limit, giving a label of
        // 300 - 100 = 200 too many.
        w.dokument().datensatzSpeichern({QString(150, 'a') + QString(150, 'b'), "", "", "x", "", ""});
        zeileWaehlen(0);
        klicke(w.cmdDatensatzBearbeiten);
        QPlainTextEdit *feld = w.eingabe()->txtSpr1A;
        QCOMPARE(w.eingabe()->lblZeichenLinks->text(), QStringLiteral("200 Zeichen zu viel"));
        QTest::keyClick(feld, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Backspace);
        // Backspace at the end takes the last 'b': 150 a plus 149 b makes 299.
        QCOMPARE(feld->toPlainText().size(), 299);
        QCOMPARE(w.eingabe()->lblZeichenLinks->text(), QStringLiteral("199 Zeichen zu viel"));
        // In the middle too: Delete takes one, typing adds none.
        QTextCursor cursor = feld->textCursor();
        cursor.setPosition(150);
        feld->setTextCursor(cursor);
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, QStringLiteral("xyz"));
        // Delete at position 150 removes the first 'b', leaving 148, and "xyz" adds nothing
        // because the field is still over 200.
        QCOMPARE(feld->toPlainText(), QString(150, 'a') + QString(148, 'b'));
        // The refused typing does not move the cursor either.
        QCOMPARE(feld->textCursor().position(), 150);
        w.eingabe()->close();
    }

    // Pasted or typed text keeps what the exercise file can hold; any other
    // character becomes its nearest letter or is left out, and the box says
    // which. A line break, by Enter or Shift+Enter, is the file's CR LF and
    // counts two.
    void feldNimmtNurWasDieDateiHaelt()
    {
        frmStart &w = start();
        klicke(w.cmdDatensatzNeu);
        frmEingabe *form = w.eingabe();
        // abgewiesen counts refusals of single typed keys, not of pasted text.
        QSignalSpy abgewiesen(form->txtSpr1A->findChild<TextGuard *>(), &TextGuard::abgewiesen);
        QTest::keyClicks(form->txtSpr1A, QStringLiteral("Lodz "));
        form->txtSpr1A->insertPlainText(QStringLiteral("\u015Eeyma \u0141\u00F3d\u017A \u263A!"));
        // Pasted text is kept where the file can store it, replaced by a plain letter where one
        // exists, and dropped otherwise.
        QCOMPARE(form->txtSpr1A->toPlainText(), QStringLiteral("Lodz Seyma L\u00F3dz !"));
        QVERIFY(QToolTip::isVisible());
        // The tooltip lists the replacements on one line and the omissions on the next.
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Nicht speicherbar, darum ersetzt: \u015E durch S, \u0141 durch L, "
                                "\u017A durch z\nNicht speicherbar, darum weggelassen: \u263A"));
        // A paste that was changed in this way is not counted as a refusal.
        QCOMPARE(abgewiesen.count(), 0);
        // A typed key that has no letter to stand for it is refused with a beep.
        QTest::sendKeyEvent(QTest::Click, form->txtSpr1A, Qt::Key_unknown, QStringLiteral("\u263A"), Qt::NoModifier);
        // A typed character with no replacement raises abgewiesen once and leaves the text
        // unchanged.
        QCOMPARE(abgewiesen.count(), 1);
        QTest::sendKeyEvent(QTest::Click, form->txtSpr1A, Qt::Key_unknown, QStringLiteral("\u0107"), Qt::NoModifier);
        QCOMPARE(form->txtSpr1A->toPlainText(), QStringLiteral("Lodz Seyma L\u00F3dz !c"));
        // A typed character that has a replacement goes in as that letter: the text reaches 18
        // characters and the cursor sits after it.
        QCOMPARE(form->txtSpr1A->textCursor().position(), 18);
        // Look-alikes that Windows-1252 has are kept.
        form->txtSpr1A->setPlainText(QStringLiteral("Lodz"));
        form->txtSpr1A->moveCursor(QTextCursor::End);
        form->txtSpr1A->insertPlainText(QStringLiteral(" \u201Eja\u201C \u2013"));
        QTest::keyClick(form->txtSpr2A, Qt::Key_A);
        QTest::keyClick(form->txtSpr2A, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(form->txtSpr2A, Qt::Key_B);
        // "a", Shift+Enter and "b" count 1 + 2 + 1 = 4, leaving 96; Shift+Enter counts like Enter.
        QCOMPARE(form->lblZeichenRechts->text(), QStringLiteral("noch 96 Zeichen"));
        klicke(form->cmdSatzSpeichern);
        QCOMPARE(w.dokument().tabelle().get(0).Spr1A, QStringLiteral("Lodz \u201Eja\u201C \u2013"));
        // The typed line break is stored as CR LF.
        QCOMPARE(w.dokument().tabelle().get(0).Spr2A, QStringLiteral("a\r\nb"));
    }

    // Windows-1252 has them, but the exercise file's shift cannot store
    // them: ÿ becomes y, the form feed is refused, and the record can always
    // be saved.
    void feldNimmtNurWasDerSchreiberHaelt()
    {
        frmStart &w = start();
        klicke(w.cmdDatensatzNeu);
        frmEingabe *form = w.eingabe();
        QTest::keyClicks(form->txtSpr1A, QStringLiteral("Haus"));
        // This character is also turned into a plain letter, ending as the final 'y' of "Hausy".
        QTest::sendKeyEvent(QTest::Click, form->txtSpr1A, Qt::Key_unknown, QStringLiteral("\u00FF"), Qt::NoModifier);
        // The form feed is dropped without a trace in the field.
        form->txtSpr1A->insertPlainText(QStringLiteral("\f"));
        QCOMPARE(form->txtSpr1A->toPlainText(), QStringLiteral("Hausy"));
        QTest::keyClicks(form->txtSpr2A, QStringLiteral("house"));
        klicke(form->cmdSatzSpeichern);
        m_h->fakes.files.choose(m_h->dir.filePath("haus.wlq"));
        klicke(w.cmdSpeichern);
        QVERIFY(!w.dokument().blnGeaendert());
        // Saving to a file succeeds with no message, so every stored character could be written.
        QVERIFY(m_h->fakes.messages.calls.isEmpty());
    }

    // What the teacher did not edit reaches the table byte for byte: a
    // no-break space stays one, a lone LF or CR stays what it was; a typed
    // line break is CR LF.
    void unveraendertBleibtGenau()
    {
        frmStart &w = start();
        // The record holds a no-break space, a lone LF, a CR LF pair and a lone CR in different
        // fields.
        const Datensatz record{"a\u00A0b", "x\ny", "p\r\nq", "z", "", "r\rs"};
        w.dokument().datensatzSpeichern(record);
        zeileWaehlen(0);
        klicke(w.cmdDatensatzBearbeiten);
        klicke(w.eingabe()->cmdSatzAktualisieren);
        // Opening and updating without edits gives back the identical record, with none of its
        // line breaks made uniform.
        QCOMPARE(w.dokument().tabelle().get(0), record);

        zeileWaehlen(0);
        klicke(w.cmdDatensatzBearbeiten);
        frmEingabe *form = w.eingabe();
        QTest::keyClick(form->txtSpr1A, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form->txtSpr1A, QStringLiteral("!"));
        QTest::keyClick(form->txtSpr1B, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form->txtSpr1B, Qt::Key_Return);
        QTest::keyClicks(form->txtSpr1B, QStringLiteral("w"));
        klicke(form->cmdSatzAktualisieren);
        // Only the edited fields change: the appended "!" keeps the no-break space, and the old LF
        // in the second field stays while the typed break is CR LF.
        QCOMPARE(w.dokument().tabelle().get(0), (Datensatz{"a\u00A0b!", "x\ny\r\nw", "p\r\nq", "z", "", "r\rs"}));
    }

    void bearbeitenUndLoeschen()
    {
        frmStart &w = start();
        for (int i = 0; i < 3; ++i)
            neuerDatensatz(QStringLiteral("w%1").arg(i), QStringLiteral("t%1").arg(i));
        zeileWaehlen(1);
        QVERIFY(w.cmdDatensatzBearbeiten->isEnabled());
        QVERIFY(w.cmdDatensatzLoeschen->isEnabled());

        // Double-click edits like the button.
        const QRect rect = w.lstFragen->visualRect(w.lstFragen->model()->index(1, 0));
        QTest::mouseDClick(w.lstFragen->viewport(), Qt::LeftButton, {}, rect.center());
        frmEingabe *form = w.eingabe();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("KALDO-Wortello (Eingabemodul) - Datensatz bearbeiten"));
        QCOMPARE(form->txtSpr1A->toPlainText(), QStringLiteral("w1"));
        QVERIFY(!form->cmdSatzSpeichern->isVisible());
        QTest::keyClicks(form->txtSpr2B, QStringLiteral("zwei"));
        klicke(form->cmdSatzAktualisieren);
        // A filled second field appears in the row after " / ".
        QCOMPARE(w.dokument().lstFragen()->zeilen(), (QStringList{"w0 - t0", "w1 - t1 / zwei", "w2 - t2"}));
        // After an update the selection is cleared, so Edit is off again.
        QVERIFY(!w.cmdDatensatzBearbeiten->isEnabled());

        // Abbrechen leaves everything as it was.
        zeileWaehlen(0);
        klicke(w.cmdDatensatzBearbeiten);
        QTest::keyClicks(w.eingabe()->txtSpr1A, QStringLiteral("egal"));
        klicke(w.eingabe()->cmdAbbrechen);
        QVERIFY(w.isVisible());
        QCOMPARE(w.dokument().tabelle().get(0).Spr1A, QStringLiteral("w0"));

        zeileWaehlen(0);
        // The queued "yes" confirms the delete question.
        m_h->fakes.messages.answer(true);
        klicke(w.cmdDatensatzLoeschen);
        QCOMPARE(w.lblAnzahl->text(), QStringLiteral("2 Datensätze"));
        QCOMPARE(w.lstFragen->model()->rowCount(), 2);
        QVERIFY(w.lstFragen->selectionModel()->selectedRows().isEmpty());
        QVERIFY(!w.cmdDatensatzLoeschen->isEnabled());
        // Export stays enabled because records remain.
        QVERIFY(w.cmdExport->isEnabled());
    }

    // The user can move the selection but not lose it, so the record
    // buttons never act on a row that does not show as selected.
    void auswahlBleibt_data()
    {
        QTest::addColumn<int>("wie");
        QTest::newRow("Klick unter die Zeilen") << 0;
        QTest::newRow("Strg-Klick auf die Zeile") << 1;
        QTest::newRow("Strg-Leertaste") << 2;
    }
    void auswahlBleibt()
    {
        QFETCH(int, wie);
        frmStart &w = start();
        for (int i = 0; i < 3; ++i)
            w.dokument().datensatzSpeichern({QStringLiteral("w%1").arg(i), "", "", "t", "", ""});
        zeileWaehlen(1);
        QListView *list = w.lstFragen;
        // Case 0 clicks empty space below the three rows, where a plain list would clear its
        // selection.
        if (wie == 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 5));
        else if (wie == 1)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualRect(list->model()->index(1, 0)).center());
        else
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.constFirst().row(), 1);
        // The document's selection must agree with the view; both stay on row 1.
        QCOMPARE(w.dokument().auswahl(), 1);
        QVERIFY(w.cmdDatensatzLoeschen->isEnabled());
    }

    // The list scrolls across to its widest line, wherever that stands; its
    // rows stay one height.
    void langeZeileScrollt_data()
    {
        QTest::addColumn<int>("langeZeile");
        QTest::newRow("long line in the middle") << 5;
        QTest::newRow("long line last") << 9;
        QTest::newRow("long line first") << 0;
        // With -1 every row is short and the list must not scroll sideways.
        QTest::newRow("no long line") << -1;
    }
    void langeZeileScrollt()
    {
        QFETCH(int, langeZeile);
        frmStart &w = start();
        QVector<Datensatz> records;
        for (int i = 0; i < 10; ++i)
            records.append({QStringLiteral("Wort %1").arg(i), "", "", "word", "", ""});
        const QString lang = QStringLiteral(
            "ein sehr langer Begriff, der nicht in die Zeile passt, wie breit sie auch ist");
        if (langeZeile >= 0)
            records[langeZeile] = {lang, "", "", lang, "", ""};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.wlq"));
        QVERIFY(uebungAnlegen(path, records));
        // The file is read through Open, the path a teacher uses, not by filling the document
        // directly.
        m_h->fakes.files.choose(path);
        klicke(w.cmdOeffnen);
        Datensatzliste *list = w.lstFragen;
        // Uniform item sizes make the view size all rows alike, which is why the scroll width must
        // be checked for long rows wherever they stand.
        QVERIFY(list->uniformItemSizes());
        // Lets the view finish its deferred layout before sizes and the scroll bar are read.
        QTest::qWait(0);
        // With -1 this measures row 0, which is short, so only the zero maximum is checked.
        const QModelIndex index = list->model()->index(std::max(langeZeile, 0), 0);
        const int breite = list->fontMetrics().horizontalAdvance(index.data().toString());
        QScrollBar *bar = list->horizontalScrollBar();
        if (langeZeile < 0) {
            QCOMPARE(bar->maximum(), 0);
            return;
        }
        QVERIFY(breite > list->viewport()->width());
        // The range must cover at least the overhang of the widest row; the message shows the
        // actual maximum.
        QVERIFY2(bar->maximum() >= breite - list->viewport()->width(), qPrintable(QString::number(bar->maximum())));
        // Scrolled to the end, the line ends within the view.
        bar->setValue(bar->maximum());
        const QRect rect = list->visualRect(index);
        // At full scroll the item rectangle is at least as wide as its text, and the text ends
        // inside the viewport.
        QVERIFY(rect.width() >= breite);
        QVERIFY(rect.left() + breite <= list->viewport()->width());
        // The wide row keeps the same height as a short one.
        QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(), rect.height());
    }

    // A line of few but wide letters can be the widest: the scroll width
    // comes from what the lines measure, not from how many characters they
    // have.
    void breiteAusWenigenBreitenZeichen()
    {
        frmStart &w = start();
        QVector<Datensatz> records;
        for (int i = 0; i < 20; ++i)
            records.append({QString(100, QLatin1Char('i')), "", "", "i", "", ""});
        // Inserted at index 7, the row of 60 capitals has fewer characters than the others' 100
        // lowercase i and still measures wider.
        records.insert(7, {QString(60, QLatin1Char('W')), "", "", "W", "", ""});
        const QString path = m_h->dir.filePath(QStringLiteral("breit.wlq"));
        QVERIFY(uebungAnlegen(path, records));
        m_h->fakes.files.choose(path);
        klicke(w.cmdOeffnen);
        Datensatzliste *list = w.lstFragen;
        QTest::qWait(0);
        const int breite = list->fontMetrics().horizontalAdvance(list->model()->index(7, 0).data().toString());
        QVERIFY(breite > list->viewport()->width());
        QScrollBar *bar = list->horizontalScrollBar();
        QVERIFY2(bar->maximum() >= breite - list->viewport()->width(), qPrintable(QString::number(bar->maximum())));
    }

    // Tab into the list, then the first arrow key selects the first row.
    void tabUndPfeil_data()
    {
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<int>("zeile");
        // Without a current row the first arrow key selects row 0, whether it is Up or Down.
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << 0;
        QTest::newRow("up") << QList<int>{Qt::Key_Up} << 0;
        // The second Down moves from row 0 to row 1.
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 1;
        // End goes to the last of the three rows.
        QTest::newRow("end") << QList<int>{Qt::Key_End} << 2;
    }
    void tabUndPfeil()
    {
        QFETCH(QList<int>, tasten);
        QFETCH(int, zeile);
        frmStart &w = start();
        for (int i = 0; i < 3; ++i)
            w.dokument().datensatzSpeichern({QStringLiteral("w%1").arg(i), "", "", "t", "", ""});
        w.cmdDatensatzNeu->setFocus();
        QTest::keyClick(w.cmdDatensatzNeu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.lstFragen);
        // Tabbing into the list selects nothing by itself.
        QVERIFY(w.lstFragen->selectionModel()->selectedRows().isEmpty());
        for (int taste : tasten)
            QTest::keyClick(w.lstFragen, Qt::Key(taste));
        const QModelIndexList rows = w.lstFragen->selectionModel()->selectedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.constFirst().row(), zeile);
        QCOMPARE(w.dokument().auswahl(), zeile);
        QVERIFY(w.cmdDatensatzBearbeiten->isEnabled());
    }

    void bearbeitenUeberDerGrenze()
    {
        frmStart &w = start();
        w.dokument().datensatzSpeichern({"a", "", "", QString(60, 'r'), QString(60, 'r'), ""});
        zeileWaehlen(0);
        klicke(w.cmdDatensatzBearbeiten);
        // The right side holds 60 + 60 = 120, which is 20 over the limit of 100.
        QCOMPARE(w.eingabe()->lblZeichenRechts->text(), QStringLiteral("20 Zeichen zu viel"));
        // The update button is off while a side is over the limit.
        QVERIFY(!w.eingabe()->cmdSatzAktualisieren->isEnabled());
        w.eingabe()->close(); // as the window system would
        // Closing the form by its window frame also brings the main window back.
        QVERIFY(w.isVisible());
    }

    void schliessenFragt()
    {
        frmStart &w = start();
        QSignalSpy ended(&w, &frmStart::programmBeendet);
        // The queued "no" declines the exit question, so close is refused and programmBeendet is
        // not emitted.
        m_h->fakes.messages.answer(false);
        w.close();
        QVERIFY(w.isVisible());
        QCOMPARE(ended.count(), 0);
        // The document's question belongs to the main window.
        QCOMPARE(m_h->fakes.messages.calls.constLast().owner, static_cast<QWidget *>(&w));
        m_h->fakes.messages.answer(true);
        // The menu entry asks the same question, and the queued "yes" ends the program once.
        w.mnuBeenden->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(ended.count(), 1);
    }

    // The twin with the real message box: Escape and the question's close
    // box leave it open, and the teacher's unsaved list stays.
    void frageBleibtBisZurAntwort()
    {
        // The harness's fakes are kept for every service except messages, which uses real message
        // boxes.
        QtMessageService echt;
        Services services = m_h->fakes.services();
        services.messages = &echt;
        frmStart w(services, m_h->dir.path());
        w.show();
        QVERIFY(aktiv(&w));
        QSignalSpy ended(&w, &frmStart::programmBeendet);
        // The added record leaves the list changed, so closing also asks about saving.
        w.dokument().datensatzSpeichern({"Haus", "", "", "house", "", ""});
        QStringList fragen;
        // Escape and a close from the window system, then the given answer.
        auto antworten = [&](QMessageBox::StandardButton antwort) {
            // The zero timer fires inside the modal loop that the box opens, so the box can be
            // found as the active modal widget.
            QTimer::singleShot(0, [&fragen, antwort] {
                // QPointer becomes null if the box is deleted while events are processed below.
                QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                // As a keyboard sends it: to the box's focused button.
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_Escape);
                QCloseEvent close;
                // This is the close request a window system sends to the box's native window.
                QCoreApplication::sendEvent(box->windowHandle(), &close);
                QCoreApplication::processEvents();
                // If Escape or the close request ended the box, nothing is recorded, and the
                // missing entry in fragen makes the comparison below fail.
                if (!box || !box->isVisible())
                    return;
                fragen << box->text();
                box->button(antwort)->click();
            });
        };
        antworten(QMessageBox::No);
        // close() returns false because the answer was No.
        QVERIFY(!w.close());
        QCOMPARE(fragen, QStringList{"Soll das Programm wirklich beendet werden?"});
        QVERIFY(w.isVisible());
        QCOMPARE(w.dokument().tabelle().count(), 1);
        QVERIFY(w.dokument().blnGeaendert());

        // Yes to the exit question; the save question stays open the same way.
        antworten(QMessageBox::Yes);
        // This timer schedules another answer when it fires, so that answer is queued after the
        // events already pending; the list below records each box text seen before an answer was
        // clicked.
        QTimer::singleShot(0, [&] { antworten(QMessageBox::No); });
        w.mnuBeenden->trigger();
        QCOMPARE(
            fragen,
            (QStringList{"Soll das Programm wirklich beendet werden?", "Soll das Programm wirklich beendet werden?",
                         "Sollen die Änderungen gespeichert werden?"}));
        // After the save question is answered, the program ends exactly once.
        QCOMPARE(ended.count(), 1);
    }

    void menueExportBeiAusgeschaltetemKnopf()
    {
        frmStart &w = start();
        neuerDatensatz(QStringLiteral("a"), QStringLiteral("b"));
        // With the record entered only through the form the button is off, yet the menu entry
        // still exports to the chosen file.
        QVERIFY(!w.cmdExport->isEnabled());
        m_h->fakes.files.choose(m_h->dir.filePath("x.txt"));
        w.mnuExport->trigger();
        QVERIFY(QFile::exists(m_h->dir.filePath("x.txt")));
    }

    void druckenAlsPdf()
    {
        frmStart &w = start();
        for (int i = 0; i < 60; ++i)
            w.dokument().datensatzSpeichern({QStringLiteral("Wort %1").arg(i), "", "", "word", "", ""});
        const QString pdf = m_h->dir.filePath("liste.pdf");
        // The printer surface is supplied by the fake file service, so the printout goes to a PDF
        // file with no dialog.
        m_h->fakes.files.printTo(QPrinterSurface::forPdf(pdf));
        klicke(w.cmdDrucken);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Page objects are counted with each whitespace that can follow "/Type /Page", which also
        // keeps "/Type /Pages" out of the count; 60 records fill exactly two pages.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
    }

    // A word wider than the line goes on below; the PDF's text holds all of it.
    void langesWortImPdf()
    {
        frmStart &w = start();
        QString wort = QStringLiteral("Anfang");
        // Twelve blocks of ten digits make one word too long for a printed line.
        for (int i = 0; i < 12; ++i)
            wort += QStringLiteral("0123456789");
        wort += QStringLiteral("Ende");
        w.dokument().datensatzSpeichern({wort, "", "", "kurz", "", ""});
        const QString pdf = m_h->dir.filePath("lang.pdf");
        m_h->fakes.files.printTo(QPrinterSurface::forPdf(pdf));
        klicke(w.cmdDrucken);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The test needs the external pdftotext tool and fails with this message when it does not
        // finish.
        QVERIFY2(text.waitForFinished(), "pdftotext (poppler-utils) is needed");
        const QStringList zeilen = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
        QString gedruckt;
        int zeilenMitWort = 0;
        for (const QString &zeile : zeilen) {
            if (zeile.trimmed().isEmpty())
                continue;
            // Trimmed lines are joined without spaces, so a word broken across lines joins back
            // together exactly.
            gedruckt += zeile.trimmed();
            zeilenMitWort += zeile.contains(QLatin1String("0123")) ? 1 : 0;
        }
        QCOMPARE(gedruckt, wort + QStringLiteral(" - kurz"));
        // The digits appear on at least two lines, so the word was broken rather than cut off.
        QVERIFY(zeilenMitWort >= 2);
    }

    static QString pdfText(const QString &pdf)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // On failure the hint text is returned in place of the PDF text, so the comparison that
        // uses it fails and shows the hint.
        if (!text.waitForFinished())
            return QStringLiteral("pdftotext (poppler-utils) is needed");
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // Print with progress writes the same text, page for page, as the
    // printout without it; "Abbrechen" at any page leaves no PDF behind, not
    // even the file the printout replaced.
    void druckAbbrechenOhnePdf_data()
    {
        QTest::addColumn<int>("abbrechenBei");
        QTest::addColumn<bool>("dateiDa");
        // 0 means no cancel; the other rows cancel at that page of three.
        QTest::newRow("printed whole") << 0 << false;
        QTest::newRow("cancelled at the first page") << 1 << false;
        QTest::newRow("cancelled at page 2") << 2 << false;
        // Only this row writes an old PDF first, which a cancelled printout must remove as well.
        QTest::newRow("cancelled at the last page, over an old file") << 3 << true;
    }
    void druckAbbrechenOhnePdf()
    {
        QFETCH(int, abbrechenBei);
        QFETCH(bool, dateiDa);
        frmStart &w = start();
        for (int i = 0; i < 120; ++i)
            w.dokument().datensatzSpeichern({QStringLiteral("Wort %1 mit Ümlaut").arg(i), "", "", "word", "", ""});
        const QString pdf = m_h->dir.filePath("liste.pdf");
        if (dateiDa) {
            QFile alt(pdf);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        if (abbrechenBei > 0)
            m_h->fakes.progress.cancelAt(abbrechenBei);
        m_h->fakes.files.printTo(QPrinterSurface::forPdf(pdf));
        klicke(w.cmdDrucken);
        // 120 records make three pages, the total the progress run reports.
        QCOMPARE(m_h->fakes.progress.runs.constLast().total, 3);
        if (abbrechenBei > 0) {
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        const QString ohne = m_h->dir.filePath("ohne.pdf");
        {
            std::unique_ptr<QPrinterSurface> surface = QPrinterSurface::forPdf(ohne);
            // A second PDF, printed straight from the document without progress, is the reference;
            // the inner scope ends the surface so the file is written before it is read.
            QVERIFY(w.dokument().druckenAuf(*surface, Druckart::Liste));
        }
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Wort 119 mit Ümlaut - word")));
        // Both PDFs must extract to the same text, which also compares their page breaks.
        QCOMPARE(text, pdfText(ohne));
    }

    // The twin with the real progress dialog: German, window-modal over the
    // editor, after half a second; its "Abbrechen" ends the printout and
    // removes the PDF, and the window takes commands again.
    void druckAbbrechenImEchtenDialog()
    {
        QtProgressService echt;
        Services services = m_h->fakes.services();
        services.progress = &echt;
        // A separate window is built because only the progress service is real; the harness's own
        // window is not used.
        frmStart w(services, m_h->dir.path());
        w.show();
        w.activateWindow();
        QVERIFY(aktiv(&w));
        for (int i = 0; i < 120; ++i)
            w.dokument().datensatzSpeichern({QStringLiteral("Wort %1").arg(i), "", "", "word", "", ""});
        const QString pdf = m_h->dir.filePath("echt.pdf");
        m_h->fakes.files.printTo(QPrinterSurface::forPdf(pdf));
        bool geprueft = false;
        // Posted to the window, this timer fires inside the event processing of the running
        // printout, while the dialog exists.
        QTimer::singleShot(0, &w, [&] {
            QProgressDialog *dialog = echt.dialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), &w);
            QCOMPARE(dialog->windowModality(), Qt::WindowModal);
            // The dialog shows only after 500 ms, so short printouts do not flash it.
            QCOMPARE(dialog->minimumDuration(), 500);
            QCOMPARE(dialog->labelText(), QStringLiteral("Seite 1 von 3"));
            QCOMPARE(dialog->maximum(), 3);
            QPushButton *abbrechen = dialog->findChild<QPushButton *>();
            QVERIFY(abbrechen);
            QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
            // A second click on Print while it runs does nothing.
            QTest::mouseClick(w.cmdDrucken, Qt::LeftButton);
            geprueft = true;
            abbrechen->click();
        });
        QTest::mouseClick(w.cmdDrucken, Qt::LeftButton);
        // geprueft shows that the checks above actually ran.
        QVERIFY(geprueft);
        QVERIFY(!echt.dialog());
        QVERIFY(!QFile::exists(pdf));
        // Only one printer was requested, so the second click did nothing.
        QCOMPARE(m_h->fakes.files.printerRequests, 1);
        PrintLog danach;
        // A print log as target confirms that a later Print runs to the end, so the cancel left
        // the window usable.
        m_h->fakes.files.printTo(&danach);
        QTest::mouseClick(w.cmdDrucken, Qt::LeftButton);
        QVERIFY(danach.finished);
    }

    // The real dialog during a long import: "Importieren", the records read
    // so far, "Abbrechen"; a second Import click is kept away, and the
    // cancel leaves the list as it was.
    void importAbbrechenImEchtenDialog()
    {
        QtProgressService echt;
        Services services = m_h->fakes.services();
        services.progress = &echt;
        frmStart w(services, m_h->dir.path());
        w.show();
        w.activateWindow();
        QVERIFY(aktiv(&w));
        w.dokument().datensatzSpeichern({"Haus", "", "", "house", "", ""});
        QByteArray vok;
        for (int i = 0; i < 3000; ++i)
            vok += QStringLiteral("Wort %1\r\n\r\n\r\nword\r\n\r\n\r\n").arg(i).toUtf8();
        const QString datei = m_h->dir.filePath("gross.vok");
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(vok);
        }
        const QStringList vorher = w.dokument().lstFragen()->zeilen();
        // The queued "no" answers the save question that the unsaved "Haus" record triggers before
        // the import.
        m_h->fakes.messages.answer(false);
        m_h->fakes.files.choose(datei);
        bool geprueft = false;
        QTimer::singleShot(0, &w, [&] {
            QProgressDialog *dialog = echt.dialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Importieren"));
            QCOMPARE(dialog->windowModality(), Qt::WindowModal);
            // The label reports how many records have been read when the timer's checks run.
            QCOMPARE(dialog->labelText(), QStringLiteral("512 Datensätze gelesen"));
            QPushButton *abbrechen = dialog->findChild<QPushButton *>();
            QVERIFY(abbrechen);
            QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
            // This second Import click is blocked while the run holds the window.
            QTest::mouseClick(w.cmdImport, Qt::LeftButton);
            geprueft = true;
            abbrechen->click();
        });
        QTest::mouseClick(w.cmdImport, Qt::LeftButton);
        QVERIFY(geprueft);
        QVERIFY(!echt.dialog());
        QCOMPARE(w.dokument().lstFragen()->zeilen(), vorher);
        QVERIFY(w.dokument().blnGeaendert());
        // No file choice is left over and none is missing, so there was exactly one file request
        // for the one import that ran.
        QCOMPARE(m_h->fakes.files.pending(), 0);
    }

    // The help window is active when the teacher imports (she came back to
    // the editor by its taskbar button, the help kept the focus): the file
    // dialog and the progress of the import still belong to the editor's
    // window, so they open over it and the run holds it, not the help.
    void dialogeGehoerenDemFensterNichtDerHilfe()
    {
        QtFileDialogService echteDialoge;
        QtProgressService echterFortschritt;
        Services services = m_h->fakes.services();
        // The file dialogs and the progress are both real here, so the test can see which window
        // owns each of them.
        services.files = &echteDialoge;
        services.progress = &echterFortschritt;
        frmStart w(services, m_h->dir.path());
        w.show();
        QVERIFY(aktiv(&w));
        QByteArray vok;
        for (int i = 0; i < 1000; ++i)
            vok += QStringLiteral("Wort %1\r\n\r\n\r\nword\r\n\r\n\r\n").arg(i).toUtf8();
        const QString datei = m_h->dir.filePath("gross.vok");
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(vok);
        }
        QtHelpService hilfe(m_h->dir.path());
        hilfe.showTopic(QString());
        // The help window is made the active window before the import starts, as when the teacher
        // came back through the taskbar.
        QApplication::setActiveWindow(hilfe.helpWindow());
        QCOMPARE(QApplication::activeWindow(), hilfe.helpWindow());

        QPointer<QWidget> dateiBesitzer, fortschrittBesitzer;
        bool gehalten = false;
        QTimer::singleShot(0, [&] {
            // This timer fires in the file dialog's modal loop.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dateiBesitzer = dialog->parentWidget();
            // Inside the run's first step: the progress of the import.
            QTimer::singleShot(0, [&] {
                QProgressDialog *fortschritt = echterFortschritt.dialog();
                if (!fortschritt)
                    return;
                fortschrittBesitzer = fortschritt->parentWidget();
                // The editor takes no click while the run holds it.
                QSignalSpy neu(w.cmdNeu, &QPushButton::clicked);
                QTest::mouseClick(w.cmdNeu, Qt::LeftButton);
                // The click on New must not reach the button while the progress dialog holds the
                // window.
                gehalten = neu.isEmpty();
                fortschritt->cancel();
            });
            dialog->selectFile(datei);
            // The cast calls QDialog::accept, which takes the selected file without passing
            // through QFileDialog's own handling of the Open button.
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(w.cmdImport, Qt::LeftButton);
        QCOMPARE(dateiBesitzer.data(), &w);
        // Both dialogs are children of the editor window, not of the help window that was active.
        QCOMPARE(fortschrittBesitzer.data(), &w);
        QVERIFY(gehalten);
        QVERIFY(!echterFortschritt.dialog());
        // The cancelled import leaves the list empty.
        QCOMPARE(w.dokument().tabelle().count(), 0);
    }
};

QTEST_MAIN(TestEditorFenster)
#include "test_editor_fenster.moc"
