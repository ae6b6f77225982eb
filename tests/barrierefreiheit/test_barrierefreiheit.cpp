/*
 * Accessibility tests for the quiz and editor windows, run against fake services. A checker walks
 * every control of a window and reports any without an accessible name or out of reach of Tab.
 * Other tests compare the names and descriptions of single controls as the state changes, and
 * check that Enter presses the focused button. The Quiz helper drives a QuizApp from the selection
 * screen to the quiz screen.
 */
#include "abfrageengine.h"
#include "editordokument.h"
#include "fakes.h"
#include "filewriter.h"
#include "frmabfrage.h"
#include "frmauswahl.h"
#include "frmauswertung.h"
#include "frmeingabe.h"
#include "frmloesung.h"
#include "frmname.h"
#include "frmprotokolle.h"
#include "frmstart.h"
#include "frmzeit.h"
#include "helpwindow.h"
#include "hilfe.h"
#include "protokollbefehl.h"
#include "qtservices.h"
#include "quizapp.h"
#include "suchleiste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// Folder given at build time; the sample vocabulary files and the help pages are read from below
// it.
const QString kDaten = QStringLiteral(WORTELLO_DATA_SOURCE);

// With no accessible interface the text is empty, so the checker reports the control as having no
// name.
QString text(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(what) : QString();
}

// Only these kinds count as controls; labels, frames and plain widgets are skipped.
bool bedienbar(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
        || qobject_cast<QTextEdit *>(w) || qobject_cast<QAbstractItemView *>(w);
}

// Every control of the window that a user works with: what lacks a name for
// screen readers or cannot be reached with the keyboard.
QStringList maengel(QWidget *window)
{
    QStringList result;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    // Counts the checked controls, so a window in which none was found fails instead of passing
    // unchecked.
    int geprueft = 0;
    for (QWidget *w : children) {
        // Qt's own helpers, such as the menu bar's overflow button, are not the program's.
        if (!bedienbar(w) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++geprueft;
        const QString wer = QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
        // trimmed() makes a name made only of spaces count as missing.
        if (text(w, QAccessible::Name).trimmed().isEmpty())
            result << wer + QStringLiteral(": no accessible name");
        // Tests the TabFocus bit: StrongFocus includes it, ClickFocus alone does not.
        if (!(w->focusPolicy() & Qt::TabFocus))
            result << wer + QStringLiteral(": not reachable with Tab");
    }
    if (geprueft == 0)
        result << QStringLiteral("%1: no controls found").arg(window->objectName());
    return result;
}

// do/while(false) makes the macro one statement; a failure lists every fault found, one per line.
#define PRUEFEN(window)                                                                                                \
    do {                                                                                                               \
        const QStringList m = maengel(window);                                                                         \
        QVERIFY2(m.isEmpty(), qPrintable(m.join(QLatin1Char('\n'))));                                                  \
    } while (false)

struct Quiz
{
    FakeServices fakes;
    std::unique_ptr<QuizApp> app;

    Quiz()
    {
        // Random draws the fakes are not given a value for return 0.0, so every run takes the same
        // course.
        fakes.random.setFallback(0.0);
        app = std::make_unique<QuizApp>(fakes.services());
    }

    // Selection screen, the sample file chosen through the fake dialog, name "Ben", and the preset
    // time: each step's click opens the next screen.
    frmAbfrage *bisZurAbfrage()
    {
        app->frmAuswahlZeigen();
        fakes.files.choose(kDaten + QStringLiteral("/vokabeln/tiere_englisch.wlq"));
        app->auswahl()->cmdDat->click();
        app->auswahl()->cmdWeiter->click();
        app->name()->txtName->setText(QStringLiteral("Ben"));
        app->name()->cmdWeiter->click();
        app->zeit()->cmdweiter->click();
        // processEvents runs queued calls; deferred deletions need sendPostedEvents, after which
        // the unloaded screens are gone and their QPointers read null.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return app->abfrage();
    }
};

} // namespace

class TestBarrierefreiheit : public QObject
{
    Q_OBJECT
private slots:
    void jederQuizSchirm();
    void jedesEditorFenster();
    void tastenSagenIhrZeichen_data();
    void tastenSagenIhrZeichen();
    void fehlerkaestchenUndUhrFolgenDemZustand();
    void eingabetasteDrueckt_data();
    void eingabetasteDrueckt();
    void zaehlerBeschreibtDieTextfelder();
    void eingabetasteInAllenFenstern();
};

