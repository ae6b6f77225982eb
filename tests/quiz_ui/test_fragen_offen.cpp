// Questions of the quiz run a nested event loop, as every message box does:
// timers fire and posted events run while the pupil reads the question.

#include "quizharness.h"

#include "helpwindow.h"
#include "qtservices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// A run whose time is up (1 minute, clock at 01:00) or that is still in its
// first minute, with the task in progress answered or given up.
void bisZurVerzoegerung(Quiz &q, bool zeitUm, bool weissNicht)
{
    q.bisZurAbfrage(QStringLiteral("1"));
    if (zeitUm) {
        // Task 1 done first, so that an abort leads to the protocol.
        q.tippen(QStringLiteral("the dog"));
        QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLobDauer));
        for (int i = 0; i < 60; ++i)
            QVERIFY(q.fakes.timers.fire(AbfrageEngine::kTakt));
    }
    if (weissNicht)
        QTest::mouseClick(q.abfrage()->cmdWeissNicht, Qt::LeftButton);
    else
        q.tippen(q.abfrage()->lblFrage->text() == QStringLiteral("der Hund") ? QStringLiteral("the dog")
                                                                             : QStringLiteral("the cat"));
}

} // namespace

class TestFragenOffen : public QObject
{
    Q_OBJECT
private slots:
    void abbrechenWaehrendVerzoegerung_data();
    void abbrechenWaehrendVerzoegerung();
    void schliessenWaehrendVerzoegerung_data();
    void schliessenWaehrendVerzoegerung();
    void fortsetzenWaehrendUhrLaeuft();
    void echteFrageWaehrendVerzoegerung();
    void echteAbbruchfrageUeberLoesung();
    void fensterBleibtUnterSeinerFrage();
    void frageGehoertDemSchirmNichtDerHilfe_data();
    void frageGehoertDemSchirmNichtDerHilfe();
};

void TestFragenOffen::abbrechenWaehrendVerzoegerung_data()
{
    QTest::addColumn<bool>("zeitUm");
    QTest::addColumn<bool>("weissNicht");
    QTest::addColumn<bool>("ja");
    // Where the run stands afterwards: the protocol, a fresh selection
    // screen, or the quiz screen showing this task.
    QTest::addColumn<bool>("protokoll");
    QTest::addColumn<bool>("auswahl");
    QTest::addColumn<QString>("aufgabe");
    QTest::newRow("Zeit um, Lob, Nein") << true << false << false << true << false << QString();
    QTest::newRow("Zeit um, Lob, Ja") << true << false << true << true << false << QString();
    QTest::newRow("Zeit um, Lösung, Nein") << true << true << false << true << false << QString();
    QTest::newRow("Aufgabe 1, Lob, Ja") << false << false << true << false << true << QString();
    QTest::newRow("Aufgabe 1, Lösung, Ja") << false << true << true << false << true << QString();
    QTest::newRow("Aufgabe 1, Lob, Nein") << false << false << false << false << false << QStringLiteral("2. Aufgabe");
}

void TestFragenOffen::abbrechenWaehrendVerzoegerung()
{
    QFETCH(bool, zeitUm);
    QFETCH(bool, weissNicht);
    QFETCH(bool, ja);
    QFETCH(bool, protokoll);
    QFETCH(bool, auswahl);
    QFETCH(QString, aufgabe);
    Quiz q;
    bisZurVerzoegerung(q, zeitUm, weissNicht);
    const QString vorher = q.abfrage()->lblAufgNr->text();
    QPointer<frmAbfrage> abfrage = q.abfrage();

    bool unveraendert = false;
    q.fakes.messages.whileOpen([&](const FakeMessageService::Call &) {
        q.fakes.timers.fire(weissNicht ? AbfrageEngine::kLoesungDauer : AbfrageEngine::kLobDauer);
        q.fakes.timers.fire(AbfrageEngine::kTakt);
        unveraendert = abfrage && !q.auswertung() && abfrage->lblAufgNr->text() == vorher;
    });
    q.fakes.messages.answer(ja);
    QTest::mouseClick(abfrage->cmdabbruch, Qt::LeftButton);
    q.fakes.messages.whileOpen(nullptr);
    QVERIFY2(unveraendert, "the run went on behind the question");
    verarbeiten();

    QCOMPARE(!abfrage, aufgabe.isEmpty());
    QCOMPARE(q.auswertung() != nullptr, protokoll);
    QCOMPARE(q.auswahl() != nullptr, auswahl);
    // The time-up run ends on the task after the one answered: task 2
    // (after an abort the abandoned task's number stands).
    if (protokoll)
        QVERIFY(q.auswertung()->protokoll().contains(QStringLiteral("Abfragen: 2\r\n")));
    if (abfrage) {
        QCOMPARE(abfrage->lblAufgNr->text(), aufgabe);
        QCOMPARE(abfrage->lblZeit->text(), QStringLiteral("00:01"));
    }
    QCOMPARE(q.beendet, 0);
}

