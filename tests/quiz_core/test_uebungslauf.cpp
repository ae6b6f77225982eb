/*
 * Plays whole practice runs on AbfrageEngine through the Lauf harness, whose fakes replace the
 * timers, message boxes and random draws. Each test types answers, lets praise and solution timers
 * run out and answers the boxes the engine opens. It then checks screen labels, counters, or the
 * protocol text from protokollText against fixture files. The functions in the anonymous namespace
 * bring a run up to the moment a box opens, so endeNachOffenerFrage can fire timers while that box
 * waits for its answer.
 */
#include "lauf.h"

#include "protokoll.h"

#include <QFile>
#include <QTest>

namespace {

// Readies a run and does the step that asks the question; false when a
// timer to fire was not there.
using ZurFrage = bool (*)(Lauf &);

// Shows the solution, then asks to abort while the solution delay is still pending.
bool weissNichtDannAbbruch(Lauf &lauf)
{
    lauf.engine->cmdWeissNicht_Click();
    lauf.engine->cmdabbruch_Click();
    return true;
}

// Four wrong characters fail the record, and the abort comes while its solution is shown.
bool vierterFehlerDannAbbruch(Lauf &lauf)
{
    lauf.tippen(QStringLiteral("xxxx"));
    lauf.engine->cmdabbruch_Click();
    return true;
}

// Asks to abort at once, during the first task.
bool nurAbbruch(Lauf &lauf)
{
    lauf.engine->cmdabbruch_Click();
    return true;
}

// Hund and Katze answered: the continue question of a single pass.
bool fortsetzenFrage(Lauf &lauf)
{
    lauf.tippen(QStringLiteral("dog"));
    // Returns false when the praise delay was not pending, so the caller's QVERIFY fails.
    if (!lauf.lobEnde(0))
        return false;
    lauf.tippen(QStringLiteral("cat"));
    return lauf.lobEndeOhneZiehung();
}

// One minute practised, Hund answered: praise is on screen when the pupil
// asks to abort.
bool zeitUmLobDannAbbruch(Lauf &lauf)
{
    // Sixty ticks fill the one-minute practice time before the first answer is typed.
    lauf.ticks(60);
    lauf.tippen(QStringLiteral("dog"));
    lauf.engine->cmdabbruch_Click();
    return true;
}

} // namespace

// Lets QTest store the function pointer type as a data column.
Q_DECLARE_METATYPE(ZurFrage)

// Whole practice runs, timer by timer, ending in the protocol text.
class TestUebungslauf : public QObject
{
    Q_OBJECT

private slots:
    void zweiSaetzeWeiterJaDannNein();
    void nichtGewussterSatzKommtVorDerFrageWieder();
    void zeitUmBeimNaechstenStellen();
    void weissNichtZweimal();
    void abbruch_data();
    void abbruch();
    void abbruchNeinLaeuftWeiter();
    void endeNachOffenerFrage_data();
    void endeNachOffenerFrage();

private:
    static QByteArray fixture(const char *name);
    static QString protokoll(const Lauf &lauf);
};