// Each screen passes the checker at the point the flow reaches it, then single names and
// descriptions are compared.
void TestBarrierefreiheit::jederQuizSchirm()
{
    Quiz quiz;
    quiz.app->frmAuswahlZeigen();
    PRUEFEN(quiz.app->auswahl());
    quiz.fakes.files.choose(kDaten + QStringLiteral("/vokabeln/tiere_englisch.wlq"));
    quiz.app->auswahl()->cmdDat->click();
    quiz.app->auswahl()->cmdWeiter->click();
    PRUEFEN(quiz.app->name());
    QCOMPARE(text(quiz.app->name()->txtName, QAccessible::Name), QStringLiteral("Name:"));
    // The tenth grade button, index 9, is described as "Klassenstufe 10".
    QCOMPARE(text(quiz.app->name()->klassenstufe.at(9), QAccessible::Description), QStringLiteral("Klassenstufe 10"));
    quiz.app->name()->txtName->setText(QStringLiteral("Ben"));
    quiz.app->name()->cmdWeiter->click();
    PRUEFEN(quiz.app->zeit());
    QCOMPARE(text(quiz.app->zeit()->txtMinuten, QAccessible::Name), QStringLiteral("Freie Zeiteingabe:"));
    quiz.app->zeit()->cmdweiter->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmAbfrage *abfrage = quiz.app->abfrage();
    PRUEFEN(abfrage);
    abfrage->cmdWeissNicht->click();
    QVERIFY(abfrage->loesung()->isVisible());
    QCOMPARE(text(abfrage->loesung(), QAccessible::Name), QStringLiteral("Lösungsanzeige"));
    // Past the first task, so the abort leads to the protocol.
    QVERIFY(quiz.fakes.timers.fire(AbfrageEngine::kLoesungDauer));
    // The fake message service answers Yes to the next question, so the abort goes through.
    quiz.fakes.messages.answer(true);
    abfrage->cmdabbruch->click();
    // Runs the queued laufZuEnde, which makes the protocol screen, then deletes the unloaded quiz
    // screen.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(quiz.app->auswertung());
    PRUEFEN(quiz.app->auswertung());
    QCOMPARE(text(quiz.app->auswertung()->txtProtokoll, QAccessible::Name), QStringLiteral("Übungsprotokoll"));

    // The help window comes from a real help service over the sample help folder.
    QtHelpService hilfe(kDaten + QStringLiteral("/KALDO_Hilfe"));
    hilfe.showTopic(kHilfeWillkommen);
    PRUEFEN(hilfe.helpWindow());
}

void TestBarrierefreiheit::jedesEditorFenster()
{
    FakeServices fakes;
    QTemporaryDir dokumente;
    // The editor's start window works in a temporary documents folder.
    frmStart start(fakes.services(), dokumente.path());
    start.show();
    PRUEFEN(&start);
    fakes.files.choose(kDaten + QStringLiteral("/vokabeln/alltag_englisch.wlq"));
    start.cmdOeffnen->click();
    QCOMPARE(text(start.lstFragen, QAccessible::Name), QStringLiteral("Datensätze"));
    // The record list's description is exactly the text of the count label.
    QCOMPARE(text(start.lstFragen, QAccessible::Description), start.lblAnzahl->text());

    start.cmdDatensatzNeu->click();
    PRUEFEN(start.eingabe());
    start.eingabe()->cmdAbbrechen->click();
    // The cancelled input window must be deleted before the edit button opens a new one.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    start.lstFragen->setCurrentIndex(start.lstFragen->model()->index(0, 0));
    start.cmdDatensatzBearbeiten->click();
    QVERIFY(start.eingabe());
    PRUEFEN(start.eingabe());
    QCOMPARE(text(start.eingabe()->txtSpr2B, QAccessible::Name),
             QStringLiteral("Übersetzung, Bedeutung/Schreibweise B"));
    start.eingabe()->cmdAbbrechen->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    start.suchleiste->oeffnen();
    PRUEFEN(start.suchleiste);
    QCOMPARE(text(start.suchleiste->txtSuche, QAccessible::Name), QStringLiteral("Suchen"));
    start.suchleiste->schliessen();

    // A protocol with a line the exercise does not hold, and a file that
    // is none: every part of the window shows.
    QFile protokoll(dokumente.filePath(QStringLiteral("p.txt")));
    QVERIFY(protokoll.open(QIODevice::WriteOnly));
    protokoll.write("Ben 7b\r\n\r\nNicht \xFC"
                    "bersetzte Vokabeln\r\n1 x nichts - da\r\n\r\nVokabeln mit Tippfehlern\r\n");
    protokoll.close();
    // The protocol choice is replaced by a lambda that returns the file written above and a path
    // that does not exist.
    start.protokolle->setWahl([&](QWidget *, const QString &) {
        return QStringList{protokoll.fileName(), dokumente.filePath(QStringLiteral("fehlt.txt"))};
    });
    start.mnuProtokolle->trigger();
    QVERIFY(start.protokolle->auswertung());
    PRUEFEN(start.protokolle->auswertung());
    QCOMPARE(text(start.protokolle->auswertung()->tblAuswertung, QAccessible::Name),
             QStringLiteral("Auswertung je Datensatz"));
    start.protokolle->auswertung()->close();
}