void TestFragenOffen::schliessenWaehrendVerzoegerung_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Nein") << false;
    QTest::newRow("Ja") << true;
}

void TestFragenOffen::schliessenWaehrendVerzoegerung()
{
    QFETCH(bool, ja);
    Quiz q;
    bisZurVerzoegerung(q, true, false);
    QPointer<frmAbfrage> abfrage = q.abfrage();

    bool unveraendert = false;
    q.fakes.messages.whileOpen([&](const FakeMessageService::Call &) {
        q.fakes.timers.fire(AbfrageEngine::kLobDauer);
        unveraendert = abfrage && !q.auswertung();
    });
    q.fakes.messages.answer(ja);
    QCOMPARE(abfrage->close(), ja);
    q.fakes.messages.whileOpen(nullptr);
    QVERIFY(unveraendert);
    QCoreApplication::processEvents();
    verarbeiten();

    if (ja) {
        QCOMPARE(q.beendet, 1);
        QVERIFY(!q.auswertung());
    } else {
        // The delay ends the run after the question: the protocol comes and
        // the quiz screen is gone, not left behind it.
        QCOMPARE(q.beendet, 0);
        QVERIFY(q.auswertung() && q.auswertung()->isVisible());
        QVERIFY(!abfrage);
    }
}

void TestFragenOffen::fortsetzenWaehrendUhrLaeuft()
{
    Quiz q;
    q.bisZurAbfrage(QString());
    q.tippen(QStringLiteral("the dog"));
    QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLobDauer));
    q.tippen(QStringLiteral("the cat"));

    // The continue question comes from the delay; the clock ticks meanwhile.
    QString uhrWaehrendDerFrage;
    q.fakes.messages.whileOpen([&](const FakeMessageService::Call &call) {
        QCOMPARE(call.title, QStringLiteral("Frage"));
        q.fakes.timers.fire(AbfrageEngine::kTakt);
        q.fakes.timers.fire(AbfrageEngine::kTakt);
        uhrWaehrendDerFrage = q.abfrage()->lblZeit->text();
    });
    q.fakes.messages.answer(true);
    QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLobDauer));
    q.fakes.messages.whileOpen(nullptr);
    QCOMPARE(uhrWaehrendDerFrage, QStringLiteral("00:00"));
    // Yes: task 3 is posed first, then the two seconds count.
    QCOMPARE(q.abfrage()->lblAufgNr->text(), QStringLiteral("3. Aufgabe"));
    QCOMPARE(q.abfrage()->lblZeit->text(), QStringLiteral("00:02"));
}

void TestFragenOffen::echteFrageWaehrendVerzoegerung()
{
    // The real message box: its event loop runs the delay that ends the run.
    QtMessageService fragen;
    Quiz q(&fragen);
    bisZurVerzoegerung(q, true, false);
    QPointer<frmAbfrage> abfrage = q.abfrage();
    QString text;
    bool unveraendert = false;
    QTimer::singleShot(0, [&] {
        q.fakes.timers.fire(AbfrageEngine::kLobDauer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unveraendert = abfrage && !q.auswertung();
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            box->button(QMessageBox::Yes)->click();
        }
    });
    QTest::mouseClick(abfrage->cmdabbruch, Qt::LeftButton);
    QCOMPARE(text, QStringLiteral("Wollen Sie die Übung wirklich abbrechen?"));
    QVERIFY(unveraendert);
    verarbeiten();
    QVERIFY(!abfrage);
    QVERIFY(q.auswertung() && q.auswertung()->protokoll().contains(QStringLiteral("Abfragen: 2\r\n")));
}

