#include "lauf.h"

#include "protokoll.h"

#include <QFile>
#include <QTest>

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

private:
    static QByteArray fixture(const char *name);
    static QString protokoll(const Lauf &lauf);
};

QByteArray TestUebungslauf::fixture(const char *name)
{
    QFile file(QStringLiteral(WORTELLO_TEST_DATA "/fixtures/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", name);
    return file.readAll();
}

QString TestUebungslauf::protokoll(const Lauf &lauf)
{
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
    Lauf lauf({satz({"Haus"}, {"house"}), satz({"Baum"}, {"tree"}), satz({"", "Apfel", "Äpfel"}, {"", "apple"})});
    lauf.var.strProtokollKopf = QStringLiteral("Anna 7b\r\n\r\n");
    lauf.start(0);
    lauf.tippen(QStringLiteral("xxxx"));
    lauf.ticks(61);
    QVERIFY(lauf.loesungEnde(0));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Baum"));
    lauf.tippen(QStringLiteral("trxee"));
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral(" / Apfel / Äpfel"));
    lauf.tippen(QStringLiteral("aqpple"));
    QCOMPARE(lauf.a().lblAntwort, QStringLiteral(" / apple"));
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Haus"));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("4. Aufgabe"));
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
    Lauf lauf({satz({"Hund"}, {"dog"}), satz({"Katze"}, {"cat"})}, 1);
    lauf.start(0);
    QCOMPARE(lauf.a().lblUebZeit, QStringLiteral("Übungszeit: 1 Minuten"));
    lauf.tippen(QStringLiteral("dog"));
    QVERIFY(lauf.lobEnde(0));
    lauf.tippen(QStringLiteral("cat"));
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("3. Aufgabe"));
    QCOMPARE(lauf.tabelle.pool(0).count(), 2);

    lauf.ticks(60);
    QCOMPARE(lauf.a().lblZeit, QStringLiteral("01:00"));
    QCOMPARE(lauf.beendet, 0);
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
    lauf.engine->cmdWeissNicht_Click();
    QVERIFY(lauf.a().frmLoesungSichtbar);
    QCOMPARE(lauf.a().lblLoesung, QStringLiteral("dog"));
    QVERIFY(!lauf.var.blnGesperrt);
    lauf.tippen(QStringLiteral("d"));
    lauf.engine->cmdWeissNicht_Click();
    QCOMPARE(int(lauf.var.intFehler), 2);
    QCOMPARE(lauf.a().lblFehler, QStringLiteral("2 Fehler"));
    QCOMPARE(int(lauf.var.intVersuche), 0);
    QCOMPARE(lauf.a().pctFehler, (std::array<QColor, 3>{kGruen, kGruen, kGruen}));

    QVERIFY(lauf.loesungEnde(0));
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
        lauf.fakes.random.push(0);
        lauf.engine->cmdTausch_Click();
        QCOMPARE(lauf.a().lblFrage, QStringLiteral("dog"));
    }
    QCOMPARE(lauf.a().lblAufgNr, QString::number(aufgabe) + QStringLiteral(". Aufgabe"));

    lauf.fakes.messages.answer(true);
    QCOMPARE(int(lauf.engine->cmdabbruch_Click()), folge);
    QCOMPARE(lauf.fakes.messages.calls.at(0).text, QStringLiteral("Wollen Sie die Übung wirklich abbrechen?"));
    QCOMPARE(lauf.fakes.messages.calls.at(0).title, QStringLiteral("Sicherheitsabfrage"));
    QCOMPARE(int(lauf.var.intAufgabenNr), aufgabe - 1);
    QCOMPARE(lauf.a().lblAufgNr, QString::number(aufgabe) + QStringLiteral(". Aufgabe"));
    QVERIFY(lauf.fakes.timers.active().isEmpty());
    QCOMPARE(lauf.beendet, 0);
    QCOMPARE(lauf.engine->Form_KeyPress(QLatin1Char('d')), -1);
    if (aufgabe == 5)
        QCOMPARE(protokoll(lauf).toUtf8(), fixture("abbruch_ohne_name.txt"));
}

void TestUebungslauf::abbruchNeinLaeuftWeiter()
{
    Lauf lauf({satz({"Hund"}, {"dog"}), satz({"Katze"}, {"cat"})});
    lauf.start(0);
    lauf.fakes.messages.answer(false);
    QCOMPARE(lauf.engine->cmdabbruch_Click(), AbfrageEngine::Abbruch::Nichts);
    QVERIFY(lauf.engine->laeuft());
    QCOMPARE(int(lauf.var.intAufgabenNr), 1);
    lauf.ticks(2);
    QCOMPARE(lauf.a().lblZeit, QStringLiteral("00:02"));
    lauf.tippen(QStringLiteral("dog"));
    QVERIFY(lauf.lobEnde(0));

    lauf.fakes.messages.answer(false);
    QVERIFY(!lauf.engine->Form_QueryUnload());
    QCOMPARE(lauf.fakes.messages.calls.last().text, QStringLiteral("Soll das Programm wirklich beendet werden?"));
    QVERIFY(lauf.engine->laeuft());
}

QTEST_GUILESS_MAIN(TestUebungslauf)
#include "test_uebungslauf.moc"