// Each row gives an index into cmdTast, the expected accessible name and the expected description.
void TestBarrierefreiheit::tastenSagenIhrZeichen_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");
    QTest::newRow("capital") << 0 << "A"
                             << "Taste A (Großbuchstabe)";
    QTest::newRow("small") << 51 << "z"
                           << "Taste z (Kleinbuchstabe)";
    QTest::newRow("umlaut") << 52 << "Ä"
                            << "Taste Ä (Großbuchstabe)";
    QTest::newRow("sharp s") << 58 << "ß"
                             << "Taste ß";
    QTest::newRow("comma") << 59 << ","
                           << "Taste , (Komma)";
    QTest::newRow("apostrophe") << 64 << "'"
                                << "Taste ' (Apostroph)";
    QTest::newRow("space bar") << 65 << "Leertaste"
                               << "Leertaste: tippt ein Leerzeichen";
}

void TestBarrierefreiheit::tastenSagenIhrZeichen()
{
    QFETCH(int, taste);
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);
    Quiz quiz;
    frmAbfrage *abfrage = quiz.bisZurAbfrage();
    // The name is the character itself; the description says it in words, with its case where it
    // has one.
    QCOMPARE(text(abfrage->cmdTast.at(taste), QAccessible::Name), name);
    QCOMPARE(text(abfrage->cmdTast.at(taste), QAccessible::Description), beschreibung);
}

void TestBarrierefreiheit::fehlerkaestchenUndUhrFolgenDemZustand()
{
    Quiz quiz;
    frmAbfrage *abfrage = quiz.bisZurAbfrage();
    // The three error boxes are numbered from 1 in their names, and all start without a fault.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(text(abfrage->pctFehler.at(i), QAccessible::Name), QStringLiteral("Fehlerkästchen %1").arg(i + 1));
        QCOMPARE(text(abfrage->pctFehler.at(i), QAccessible::Description), QStringLiteral("kein Fehler"));
    }
    QCOMPARE(text(abfrage->lblZeit, QAccessible::Name), QStringLiteral("Uhr"));
    QCOMPARE(text(abfrage->lblZeit, QAccessible::Description),
             QStringLiteral("Vergangene Übungszeit: 0 Minuten und 0 Sekunden"));

    // The answer never starts with a 'q' in the sample.
    QVERIFY(!quiz.app->variablen().strLoesungen[0].startsWith(QLatin1Char('q')));
    // A wrong letter marks the first box as a fault and the answer's description says it is wrong.
    QTest::keyClicks(abfrage, QStringLiteral("q"));
    QCOMPARE(text(abfrage->pctFehler.at(0), QAccessible::Description), QStringLiteral("Fehler"));
    QCOMPARE(text(abfrage->pctFehler.at(1), QAccessible::Description), QStringLiteral("kein Fehler"));
    QVERIFY(text(abfrage->lblAntwort, QAccessible::Description).contains(QStringLiteral("falsch")));
    // Backspace removes the letter and the answer's description returns to its plain text.
    QTest::keyClick(abfrage, Qt::Key_Backspace);
    QCOMPARE(text(abfrage->lblAntwort, QAccessible::Description), QStringLiteral("Deine Antwort"));

    // 61 ticks show "01:01", one second per tick, and the description uses the singular forms.
    for (int i = 0; i < 61; ++i)
        quiz.fakes.timers.fire(AbfrageEngine::kTakt);
    QCOMPARE(abfrage->lblZeit->text(), QStringLiteral("01:01"));
    QCOMPARE(text(abfrage->lblZeit, QAccessible::Description),
             QStringLiteral("Vergangene Übungszeit: 1 Minute und 1 Sekunde"));
}

void TestBarrierefreiheit::eingabetasteDrueckt_data()
{
    // Columns: the button's object name, whether the solution shows afterwards, and how many
    // questions the message service should get.
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("loesungSichtbar");
    QTest::addColumn<int>("fragen");
    // Return on an on-screen key types nothing, as for any key that is not one of them.
    QTest::newRow("on-screen key") << "cmdTast_0" << false << 0;
    QTest::newRow("don't know") << "cmdWeissNicht" << true << 0;
    QTest::newRow("abort asks") << "cmdabbruch" << false << 1;
}

