// The teacher builds a list in the editor, the pupil practises it in the quiz:
// the protocol names exactly the records the pupil failed and mistyped.
#include "abfrageengine.h"
#include "fakes.h"
#include "frmabfrage.h"
#include "frmauswahl.h"
#include "frmauswertung.h"
#include "frmeingabe.h"
#include "frmloesung.h"
#include "frmname.h"
#include "frmstart.h"
#include "frmzeit.h"
#include "quizapp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks that the button is visible and enabled before clicking, so a hidden or disabled button is
// reported as a test failure instead of the click having no effect.
void klicke(QPushButton *button)
{
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Handles pending events and then the deferred deletions, so forms closed with deleteLater are
// destroyed before the test looks at the next screen.
void verarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the lines of a titled section up to the first blank line, keeping the CRLF of its last
// line; for "X\r\nA\r\nB\r\n\r\nY" and "X", von is 3, bis is 7, and mid(3, 6) gives "A\r\nB\r\n".
QString abschnitt(const QString &protokoll, const QString &titel)
{
    const qsizetype start = protokoll.indexOf(titel + QStringLiteral("\r\n"));
    if (start < 0)
        return QStringLiteral("(no section %1)").arg(titel);
    // The 2 skips the CRLF that ends the title line.
    const qsizetype von = start + titel.size() + 2;
    const qsizetype bis = protokoll.indexOf(QStringLiteral("\r\n\r\n"), von);
    // With no blank line after the section, the rest of the protocol is returned.
    return protokoll.mid(von, bis < 0 ? -1 : bis + 2 - von);
}

} // namespace

class TestEndeZuEnde : public QObject
{
    Q_OBJECT
private slots:
    void vomEditorZumProtokoll()
    {
        // The directory outlives the teacher's block, so the saved file is still on disk for the
        // pupil's part.
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("tiere.wlq"));

        // The teacher: three records through the input form, saved.
        {
            // The editor and its fakes are destroyed at the end of this block, so the quiz can see
            // only what was written to the file.
            FakeServices fakes;
            frmStart start(fakes.services(), dir.path());
            start.show();
            const QList<QStringList> saetze{
                {QStringLiteral("der Hund"), QStringLiteral("the dog"), QStringLiteral("the hound")},
                {QStringLiteral("die Katze"), QStringLiteral("the cat"), QString()},
                {QStringLiteral("das Haus"), QStringLiteral("the house"), QString()}};
            // Each record opens a fresh input form, and an empty third field leaves that record
            // with a single translation.
            for (const QStringList &satz : saetze) {
                klicke(start.cmdDatensatzNeu);
                frmEingabe *form = start.eingabe();
                QVERIFY(form);
                QTest::keyClicks(form->txtSpr1A, satz.at(0));
                QTest::keyClicks(form->txtSpr2A, satz.at(1));
                QTest::keyClicks(form->txtSpr2B, satz.at(2));
                klicke(form->cmdSatzSpeichern);
            }
            QCOMPARE(start.lblAnzahl->text(), QStringLiteral("3 Datensätze"));
            // The fake file dialog hands out this path when the save button asks for one.
            fakes.files.choose(datei);
            klicke(start.cmdSpeichern);
            QCOMPARE(start.windowTitle(), QStringLiteral("KALDO-Wortello (Eingabemodul) - tiere.wlq"));
            // No message box appeared, so saving raised neither an error nor a question.
            QVERIFY(fakes.messages.calls.isEmpty());
        }