QByteArray TestUebungslauf::fixture(const char *name)
{
    // WORTELLO_TEST_DATA is a string literal joined at compile time. A missing fixture stops the
    // whole test run through qFatal.
    QFile file(QStringLiteral(WORTELLO_TEST_DATA "/fixtures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", name);
    return file.readAll();
}

QString TestUebungslauf::protokoll(const Lauf &lauf)
{
    // A fixed date keeps the protocol comparable with the fixtures; the time, task number and
    // error count come from the labels on screen.
    return protokollText(lauf.var, lauf.tabelle, QStringLiteral("01.02.2024"), lauf.a().lblZeit, lauf.a().lblAufgNr,
                         lauf.a().lblFehler);
}

void TestUebungslauf::zweiSaetzeWeiterJaDannNein()
{
    Lauf lauf({satz({"Hund"}, {"dog"}), satz({"Katze"}, {"cat"})});
    lauf.var.strProtokollKopf = QStringLiteral("Anna 7b\r\n\r\n");
    lauf.start(0.5);
    QCOMPARE(lauf.a().lblUebZeit, QStringLiteral("einmaliger Durchlauf"));
    QCOMPARE(lauf.a().lblFragenanzahl, QStringLiteral("Fragenanzahl: 2"));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Katze"));
    lauf.tippen(QStringLiteral("cat"));
    lauf.ticks(5);
    QVERIFY(lauf.lobEnde(0.99));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Hund"));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("2. Aufgabe"));
    lauf.tippen(QStringLiteral("dog"));

    // With both records answered in a single pass, the engine asks whether to go on. Yes starts
    // another pass, and the task count keeps rising.
    lauf.fakes.messages.answer(true);
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.fakes.messages.texts(),
             QStringList{"Alle Vokabeln wurden abgefragt. Soll die Übung fortgesetzt werden?"});
    QCOMPARE(lauf.fakes.messages.calls.at(0).title, QStringLiteral("Frage"));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("3. Aufgabe"));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Hund"));
    lauf.tippen(QStringLiteral("dog"));
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Katze"));
    lauf.tippen(QStringLiteral("cat"));

    // No ends the run: beendet counts one end, the engine stops, the label shows the fourth task
    // and no timer remains.
    lauf.fakes.messages.answer(false);
    QVERIFY(lauf.lobEndeOhneZiehung());
    QCOMPARE(lauf.beendet, 1);
    QVERIFY(!lauf.engine->laeuft());
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("4. Aufgabe"));
    QVERIFY(lauf.fakes.timers.active().isEmpty());
    QCOMPARE(protokoll(lauf).toUtf8(), fixture("ohne_fehler.txt"));
}

// Haus fails with four wrong characters, comes back after the others and
// before the question; the third record has empty first forms.
void TestUebungslauf::nichtGewussterSatzKommtVorDerFrageWieder()
{
    // The third record's question joins its fields with " / ", including the empty first one.
    Lauf lauf({satz({"Haus"}, {"house"}), satz({"Baum"}, {"tree"}), satz({"", "Apfel", "Äpfel"}, {"", "apple"})});
    lauf.var.strProtokollKopf = QStringLiteral("Anna 7b\r\n\r\n");
    lauf.start(0);
    // Four wrong characters fail Haus, and the clock ticks on while its solution is shown.
    lauf.tippen(QStringLiteral("xxxx"));
    lauf.ticks(61);
    QVERIFY(lauf.loesungEnde(0));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Baum"));
    // One wrong character in trxee still ends in praise.
    lauf.tippen(QStringLiteral("trxee"));
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral(" / Apfel / Äpfel"));
    lauf.tippen(QStringLiteral("aqpple"));
    QCOMPARE(lauf.a().lblAntwort, QStringLiteral(" / apple"));
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Haus"));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("4. Aufgabe"));
    // Haus returned as task 4 before any continue question, and asking it emptied queue 0.
    QVERIFY(lauf.fakes.messages.calls.isEmpty());
    QCOMPARE(lauf.tabelle.warteschlange(0).count(), 0);
    lauf.tippen(QStringLiteral("house"));

    lauf.fakes.messages.answer(false);
    QVERIFY(lauf.lobEndeOhneZiehung());
    QCOMPARE(lauf.beendet, 1);
    QCOMPARE(protokoll(lauf).toUtf8(), fixture("mit_fehlern.txt"));
}