// Abort answered on the real message box while a solution asked for is on
// screen and the clock goes on: the protocol counts both.
void TestFragenOffen::echteAbbruchfrageUeberLoesung()
{
    QtMessageService fragen;
    Quiz q(&fragen);
    q.bisZurAbfrage();
    q.tippen(QStringLiteral("the dog"));
    QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLobDauer));
    QTest::mouseClick(q.abfrage()->cmdWeissNicht, Qt::LeftButton);
    bool beantwortet = false;
    QTimer::singleShot(0, [&] {
        q.fakes.timers.fire(AbfrageEngine::kTakt);
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Yes)->click();
            beantwortet = true;
        }
    });
    QTest::mouseClick(q.abfrage()->cmdabbruch, Qt::LeftButton);
    QVERIFY(beantwortet);
    verarbeiten();
    QVERIFY(q.auswertung());
    const QString protokoll = q.auswertung()->protokoll();
    QVERIFY2(protokoll.contains(QStringLiteral("Übungszeit: 00:01\r\n")), qPrintable(protokoll));
    QVERIFY2(protokoll.contains(QStringLiteral("Nicht übersetzte Vokabeln\r\n1 x die Katze - the cat\r\n")),
             qPrintable(protokoll));
}

void TestFragenOffen::fensterBleibtUnterSeinerFrage()
{
    // A screen the program unloads while a message box of its own is open
    // goes only after the box has returned.
    Quiz q;
    q.bisZurAbfrage();
    QPointer<frmAbfrage> abfrage = q.abfrage();
    bool lebtUnterDerFrage = false;
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Sicherheitsabfrage"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No, abfrage);
        QTimer::singleShot(0, [&] {
            abfrage->entladen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            lebtUnterDerFrage = !abfrage.isNull();
            box.button(QMessageBox::No)->click();
        });
        box.exec();
    }
    QVERIFY(lebtUnterDerFrage);
    QCoreApplication::processEvents();
    verarbeiten();
    QVERIFY(!abfrage);
}

void TestFragenOffen::frageGehoertDemSchirmNichtDerHilfe_data()
{
    QTest::addColumn<int>("fall");
    QTest::newRow("Endefrage der Auswahl") << 0;
    QTest::newRow("Fehlermeldung der Auswahl") << 1;
    QTest::newRow("Abbruchfrage der Übung") << 2;
}

// The help window is active while a screen asks (the pupil came back from
// reading it by a key, the run's timer asks): the box belongs to the screen,
// so it opens over the screen and not over the help.
void TestFragenOffen::frageGehoertDemSchirmNichtDerHilfe()
{
    QFETCH(int, fall);
    QtMessageService echteBoxen;
    Quiz q(&echteBoxen);
    if (fall == 2)
        q.bisZurAbfrage();
    else
        q.app->frmAuswahlZeigen();
    QWidget *schirm = fall == 2 ? static_cast<QWidget *>(q.abfrage()) : q.auswahl();

    QtHelpService hilfe(q.dir.path());
    hilfe.showTopic(QString());
    QApplication::setActiveWindow(hilfe.helpWindow());
    QCOMPARE(QApplication::activeWindow(), hilfe.helpWindow());

    QPointer<QWidget> besitzer;
    bool gefunden = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        gefunden = true;
        besitzer = box->parentWidget();
        QAbstractButton *nein = box->button(QMessageBox::No);
        (nein ? nein : box->button(QMessageBox::Ok))->click();
    });
    if (fall == 0)
        schirm->close();
    else if (fall == 1)
        q.auswahl()->dateiOeffnen(fileChoiceFor(q.dir.filePath(QStringLiteral("fehlt.wlq"))));
    else
        QTest::mouseClick(q.abfrage()->cmdabbruch, Qt::LeftButton);
    QVERIFY(gefunden);
    QCOMPARE(besitzer.data(), schirm);
    // Answered No (or OK): the screen stays and the program runs on.
    QVERIFY(schirm->isVisible());
    QCOMPARE(q.beendet, 0);
}

QTEST_MAIN(TestFragenOffen)
#include "test_fragen_offen.moc"