        // The pupil: opens the file on the selection screen and practises once.
        FakeServices fakes;
        FakeFileDialogService &files = fakes.files;
        FakeTimerFactory &timers = fakes.timers;
        // Every random draw yields 0.0, so the quiz asks its questions in the same order on each
        // run.
        fakes.random.setFallback(0.0);
        // The run's only question: whether to go on after every record was asked.
        fakes.messages.answer(false);
        QuizApp app(fakes.services());
        app.frmAuswahlZeigen();
        files.choose(datei);
        klicke(app.auswahl()->cmdDat);
        QCOMPARE(app.auswahl()->lblAnzahl->text(), QStringLiteral("3 Fragen"));
        klicke(app.auswahl()->cmdWeiter);
        QTest::keyClicks(app.name()->txtName, QStringLiteral("Ben"));
        klicke(app.name()->cmdWeiter);
        QTest::mouseClick(app.zeit()->optZeit.at(9), Qt::LeftButton); // a single pass
        klicke(app.zeit()->cmdweiter);
        // Lets the quiz form that follows the time choice come up before the loop reads it.
        verarbeiten();

        // Hund: a typo, then right. Katze: not known, then right when asked
        // again. Haus: right at once. Either form of a translation counts.
        QStringList gesehen;
        // The bound of ten ends the loop if the quiz never finishes; a null abfrage() ends it when
        // the quiz form is gone.
        for (int aufgabe = 0; aufgabe < 10 && app.abfrage(); ++aufgabe) {
            frmAbfrage *abfrage = app.abfrage();
            const QString frage = abfrage->lblFrage->text();
            const bool erstesMal = !gesehen.contains(frage);
            gesehen << frage;
            if (frage == QLatin1String("der Hund")) {
                // Types "the hx", deletes the x and then adds "ound", so the answer becomes "the
                // hound" after a correction; this is why Hund is listed among the records with
                // typing errors.
                QTest::keyClicks(abfrage, QStringLiteral("the hx"));
                QTest::keyClick(abfrage, Qt::Key_Backspace);
                QTest::keyClicks(abfrage, QStringLiteral("ound"));
            } else if (frage == QLatin1String("die Katze") && erstesMal) {
                klicke(abfrage->cmdWeissNicht);
                QVERIFY(abfrage->loesung()->isVisible());
                // Lets the solution's display time run out; continue skips the praise timer
                // because no right answer was given.
                QVERIFY(timers.fire(AbfrageEngine::kLoesungDauer));
                continue;
            } else {
                QTest::keyClicks(abfrage,
                                 frage == QLatin1String("die Katze") ? QStringLiteral("the cat")
                                                                     : QStringLiteral("the house"));
            }
            // After a right answer, the praise timer must be pending; firing it moves the quiz on,
            // and a failure names the question.
            QVERIFY2(timers.fire(AbfrageEngine::kLobDauer), qPrintable(frage));
            verarbeiten();
        }
        // Four questions in all: Hund, Katze, Haus and Katze again.
        QCOMPARE(gesehen.size(), 4);
        // The question at the end of the pass is the only message box shown, and it was answered
        // no.
        QCOMPARE(fakes.messages.calls.size(), 1);
        QCOMPARE(fakes.messages.calls.constFirst().title, QStringLiteral("Frage"));
        QVERIFY(fakes.messages.calls.constFirst().question);

        frmAuswertung *auswertung = app.auswertung();
        QVERIFY(auswertung && auswertung->isVisible());
        const QString protokoll = auswertung->protokoll();
        QVERIFY2(protokoll.startsWith(QStringLiteral("Ben")), qPrintable(protokoll));
        QCOMPARE(abschnitt(protokoll, QStringLiteral("Nicht übersetzte Vokabeln")),
                 QStringLiteral("1 x die Katze - the cat\r\n"));
        QCOMPARE(abschnitt(protokoll, QStringLiteral("Vokabeln mit Tippfehlern")),
                 QStringLiteral("1 x der Hund - the dog / the hound\r\n"));
        // Four questions were asked, and two of them counted as errors: the unknown Katze and the
        // mistyped Hund.
        QVERIFY(protokoll.contains(QStringLiteral("Abfragen: 4\r\n\r\nFehler: 2\r\n")));
    }
};

QTEST_MAIN(TestEndeZuEnde)
#include "test_ende_zu_ende.moc"