// With a practice time the pool is refilled without a question; the run ends
// at the first task posing after the time is up, not in the middle of a task.
void TestUebungslauf::zeitUmBeimNaechstenStellen()
{
    // The second argument sets a one-minute practice time.
    Lauf lauf({satz({"Hund"}, {"dog"}), satz({"Katze"}, {"cat"})}, 1);
    lauf.start(0);
    QCOMPARE(lauf.a().lblUebZeit, QStringLiteral("Übungszeit: 1 Minuten"));
    lauf.tippen(QStringLiteral("dog"));
    QVERIFY(lauf.lobEnde(0));
    lauf.tippen(QStringLiteral("cat"));
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("3. Aufgabe"));
    // After both records the pool holds two again, and task 3 is posed with no question box.
    QCOMPARE(lauf.tabelle.pool(0).count(), 2);

    lauf.ticks(60);
    QCOMPARE(lauf.a().lblZeit, QStringLiteral("01:00"));
    QCOMPARE(lauf.beendet, 0);
    // The time is up, but the open task goes on. The wrong character still counts, and the run
    // ends only after that task's praise, without a draw, still at task 3.
    lauf.tippen(QStringLiteral("x"));
    QCOMPARE(int(lauf.var.intFehler), 1);
    lauf.tippen(QStringLiteral("dog"));
    QVERIFY(lauf.lobEndeOhneZiehung());
    QCOMPARE(lauf.beendet, 1);
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("3. Aufgabe"));
    QVERIFY(lauf.fakes.messages.calls.isEmpty());
    QVERIFY(lauf.fakes.timers.active().isEmpty());
}

void TestUebungslauf::weissNichtZweimal()
{
    Lauf lauf({satz({"Hund"}, {"dog"}), satz({"Katze"}, {"cat"})});
    lauf.start(0);
    // Without any typed input, Weiß nicht shows the solution and leaves input unlocked.
    lauf.engine->cmdWeissNicht_Click();
    QVERIFY(lauf.a().frmLoesungSichtbar);
    QCOMPARE(lauf.a().lblLoesung, QStringLiteral("dog"));
    QVERIFY(!lauf.var.blnGesperrt);
    lauf.tippen(QStringLiteral("d"));
    // The second press counts another error: intFehler reaches 2, the attempts go back to 0 and
    // all three lamps are green.
    lauf.engine->cmdWeissNicht_Click();
    QCOMPARE(int(lauf.var.intFehler), 2);
    QCOMPARE(lauf.a().lblFehler, QStringLiteral("2 Fehler"));
    QCOMPARE(int(lauf.var.intVersuche), 0);
    QCOMPARE(lauf.a().pctFehler, (std::array<QColor, 3>{kGruen, kGruen, kGruen}));

    QVERIFY(lauf.loesungEnde(0));
    // When the solution delay ends, Hund joins queue 0, its solution counter rises to 1, the input
    // is cleared and Katze is asked.
    QCOMPARE(lauf.tabelle.warteschlange(0).items(), QStringList{"Hund"});
    QCOMPARE(lauf.tabelle.loesungsZaehler().item(0), QStringLiteral("1"));
    QVERIFY(lauf.fakes.timers.active(AbfrageEngine::kLoesungDauer).isEmpty());
    QVERIFY(lauf.var.strEingabe.isEmpty());
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Katze"));
}

void TestUebungslauf::abbruch_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("folge");
    // An abort in the first task returns to the selection; an abort in a later task leads to the
    // protocol.
    QTest::newRow("in Aufgabe 1") << 1 << int(AbfrageEngine::Abbruch::ZurAuswahl);
    QTest::newRow("in Aufgabe 5") << 5 << int(AbfrageEngine::Abbruch::Protokoll);
}

