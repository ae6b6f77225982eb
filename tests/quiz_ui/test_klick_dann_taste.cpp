// A button of the quiz screen clicked with the mouse, then a key typed: the
// key does what the typed-character rule says and never presses the button.

#include "quizharness.h"

#include "frmloesung.h"

#include <QApplication>

namespace {

// What a click leaves on the screen: the task shown, the answer typed so
// far, the errors counted, and the next character of an accepted answer.
struct NachDemKlick
{
    QString frage;
    QString getippt;
    int fehler;
    QChar richtig;
};

// Clicks the button as the pupil does and lets what it starts run out: the
// abort question is answered No, a solution asked for is shown to its end.
void klicken(Quiz &q, const QString &knopf)
{
    if (knopf == QLatin1String("cmdabbruch"))
        q.fakes.messages.answer(false);
    auto *button = q.abfrage()->findChild<QPushButton *>(knopf);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    if (knopf == QLatin1String("cmdWeissNicht"))
        QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLoesungDauer));
}

} // namespace

class TestKlickDannTaste : public QObject
{
    Q_OBJECT
private slots:
    void klickDannTaste_data();
    void klickDannTaste();
};

void TestKlickDannTaste::klickDannTaste_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("fehler");

    // The draw always takes the first record of the pool: "der Hund" -
    // "the dog", then "die Katze" - "the cat".
    const QList<std::pair<QString, NachDemKlick>> knoepfe{
        {QStringLiteral("cmdTausch"), {QStringLiteral("the dog"), QString(), 0, QLatin1Char('d')}},
        {QStringLiteral("cmdWeissNicht"), {QStringLiteral("die Katze"), QString(), 1, QLatin1Char('t')}},
        {QStringLiteral("cmdabbruch"), {QStringLiteral("der Hund"), QString(), 0, QLatin1Char('t')}},
        {QStringLiteral("cmdTast_39"), {QStringLiteral("der Hund"), QStringLiteral("t"), 0, QLatin1Char('h')}},
    };
    for (const auto &[knopf, n] : knoepfe) {
        // Enter is no character of the 66: dropped.
        QTest::addRow("%s, Enter", qPrintable(knopf))
            << knopf << int(Qt::Key_Return) << "\r" << n.frage << n.getippt + "_" << n.fehler;
        // A space is one of them, and wrong at this place in every task here.
        QTest::addRow("%s, Leertaste", qPrintable(knopf))
            << knopf << int(Qt::Key_Space) << " " << n.frage << n.getippt + " _" << n.fehler + 1;
        QTest::addRow("%s, Buchstabe", qPrintable(knopf))
            << knopf << int(Qt::Key_A) + (n.richtig.toUpper().unicode() - 'A') << QString(n.richtig) << n.frage
            << n.getippt + n.richtig + "_" << n.fehler;
    }
}

void TestKlickDannTaste::klickDannTaste()
{
    QFETCH(QString, knopf);
    QFETCH(int, taste);
    QFETCH(QString, zeichen);
    QFETCH(QString, frage);
    QFETCH(QString, antwort);
    QFETCH(int, fehler);

    Quiz q;
    q.bisZurAbfrage();
    frmAbfrage *abfrage = q.abfrage();
    abfrage->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(abfrage));
    klicken(q, knopf);
    QCOMPARE(abfrage->lblFrage->text(), frage);
    const qsizetype fragen = q.fakes.messages.calls.size();

    // The key goes where the keyboard sends it: to the focused control.
    QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : abfrage;
    QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key(taste), zeichen, Qt::NoModifier);
    verarbeiten();

    QCOMPARE(abfrage->lblFrage->text(), frage);
    QCOMPARE(abfrage->lblAntwort->text(), antwort);
    QCOMPARE(abfrage->lblFehler->text(), QStringLiteral("%1 Fehler").arg(fehler));
    QVERIFY(!abfrage->loesung()->isVisible());
    QCOMPARE(q.fakes.messages.calls.size(), fragen);
}

QTEST_MAIN(TestKlickDannTaste)
#include "test_klick_dann_taste.moc"
