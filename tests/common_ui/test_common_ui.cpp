/*
 * Drives the shared user-interface services against real Qt widgets: the help window, splash
 * screen, message boxes, file and print dialogs, flat colour styling, progress, random numbers and
 * the printer object. Most dialog checks start a zero-delay single-shot timer before calling a
 * blocking service method. The timer's lambda then runs inside the dialog's own event loop, finds
 * the active modal widget, reads or drives it and closes it. The values it gathered are compared
 * once the service call returns. Printer checks pair Drucker with either a fake surface that logs
 * what is drawn or a surface that writes a PDF file.
 */
#include "appsetup.h"
#include "fakes.h"
#include "filedialogmemory.h"
#include "frmbegruessung.h"
#include "helpwindow.h"
#include "hilfe.h"
#include "printer.h"
#include "qprintersurface.h"
#include "qtservices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

// Builds the control under test inside the given window.
using Bauen = QWidget *(*)(QWidget *);
// Registering the function-pointer type lets a QTest data column carry one widget factory per row,
// which flatColours fetches and calls with its window as parent.
Q_DECLARE_METATYPE(Bauen)

class TestCommonUi : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so every later check works on qApp as
    // setUpApplication has configured it.
    void initTestCase() { setUpApplication(*qApp); }

    // Each row gives a help topic, the page path relative to the help source that it must open,
    // and a heading that page's text must contain; an empty topic must fall back to the start
    // page.
    void helpOpensTopicInItsWindow_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("welcome") << kHilfeWillkommen << "willkommen.htm"
                                 << "Willkommen bei KALDO-Wortello";
        QTest::newRow("program flow") << kHilfeProgrammablauf << "_Programminformationen/programmablauf.htm"
                                      << "Programmablauf";
        QTest::newRow("no topic opens the start page") << QString() << "willkommen.htm"
                                                       << "Willkommen bei KALDO-Wortello";
    }

    void helpOpensTopicInItsWindow()
    {
        QFETCH(QString, topic);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        // The help source is the build-configured WORTELLO_HELP_SOURCE folder, so the expected
        // current page is that folder, a slash and the row's relative page.
        QtHelpService help(QStringLiteral(WORTELLO_HELP_SOURCE));
        subHilfeAnzeigen(help, topic);
        QVERIFY(help.helpWindow());
        QVERIFY(help.helpWindow()->isVisible());
        // The help window must not be modal, so it does not block the window that asked for help.
        QVERIFY(!help.helpWindow()->isModal());
        QCOMPARE(help.helpWindow()->currentPage(), QStringLiteral(WORTELLO_HELP_SOURCE) + QLatin1Char('/') + page);
        // On failure the first 200 characters of the shown text are printed, to reveal which page
        // was actually loaded.
        QVERIFY2(help.helpWindow()->browser()->toPlainText().contains(heading),
                 qPrintable(help.helpWindow()->browser()->toPlainText().left(200)));
    }

    void missingHelpShowsNoteInTheWindow()
    {
        // An empty temporary folder as help source holds no pages; the window must still become
        // visible and show a note containing "nicht gefunden" instead of staying hidden.
        QTemporaryDir empty;
        QtHelpService help(empty.path());
        help.showTopic(kHilfeWillkommen);
        QVERIFY(help.helpWindow()->isVisible());
        QVERIFY(help.helpWindow()->browser()->toPlainText().contains(QStringLiteral("nicht gefunden")));
    }

    // The editor hides its main window while the record form is open; closing
    // the help then must not count as closing the program's last window.
    void closingHelpDoesNotEndTheProgram()
    {
        QtHelpService help(QStringLiteral(WORTELLO_HELP_SOURCE));
        help.showTopic(kHilfeWillkommen);
        // Before the close, the help window must be the only visible top-level widget, so that
        // closing it would be the last window closing if it counted as one.
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!widget->isVisible() || widget == help.helpWindow());
        // The spy counts lastWindowClosed emissions during the short event loop below; a count of
        // zero shows that closing help is not taken as the end of the program.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Only a running application ends when its last window closes.
        QTimer::singleShot(0, help.helpWindow(), &QWidget::close);
        // Queued after the close, this exit stops the nested exec() once the close has been
        // handled, so the loop cannot hang.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QVERIFY(!help.helpWindow()->isVisible());
        QCOMPARE(lastClosed.count(), 0);
    }

    void splashShowsVersionThenNextWindow()
    {
        // The fake factory lets the check list and fire the splash's timers by hand, so no real
        // time has to pass.
        FakeTimerFactory timers;
        int shown = 0;
        // The callback only counts how often the next window would be opened; it must not run
        // before the timer fires and must run exactly once after it.
        auto *splash = new frmBegruessung(QString(), true, timers, [&] { ++shown; });
        // The QPointer turns null when the splash object is destroyed, which the QTRY_VERIFY at
        // the end waits for.
        QPointer<frmBegruessung> alive(splash);
        splash->show();
        QCOMPARE(splash->lblVersion->text(), QStringLiteral("Version: 2.0"));
        QCOMPARE(splash->windowTitle(), QString());
        QCOMPARE(splash->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(timers.active(3000).size(), 1);
        QCOMPARE(shown, 0);
        // Firing the timer registered with 3000 must call the callback and leave no active timers
        // behind. The splash is then destroyed, possibly through the event loop, which is why the
        // last check polls with QTRY_VERIFY.
        QVERIFY(timers.fire(3000));
        QCOMPARE(shown, 1);
        QVERIFY(timers.active().isEmpty());
        QTRY_VERIFY(alive.isNull());
    }

    void germanButtons()
    {
        // Qt's own texts speak German once the translation is loaded.
        QTimer::singleShot(0, [] {
            // Runs once ask() has shown its box; it compares the captions with the mnemonic
            // ampersands removed, requires Yes as default button, then answers No.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
            QCOMPARE(box->button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            QCOMPARE(box->windowTitle(), QStringLiteral("Sicherheitsabfrage"));
            box->button(QMessageBox::No)->click();
        });
        QtMessageService messages;
        // Answering Nein must make ask() return false.
        QVERIFY(!messages.ask(nullptr, QStringLiteral("Soll das Programm wirklich beendet werden?"),
                              QStringLiteral("Sicherheitsabfrage")));
    }

    // A Yes/No question has no third answer: neither Escape nor the window
    // system's close (close box, Alt+F4) may count as "Nein", or a slip of
    // the hand discards a teacher's list.
    void questionStaysUntilAnswered_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("yes");
        // Each question the program asks, with its text and box title; the loops below cross them
        // with both ways of dismissing and both final answers.
        const struct
        {
            const char *name;
            QString text;
            QString title;
        } questions[] = {
            {"save changes", QStringLiteral("Sollen die Änderungen gespeichert werden?"),
             QStringLiteral("Sicherheitsabfrage")},
            {"exit", QStringLiteral("Soll das Programm wirklich beendet werden?"),
             QStringLiteral("Sicherheitsabfrage")},
            {"delete record", QStringLiteral("Soll der markierte Datensatz wirklich gelöscht werden?"),
             QStringLiteral("Sicherheitsabfrage")},
            {"abort practice", QStringLiteral("Wollen Sie die Übung wirklich abbrechen?"),
             QStringLiteral("Sicherheitsabfrage")},
            {"go on practising", QStringLiteral("Alle Vokabeln wurden abgefragt. Soll die Übung fortgesetzt werden?"),
             QStringLiteral("Frage")},
        };
        // Five questions times two dismissals times two answers give twenty rows.
        for (const auto &q : questions) {
            for (const bool escape : {true, false}) {
                for (const bool yes : {true, false}) {
                    // Row names read, for example, "exit, Escape, then Ja".
                    QTest::addRow("%s, %s, then %s", q.name, escape ? "Escape" : "window closed", yes ? "Ja" : "Nein")
                        << q.text << q.title << escape << yes;
                }
            }
        }
    }

    void questionStaysUntilAnswered()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, escape);
        QFETCH(bool, yes);
        // found shows that the lambda met a message box at all; openAfterwards records whether the
        // box survived the attempt to dismiss it.
        bool found = false;
        bool openAfterwards = false;
        QTimer::singleShot(0, [&] {
            // The QPointer turns null if the Escape or close deletes the box while events are
            // processed, so the later checks do not touch a dead widget.
            QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            found = true;
            if (escape) {
                // As a keyboard sends it: to the box's focused button.
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_Escape);
            } else {
                // As the window system closes a window: a close event to its
                // native window, not to the widget.
                QCloseEvent close;
                QCoreApplication::sendEvent(box->windowHandle(), &close);
            }
            // Lets the key or close event take effect before checking whether the box is still
            // shown.
            QCoreApplication::processEvents();
            // If the box stayed open, the row's answer is clicked and ask() must return it. If it
            // closed but still exists, done(Yes) ends it so ask() returns, and the openAfterwards
            // check then fails.
            openAfterwards = box && box->isVisible();
            if (openAfterwards)
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            else if (box)
                box->done(QMessageBox::Yes);
        });
        QtMessageService messages;
        const bool result = messages.ask(nullptr, text, title);
        QVERIFY(found);
        QVERIFY2(openAfterwards, "the question closed without an answer");
        QCOMPARE(result, yes);
    }

    void dataFoldersBesideOrInstalled()
    {
        // Three layouts under one temporary root: a data folder beside the program's bin folder,
        // an installed one under prefix/share/wortello, and no folder at all.
        QTemporaryDir root;
        QDir dir(root.path());
        QVERIFY(dir.mkpath(QStringLiteral("build/bin/vokabeln")));
        QVERIFY(dir.mkpath(QStringLiteral("prefix/bin")));
        QVERIFY(dir.mkpath(QStringLiteral("prefix/share/wortello/KALDO_Hilfe")));
        // A folder beside the given program folder is found first.
        QCOMPARE(dataFolder(QStringLiteral("vokabeln"), dir.filePath(QStringLiteral("build/bin"))),
                 dir.filePath(QStringLiteral("build/bin/vokabeln")));
        // With nothing beside prefix/bin, dataFolder finds the folder under share/wortello next to
        // that bin folder.
        QCOMPARE(dataFolder(QStringLiteral("KALDO_Hilfe"), dir.filePath(QStringLiteral("prefix/bin"))),
                 dir.filePath(QStringLiteral("prefix/share/wortello/KALDO_Hilfe")));
        // Nothing found: beside the program, where the dialogs then start.
        QCOMPARE(dataFolder(QStringLiteral("vokabeln"), dir.filePath(QStringLiteral("prefix/bin"))),
                 dir.filePath(QStringLiteral("prefix/bin/vokabeln")));
    }

    void nameFilters_data()
    {
        // Filters come as bar-separated description|pattern pairs, and each pair becomes a Qt
        // filter "description (patterns)" with semicolons in the patterns turned into spaces. For
        // example, "Listen|*.csv;*.tsv" gives "Listen (*.csv *.tsv)". A lone pattern or an empty
        // description uses the pattern as description. A trailing bar adds nothing, and an empty
        // string gives no filter at all.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("one pair") << "*.wlq|*.wlq" << QStringList{"*.wlq (*.wlq)"};
        QTest::newRow("description with brackets") << "*.txt (Text)|*.txt" << QStringList{"*.txt (Text) (*.txt)"};
        QTest::newRow("two pairs") << "*.vok|*.vok|*.csv|*.csv" << QStringList{"*.vok (*.vok)", "*.csv (*.csv)"};
        QTest::newRow("patterns split by semicolons") << "Listen|*.csv;*.tsv" << QStringList{"Listen (*.csv *.tsv)"};
        QTest::newRow("pattern alone") << "*.wlq" << QStringList{"*.wlq (*.wlq)"};
        QTest::newRow("empty description") << "|*.wlq" << QStringList{"*.wlq (*.wlq)"};
        QTest::newRow("trailing bar") << "*.wlq|*.wlq|" << QStringList{"*.wlq (*.wlq)"};
        QTest::newRow("no filter") << "" << QStringList{};
    }

    void nameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        QCOMPARE(QtFileDialogService::nameFilters(filter), qt);
    }

    // The real dialog: the file-type box shows the description alone, and the
    // list offers the files of the first pattern.
    void fileTypeBox_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("exercise files") << "*.wlq|*.wlq" << QStringList{"*.wlq"} << QStringList{"a.wlq"};
        QTest::newRow("import") << "*.vok|*.vok" << QStringList{"*.vok"} << QStringList{"c.vok"};
        QTest::newRow("export") << "*.txt|*.txt" << QStringList{"*.txt"} << QStringList{"b.txt", "d.txt"};
        QTest::newRow("protocol") << "*.txt (Text)|*.txt" << QStringList{"*.txt (Text)"}
                                  << QStringList{"b.txt", "d.txt"};
        QTest::newRow("two pairs") << "*.vok|*.vok|*.csv|*.csv" << QStringList{"*.vok", "*.csv"}
                                   << QStringList{"c.vok"};
        QTest::newRow("two patterns") << "Übungen|*.wlq;*.vok" << QStringList{"Übungen"}
                                      << QStringList{"a.wlq", "c.vok"};
    }

    void fileTypeBox()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, types);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        // Five empty files of four types, so each row can show which files its first filter lets
        // through and which it hides.
        for (const char *name : {"a.wlq", "b.txt", "c.vok", "d.txt", "e.csv"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList shownTypes, shownFiles;
        QTimer::singleShot(0, [&] {
            // Runs inside the dialog's loop and looks up its children by the object names
            // fileTypeCombo and listView; if either is not found, its list stays empty and the
            // comparisons below fail.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
            // The folder is read in the background.
            (void)QTest::qWaitFor([&] { return list && list->model()->rowCount(list->rootIndex()) >= files.size(); },
                                  3000);
            // A short extra wait lets further rows arrive after the minimum count is reached, so
            // that surplus files would show up too.
            QTest::qWait(50);
            for (int i = 0; combo && i < combo->count(); ++i)
                shownTypes << combo->itemText(i);
            for (int r = 0; list && r < list->model()->rowCount(list->rootIndex()); ++r)
                shownFiles << list->model()->index(r, 0, list->rootIndex()).data().toString();
            // Rejecting makes chooseFile return an empty optional, which the check below expects.
            dialog->reject();
        });
        QtFileDialogService service;
        FileDialogOptions options;
        options.filter = filter;
        options.folder = dir.path();
        options.title = QStringLiteral("wlq-Datei öffnen");
        QVERIFY(!service.chooseFile(nullptr, options));
        QCOMPARE(shownTypes, types);
        // Only the set of files is compared, not the order the view lists them in.
        shownFiles.sort();
        QCOMPARE(shownFiles, files);
    }

    // The real save dialog after an import of sieben.vok: the folder of the
    // last use, the name with the dialog's own extension; Return takes it.
    void saveDialogProposesItsOwnType()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("klasse")));
        const QString vok = dir.filePath(QStringLiteral("klasse/sieben.vok"));
        QFile file(vok);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The memory is rooted at the temporary folder and told that the last file used was
        // klasse/sieben.vok. prepare must turn this into the dialog's start folder and a proposed
        // name carrying the filter's .wlq extension.
        FileDialogMemory memory(dir.path());
        memory.remember({vok, QStringLiteral("sieben.vok")});
        FileDialogOptions options;
        options.mode = FileDialogOptions::Mode::Save;
        options.filter = QStringLiteral("*.wlq|*.wlq");
        options.title = QStringLiteral("wlq-Datei speichern");
        // No sieben.wlq exists, so confirming an overwrite raises no question that would block the
        // Return below.
        options.confirmOverwrite = true;
        QString folder, name;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            folder = dialog->directory().absolutePath();
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            // Return accepts the proposed name, so the chosen path must be klasse/sieben.wlq.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        const std::optional<FileChoice> choice = QtFileDialogService().chooseFile(nullptr, memory.prepare(options));
        QCOMPARE(folder, dir.filePath(QStringLiteral("klasse")));
        QCOMPARE(name, QStringLiteral("sieben.wlq"));
        QVERIFY(choice);
        QCOMPARE(choice->path, dir.filePath(QStringLiteral("klasse/sieben.wlq")));
    }

    // A name typed without an extension gets the chosen type's; one with an
    // extension keeps it.
    void saveDialogAddsTheTypesExtension_data()
    {
        QTest::addColumn<QString>("filter");
        // typ is the index of the entry chosen in the file-type box, getippt the name typed, and
        // datei the title the choice must carry.
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("datei");
        const QString wlq = QStringLiteral("*.wlq|*.wlq");
        const QString export_ = QStringLiteral("*.txt|*.txt|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml");
        QTest::newRow("exercise file") << wlq << 0 << "Liste2"
                                       << "Liste2.wlq";
        QTest::newRow("extension typed") << wlq << 0 << "Liste2.wlq"
                                         << "Liste2.wlq";
        QTest::newRow("other extension kept") << wlq << 0 << "liste.txt"
                                              << "liste.txt";
        QTest::newRow("export, first type") << export_ << 0 << "liste"
                                            << "liste.txt";
        // Index 2 is the third pair of the export filter, *.tsv, so "liste" becomes "liste.tsv".
        QTest::newRow("export, type chosen") << export_ << 2 << "liste"
                                             << "liste.tsv";
        QTest::newRow("protocol") << "*.txt (Text)|*.txt" << 0 << "ben"
                                  << "ben.txt";
    }
    void saveDialogAddsTheTypesExtension()
    {
        QFETCH(QString, filter);
        QFETCH(int, typ);
        QFETCH(QString, getippt);
        QTemporaryDir dir;
        FileDialogOptions options;
        options.mode = FileDialogOptions::Mode::Save;
        options.filter = filter;
        options.folder = dir.path();
        options.title = QStringLiteral("speichern");
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
                combo->setCurrentIndex(typ), emit combo->textActivated(combo->itemText(typ));
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(getippt);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        const std::optional<FileChoice> choice = QtFileDialogService().chooseFile(nullptr, options);
        QVERIFY(choice);
        // The chosen title must equal the datei column, and the file must lie in the start folder.
        QTEST(choice->title, "datei");
        QCOMPARE(QFileInfo(choice->path).absolutePath(), dir.path());
    }

    // Nothing to choose about pages; printing to a PDF file stays.
    void printerDialogOffersNoPages()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
        QStringList shown;
        bool toFile = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Open the options part, as the user would.
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text().contains(QLatin1String(">>")))
                    b->click();
            // Object names of the print-range widgets; any of them that is visible within the
            // dialog is recorded, and none may be.
            for (const char *name : {"gbPrintRange", "printAll", "printRange", "from", "to", "pagesRadioButton",
                                     "printSelection", "printCurrentPage", "pageSetCombo"}) {
                auto *w = dialog->findChild<QWidget *>(QLatin1String(name));
                if (w && w->isVisibleTo(dialog))
                    shown << QLatin1String(name);
            }
            // The PDF file is the last printer offered.
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            if (printers && fileName) {
                // Selects the last printer entry, expected to be the PDF file. Its file-name edit
                // must then be visible and enabled, and it is given the path inside the temporary
                // folder.
                printers->setCurrentIndex(printers->count() - 1);
                toFile = fileName->isVisibleTo(dialog) && fileName->isEnabled();
                fileName->setText(pdf);
            }
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            // OK is clicked only with a file target; otherwise the dialog is rejected and toFile
            // stays false, which fails the check below.
            if (toFile && buttons)
                buttons->button(QDialogButtonBox::Ok)->click();
            else
                dialog->reject();
        });
        QtFileDialogService service;
        std::unique_ptr<PageSurface> surface = service.choosePrinter(nullptr);
        QCOMPARE(shown, QStringList());
        QVERIFY(toFile);
        QVERIFY(surface);
        // Prints one line through the surface the dialog produced; the file written must then
        // begin with the PDF header.
        Drucker printer(*surface);
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(11);
        printer.print(QStringLiteral("Liste"), true);
        QVERIFY(printer.endDoc());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
    }

    // The colours are drawn flat: the face of a rendered control holds the
    // colour itself, not a gradient near it.
    void flatColours_data()
    {
        // Each row gives a factory that builds the control inside the window, and the colour its
        // face must show.
        QTest::addColumn<Bauen>("bauen");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("command button") << Bauen([](QWidget *w) -> QWidget * {
            return new QPushButton(QStringLiteral("Weiter"), w);
        }) << kButtonFarbe;
        QTest::newRow("option button in toggle look") << Bauen([](QWidget *w) -> QWidget * {
            auto *toggle = new QPushButton(QStringLiteral("7"), w);
            toggle->setCheckable(true);
            return toggle;
        }) << kOptionFarbe;
        QTest::newRow("information frame")
            << Bauen([](QWidget *w) -> QWidget * { return new QGroupBox(QStringLiteral("Informationen"), w); })
            << kInfoFarbe;
        QTest::newRow("frame of option buttons") << Bauen([](QWidget *w) -> QWidget * {
            auto *frame = new QFrame(w);
            frame->setFrameShape(QFrame::Box);
            return frame;
        }) << kOptionFarbe;
        QTest::newRow("option button") << Bauen([](QWidget *w) -> QWidget * {
            return new QRadioButton(QStringLiteral("5 min"), w);
        }) << kOptionFarbe;
    }

    void flatColours()
    {
        QFETCH(Bauen, bauen);
        QFETCH(QColor, colour);
        QWidget window;
        QWidget *widget = bauen(&window);
        // The fixed 160x60 geometry keeps the sample points below inside the control and away from
        // its edges.
        widget->setGeometry(10, 10, 160, 60);
        setBackColour(widget, colour);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = widget->grab().toImage();
        // Inside the edges and the focus rectangle, away from the caption.
        for (const QPoint &at : {QPoint(148, 30), QPoint(30, 48), QPoint(130, 12), QPoint(130, 48)})
            QCOMPARE(image.pixelColor(at), colour);
        // The palette's Button role must carry the colour as well, not only the rendered pixels.
        QCOMPARE(widget->palette().color(QPalette::Button), colour);
    }

    // Pressed, checked and focused buttons look different from resting ones.
    void buttonStatesStayVisible_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("pressed") << "pressed";
        QTest::newRow("checked") << "checked";
        QTest::newRow("focused") << "focused";
    }

    void buttonStatesStayVisible()
    {
        QFETCH(QString, state);
        QWidget window;
        // Two identical buttons side by side. One stays at rest, the other is put into the row's
        // state, and their grabbed images must differ.
        auto *resting = new QPushButton(QStringLiteral("1"), &window);
        auto *changed = new QPushButton(QStringLiteral("1"), &window);
        resting->setGeometry(10, 10, 60, 40);
        changed->setGeometry(80, 10, 60, 40);
        for (QPushButton *b : {resting, changed}) {
            b->setCheckable(state == QLatin1String("checked"));
            setBackColour(b, kOptionFarbe);
        }
        window.resize(150, 60);
        window.show();
        window.activateWindow();
        // The window must be active, or setFocus would not give the button focus and the focused
        // case could not differ.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (state == QLatin1String("pressed"))
            changed->setDown(true);
        else if (state == QLatin1String("checked"))
            changed->setChecked(true);
        else
            changed->setFocus(Qt::TabFocusReason);
        // Only the focused case may hold focus, so the pressed and checked images do not differ
        // merely by a focus frame.
        QVERIFY(changed->hasFocus() == (state == QLatin1String("focused")));
        const QImage before = resting->grab().toImage();
        const QImage after = changed->grab().toImage();
        QVERIFY(before != after);
        // The edge changes; a focused button keeps its face colour.
        if (state == QLatin1String("focused"))
            QCOMPARE(after.pixelColor(10, 30), kOptionFarbe);
        else
            QVERIFY(after.pixelColor(0, 0) != before.pixelColor(0, 0));
    }

    void randomStaysInRange()
    {
        QtRandomService random;
        // Each of 1000 draws must fall in the half-open range from 0 up to, but not including, 1.
        for (int i = 0; i < 1000; ++i) {
            const double r = random.next();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    void printerObjectMovesLikeThePrinter()
    {
        PrintLog log;
        // The checks below imply that this surface measures 2.0 of width per character and 5.0 of
        // line height.
        FakePageSurface surface(log, 2.0, 5.0);
        Drucker printer(surface);
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(11);
        printer.setCurrentX(25);
        printer.setCurrentY(20);
        // Printing "ab" without a line end moves X from 25 by 2 × 2.0 to 29.
        printer.print(QStringLiteral("ab"), false);
        QCOMPARE(printer.currentX(), 29.0);
        // "c" continues the same line, and the embedded CR LF plus the trailing line end make two
        // line ends. They take Y from 20 by 2 × 5.0 to 30 and set X back to 0.
        printer.print(QStringLiteral("c\r\nd"), true);
        QCOMPARE(printer.currentX(), 0.0);
        QCOMPARE(printer.currentY(), 30.0);
        // A new page puts Y back at the top.
        printer.newPage();
        QCOMPARE(printer.currentY(), 0.0);
        printer.print(QStringLiteral("e"), false);
        QVERIFY(printer.endDoc());
        // The log holds two pages and the lines "abc", "d" and "e". Font family and size reach the
        // first item, and item 2, "d" after the break, starts at x 0 although printing began at
        // 25.
        QCOMPARE(log.pages, 2);
        QCOMPARE(log.lines(), (QStringList{QStringLiteral("abc"), QStringLiteral("d"), QStringLiteral("e")}));
        QCOMPARE(log.items.first().family, QStringLiteral("Arial"));
        QCOMPARE(log.items.first().pointSize, 11.0);
        QCOMPARE(log.items.at(2).x, 0.0);
    }

    void printsToPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("liste.pdf"));
        {
            std::unique_ptr<QPrinterSurface> surface = QPrinterSurface::forPdf(path);
            Drucker printer(*surface);
            printer.setFontName(QStringLiteral("Arial"));
            printer.setFontSize(11);
            printer.setCurrentX(25);
            printer.setCurrentY(20);
            printer.print(QStringLiteral("Übersicht"), true);
            // For 11-point Arial the line height must lie between 3 and 7 in the surface's units,
            // and four wide letters must measure wider than four narrow ones, so real font metrics
            // are in use.
            QVERIFY(printer.lineHeight() > 3.0 && printer.lineHeight() < 7.0);
            QVERIFY(surface->textWidth(QStringLiteral("MMMM"), printer.font())
                    > surface->textWidth(QStringLiteral("iiii"), printer.font()));
            printer.newPage();
            printer.print(QStringLiteral("Seite 2"), true);
            QVERIFY(printer.endDoc());
        }
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Counts page objects followed by either a newline or a space; "/Type /Pages" matches
        // neither form, so the sum is the page count, 2.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);
    }

    // While a run goes on its window takes no click and no close, before the
    // dialog shows too; "Abbrechen" is answered at the next step, and after
    // the run the window is as before.
    void progressHoldsItsWindow()
    {
        QWidget fenster;
        auto *knopf = new QPushButton(QStringLiteral("Drucken"), &fenster);
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        QSignalSpy geklickt(knopf, &QPushButton::clicked);
        QtProgressService progress;
        // begin takes the button, a title and the step count 2. The button's window must then
        // refuse clicks, keys and closing while the run lasts.
        progress.begin(knopf, QStringLiteral("Drucken"), 2);
        QVERIFY(progress.dialog());
        QCOMPARE(progress.dialog()->windowTitle(), QStringLiteral("Drucken"));
        // Neither a mouse click nor a space key may reach the button during the run, so the spy
        // count stays at 0.
        QTest::mouseClick(knopf, Qt::LeftButton);
        QTest::keyClick(knopf, Qt::Key_Space);
        QVERIFY(progress.step(1, QStringLiteral("Seite 1 von 2")));
        QCOMPARE(progress.dialog()->labelText(), QStringLiteral("Seite 1 von 2"));
        QCOMPARE(geklickt.count(), 0);
        // close() returns false while the run holds the window.
        QVERIFY(!fenster.close());
        // Cancelling in the dialog is reported only by the next step call, which returns false.
        progress.dialog()->cancel();
        QVERIFY(!progress.step(2, QStringLiteral("Seite 2 von 2")));
        // end removes the dialog and releases the window: a click then counts once and close
        // succeeds.
        progress.end();
        QVERIFY(!progress.dialog());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(geklickt.count(), 1);
        QVERIFY(fenster.close());
    }

    // A failure keeps its fixed text and offers the reason behind it in the
    // box's details, while the program's timers go on.
    void fehlerBietetDenGrund()
    {
        // A 5 ms timer counts ticks while the box is open, to show that inform's modal wait lets
        // other timers run.
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(5);
        QString details;
        QString text;
        // Fires after 50 ms, giving the tick timer time to run before the box is answered; the box
        // must offer two buttons, OK and the details button.
        QTimer::singleShot(50, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            details = box->detailedText();
            QCOMPARE(box->buttons().size(), 2); // OK and the details button
            box->button(QMessageBox::Ok)->click();
        });
        QtMessageService messages;
        // inform gets the fixed text, a title and a reason. The reason must land in the box's
        // detailed text while the main text stays fixed.
        messages.inform(nullptr, QStringLiteral("Diese Datei kann leider nicht geöffnet werden."),
                        QStringLiteral("Fehler"), QStringLiteral("/tmp/x.wlq: keine gewöhnliche Datei"));
        QCOMPARE(text, QStringLiteral("Diese Datei kann leider nicht geöffnet werden."));
        QCOMPARE(details, QStringLiteral("/tmp/x.wlq: keine gewöhnliche Datei"));
        QVERIFY(ticks > 0);
    }
};

// Generates main() with a full QApplication, since these checks create widgets.
QTEST_MAIN(TestCommonUi)
#include "test_common_ui.moc"