// Timed, so the pool refills without a question. Record Hund is not known in
// task 3; task 5 is swapped before the abort. Empty name and class.
void TestUebungslauf::abbruch()
{
    QFETCH(int, aufgabe);
    QFETCH(int, folge);

    Lauf lauf({satz({"Hund"}, {"dog"}), satz({"Katze"}, {"cat"})}, 5);
    // An empty name and class still leave the separating space in the header.
    lauf.var.strProtokollKopf = QStringLiteral(" \r\n\r\n");
    lauf.start(0);
    if (aufgabe == 5) {
        lauf.tippen(QStringLiteral("dog"));
        QVERIFY(lauf.lobEnde(0));
        lauf.tippen(QStringLiteral("cat"));
        QVERIFY(lauf.lobEnde(0));
        lauf.engine->cmdWeissNicht_Click();
        QVERIFY(lauf.loesungEnde(0));
        lauf.tippen(QStringLiteral("cat"));
        QVERIFY(lauf.lobEnde(0));
        QCOMPARE(lauf.a().lblFrage, QStringLiteral("Hund"));
        // With 0 drawn, the swap poses Hund the other way round, so the question shows dog.
        lauf.fakes.random.push(0);
        lauf.engine->cmdTausch_Click();
        QCOMPARE(lauf.a().lblFrage, QStringLiteral("dog"));
    }
    QCOMPARE(lauf.a().lblAufgNr, QString::number(aufgabe) + QStringLiteral(". Aufgabe"));

    lauf.fakes.messages.answer(true);
    QCOMPARE(int(lauf.engine->cmdabbruch_Click()), folge);
    QCOMPARE(lauf.fakes.messages.calls.at(0).text, QStringLiteral("Wollen Sie die Übung wirklich abbrechen?"));
    QCOMPARE(lauf.fakes.messages.calls.at(0).title, QStringLiteral("Sicherheitsabfrage"));
    // The aborted task is not counted, so intAufgabenNr stays one below the task on screen.
    QCOMPARE(int(lauf.var.intAufgabenNr), aufgabe - 1);
    QCOMPARE(lauf.a().lblAufgNr, QString::number(aufgabe) + QStringLiteral(". Aufgabe"));
    QVERIFY(lauf.fakes.timers.active().isEmpty());
    QCOMPARE(lauf.beendet, 0);
    // Once the run is aborted, the engine answers a key press with -1.
    QCOMPARE(lauf.engine->Form_KeyPress(QLatin1Char('d')), -1);
    if (aufgabe == 5)
        QCOMPARE(protokoll(lauf).toUtf8(), fixture("abbruch_ohne_name.txt"));
}

void TestUebungslauf::abbruchNeinLaeuftWeiter()
{
    Lauf lauf({satz({"Hund"}, {"dog"}), satz({"Katze"}, {"cat"})});
    lauf.start(0);
    lauf.fakes.messages.answer(false);
    // No keeps the run going: the task stays at 1 and the clock goes on to 00:02.
    QCOMPARE(lauf.engine->cmdabbruch_Click(), AbfrageEngine::Abbruch::Nichts);
    QVERIFY(lauf.engine->laeuft());
    QCOMPARE(int(lauf.var.intAufgabenNr), 1);
    lauf.ticks(2);
    QCOMPARE(lauf.a().lblZeit, QStringLiteral("00:02"));
    lauf.tippen(QStringLiteral("dog"));
    QVERIFY(lauf.lobEnde(0));

    lauf.fakes.messages.answer(false);
    // Declining the close question makes Form_QueryUnload return false and leaves the run going.
    QVERIFY(!lauf.engine->Form_QueryUnload());
    QCOMPARE(lauf.fakes.messages.calls.last().text, QStringLiteral("Soll das Programm wirklich beendet werden?"));
    QVERIFY(lauf.engine->laeuft());
}