void TestBarrierefreiheit::eingabetasteDrueckt()
{
    QFETCH(QString, knopf);
    QFETCH(bool, loesungSichtbar);
    QFETCH(int, fragen);
    Quiz quiz;
    frmAbfrage *abfrage = quiz.bisZurAbfrage();
    auto *button = abfrage->findChild<QPushButton *>(knopf);
    QVERIFY(button);
    const QString vorher = abfrage->lblAntwort->text();
    // The abort row answers No, so the quiz goes on and exactly one question is counted.
    if (fragen > 0)
        quiz.fakes.messages.answer(false);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(abfrage->loesung()->isVisible(), loesungSichtbar);
    QCOMPARE(quiz.fakes.messages.calls.size(), fragen);
    // In every row Return types nothing into the answer.
    QCOMPARE(quiz.app->variablen().strEingabe, QString());
    // Where no solution shows, the answer label must be unchanged.
    if (!loesungSichtbar)
        QCOMPARE(abfrage->lblAntwort->text(), vorher);
}

void TestBarrierefreiheit::zaehlerBeschreibtDieTextfelder()
{
    FakeServices fakes;
    QTemporaryDir dokumente;
    frmStart start(fakes.services(), dokumente.path());
    start.cmdDatensatzNeu->click();
    frmEingabe *eingabe = start.eingabe();
    // The fields of the first language share one count of 100 characters: 60 in A leave 40 on C,
    // while B's 41 more make 101, one too many, shown on A.
    QCOMPARE(text(eingabe->txtSpr1C, QAccessible::Description), QStringLiteral("noch 100 Zeichen"));
    QTest::keyClicks(eingabe->txtSpr1A, QString(60, QLatin1Char('x')));
    QCOMPARE(text(eingabe->txtSpr1C, QAccessible::Description), QStringLiteral("noch 40 Zeichen"));
    // The second language's fields keep their own count, untouched by the first language's text.
    QCOMPARE(text(eingabe->txtSpr2A, QAccessible::Description), QStringLiteral("noch 100 Zeichen"));
    eingabe->txtSpr1B->setPlainText(QString(41, QLatin1Char('y')));
    QCOMPARE(text(eingabe->txtSpr1A, QAccessible::Description), QStringLiteral("1 Zeichen zu viel"));
    eingabe->cmdAbbrechen->click();
}

// Outside the quiz screen too, Enter presses the focused button.
void TestBarrierefreiheit::eingabetasteInAllenFenstern()
{
    // Focuses the button, then sends the key to it.
    const auto druecken = [](QPushButton *button, Qt::Key taste) {
        button->setFocus();
        QTest::keyClick(button, taste);
    };

    Quiz quiz;
    quiz.app->frmAuswahlZeigen();
    quiz.fakes.files.choose(kDaten + QStringLiteral("/vokabeln/tiere_englisch.wlq"));
    druecken(quiz.app->auswahl()->cmdDat, Qt::Key_Return);
    // Return on the open button asked the fake file dialog exactly once and loaded the sample
    // file.
    QCOMPARE(quiz.fakes.files.fileRequests.size(), 1);
    QCOMPARE(quiz.app->auswahl()->lblDatei->text(), QStringLiteral("tiere_englisch.wlq"));
    // Enter, the keypad key, moves on to the name screen just as Return would.
    druecken(quiz.app->auswahl()->cmdWeiter, Qt::Key_Enter);
    QVERIFY(quiz.app->name() && quiz.app->name()->isVisible());

    FakeServices fakes;
    QTemporaryDir dokumente;
    frmStart start(fakes.services(), dokumente.path());
    start.show();
    druecken(start.cmdDatensatzNeu, Qt::Key_Return);
    QVERIFY(start.eingabe() && start.eingabe()->isVisible());
    // Return on the cancel button closes the input window; after the deferred delete the editor
    // reports none.
    druecken(start.eingabe()->cmdAbbrechen, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!start.eingabe());

    QtHelpService hilfe(kDaten + QStringLiteral("/KALDO_Hilfe"));
    hilfe.showTopic(kHilfeWillkommen);
    // The last of its buttons closes it.
    const QList<QPushButton *> knoepfe = hilfe.helpWindow()->findChildren<QPushButton *>();
    // The "&" marks the mnemonic letter in the button text.
    QCOMPARE(knoepfe.last()->text(), QStringLiteral("Schl&ießen"));
    druecken(knoepfe.last(), Qt::Key_Return);
    QVERIFY(!hilfe.helpWindow()->isVisible());
}

// Creates the application and runs the slots of TestBarrierefreiheit as test functions.
QTEST_MAIN(TestBarrierefreiheit)
#include "test_barrierefreiheit.moc"