void TestUebungslauf::endeNachOffenerFrage_data()
{
    QTest::addColumn<ZurFrage>("zurFrage");
    QTest::addColumn<int>("minuten");
    // Delays that run out while the question is open, in this order.
    QTest::addColumn<QList<int>>("waehrendDerFrage");
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<QString>("nichtUebersetzt");

    // Timers are fired by their delay, taken from the engine's constants.
    const int takt = AbfrageEngine::kTakt;
    const int loesung = AbfrageEngine::kLoesungDauer;
    const int lob = AbfrageEngine::kLobDauer;
    const QString hund = QStringLiteral("1 x Hund - dog\r\n");
    // Yes comes before the solution delay ends, so no second is counted and Hund is listed as not
    // translated.
    QTest::newRow("Weiß nicht, Ja vor dem Ende der Lösung")
        << ZurFrage(weissNichtDannAbbruch) << 5 << QList<int>{} << true << "00:00" << hund;
    QTest::newRow("vierter Fehler, Ja vor dem Ende der Lösung")
        << ZurFrage(vierterFehlerDannAbbruch) << 5 << QList<int>{} << true << "00:00" << hund;
    // The solution delay and two clock ticks end while the box is open, and both ticks count,
    // giving 00:02.
    QTest::newRow("Lösung endet in der Frage, Ja")
        << ZurFrage(weissNichtDannAbbruch) << 5 << QList<int>{takt, loesung, takt} << true << "00:02" << hund;
    QTest::newRow("Lösung endet in der Frage, Nein")
        << ZurFrage(weissNichtDannAbbruch) << 5 << QList<int>{takt, loesung, takt} << false << "00:02" << hund;
    // The clock keeps ticking during the abort question, three seconds in all.
    QTest::newRow("Uhr läuft in der Abbruchfrage, Ja")
        << ZurFrage(nurAbbruch) << 5 << QList<int>{takt, takt, takt} << true << "00:03" << QString();
    // Zero minutes means a single pass, so the continue question opens; No ends the run with two
    // seconds counted.
    QTest::newRow("Uhr läuft in der Fortsetzungsfrage, Nein")
        << ZurFrage(fortsetzenFrage) << 0 << QList<int>{takt, takt} << false << "00:02" << QString();
    // No: the praise ends the task and, the time being up, the run; the
    // seconds after it still count.
    QTest::newRow("Zeit um, Lob endet in der Abbruchfrage, Nein")
        << ZurFrage(zeitUmLobDannAbbruch) << 1 << QList<int>{takt, lob, takt, takt} << false << "01:03" << QString();
}

// What a question held back counts in the protocol, whether the run ends
// with the answer or goes on: every second and every solution shown.
void TestUebungslauf::endeNachOffenerFrage()
{
    QFETCH(ZurFrage, zurFrage);
    QFETCH(int, minuten);
    QFETCH(QList<int>, waehrendDerFrage);
    QFETCH(bool, ja);
    QFETCH(QString, zeit);
    QFETCH(QString, nichtUebersetzt);

    Lauf lauf({satz({"Hund"}, {"dog"}), satz({"Katze"}, {"cat"})}, minuten);
    // A fallback draw of 0 keeps every draw fixed, however many are taken.
    lauf.fakes.random.setFallback(0);
    lauf.start(0);
    bool gefeuert = true;
    // Fires the listed delays in order while the box is open. gefeuert turns false if any delay
    // was not pending, and fire is called before the && so every delay still runs.
    lauf.fakes.messages.whileOpen([&](const FakeMessageService::Call &) {
        for (const int verzoegerung : waehrendDerFrage)
            gefeuert = lauf.fakes.timers.fire(verzoegerung) && gefeuert;
    });
    lauf.fakes.messages.answer(ja);
    QVERIFY(zurFrage(lauf));
    // Cleared so that the second abort question below fires nothing.
    lauf.fakes.messages.whileOpen(nullptr);
    QVERIFY(gefeuert);

    if (lauf.engine->laeuft()) {
        // The run went on: the abort question asked once more ends it.
        lauf.fakes.messages.answer(true);
        lauf.engine->cmdabbruch_Click();
    }
    QVERIFY(!lauf.engine->laeuft());
    const QString text = protokoll(lauf);
    // Checks only the practice time and the untranslated list, each bounded by its line ends.
    QVERIFY2(text.contains(QStringLiteral("\r\nÜbungszeit: ") + zeit + QStringLiteral("\r\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Nicht übersetzte Vokabeln\r\n") + nichtUebersetzt
                           + QStringLiteral("\r\nVokabeln mit Tippfehlern")),
             qPrintable(text));
}

QTEST_GUILESS_MAIN(TestUebungslauf)
#include "test_uebungslauf.moc"
