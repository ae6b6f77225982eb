/*
 * Drives the quiz engine through the Lauf harness without a window and checks what it shows and
 * what it writes into the table's counters, queues and pool. Every draw takes the next value
 * pushed into the fake random source, so a test pushes one before each step that picks a task:
 * start, the end of a praise or solution delay, or a swap. With two records, 0 draws the first and
 * 0.5 the second, as the counters traced below show. Delays run only when the test fires the fake
 * timer of their duration, and the tests verify that result as true, which also proves the delay
 * was running.
 */
#include "lauf.h"

#include "hilfe.h"

#include <QTest>

#include <stdexcept>

using Entfernen = void (*)(Services &);
// Registers the function-pointer type so a data column can hold it; the captureless lambdas in the
// rows convert to it.
Q_DECLARE_METATYPE(Entfernen)

using Seite = QStringList;

class TestAbfrageEngine : public QObject
{
    Q_OBJECT

private slots:
    void dienstFehlt_data();
    void dienstFehlt();
    void tastenTabelle();
    void kontrolle_data();
    void kontrolle();
    void vierterFehlerZeigtLoesung();
    void rueckTaste();
    void zeilenHoehe_data();
    void zeilenHoehe();
    void uhr_data();
    void uhr();
    void verzoegerungen();
    void tauschKehrtRichtungUm();
    void gleicheFrageformZaehltBeimRichtigenSatz();
    void tauschBeiGeschlossenerAufgabeWirdIgnoriert();
    void tauschNachWeissNichtBeendetDieAufgabe();
    void verzoegerungBeendetDieAndere_data();
    void verzoegerungBeendetDieAndere();
    void zaehlerBleibenBei32767();
    void fortsetzenFrageUeberBeendeterAufgabe();
};

// The key table has 66 entries: each letter upper then lower case at 0 to 51, umlauts, ß and
// punctuation at 52 to 64, the space key at 65; Form_KeyPress returns a character's key index, or
// -1 when it has none.
void TestAbfrageEngine::tastenTabelle()
{
    const QStringList &t = AbfrageEngine::tastenTabelle();
    QCOMPARE(t.size(), 66);
    QCOMPARE(t.mid(0, 4), (QStringList{"A", "a", "B", "b"}));
    QCOMPARE(t.at(51), QStringLiteral("z"));
    QCOMPARE(t.mid(52, 13), (QStringList{"Ä", "ä", "Ö", "ö", "Ü", "ü", "ß", ",", ".", "?", "!", "-", "'"}));
    QCOMPARE(t.at(65), QStringLiteral("Leertaste"));

    // The answer "Aa ß'" contains a space and an apostrophe, so every kind of key is typed in
    // order.
    Lauf lauf({satz({"Q"}, {"Aa ß'"}), satz({"R"}, {"x"})});
    lauf.start(0);
    QCOMPARE(lauf.engine->Form_KeyPress(QLatin1Char('A')), 0);
    QCOMPARE(lauf.engine->Form_KeyPress(QLatin1Char('a')), 1);
    // A mouse press on key 65 enters a space just as typing one does.
    lauf.engine->cmdTast_MouseDown(65);
    QCOMPARE(lauf.engine->Form_KeyPress(QChar(u'ß')), 58);
    // A character with no key is dropped without an error, so the input stays "Aa ß" with 0
    // errors.
    QCOMPARE(lauf.engine->Form_KeyPress(QLatin1Char('7')), -1);
    QCOMPARE(lauf.var.strEingabe, QStringLiteral("Aa ß"));
    QCOMPARE(lauf.var.intFehler, 0);
    // The apostrophe is expected next, so a space is wrong: its key index is still returned, but
    // one error is counted.
    QCOMPARE(lauf.engine->Form_KeyPress(QLatin1Char(' ')), 65);
    QCOMPARE(lauf.var.intFehler, 1);
}

// Each row types a sequence against the answer forms and expects a label, a colour, an accepted
// input, an error count and whether the task is closed. A character continuing any form is
// accepted; a wrong one is shown after the input in red but not kept, so "Hax" keeps "Ha" and
// shows "Hax_".
void TestAbfrageEngine::kontrolle_data()
{
    QTest::addColumn<QStringList>("formen");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("rot");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<int>("fehler");
    QTest::addColumn<bool>("gesperrt");

    const Seite hund{"der Hund", "Hund"};
    QTest::newRow("Anfang der zweiten Form") << hund << "H"
                                             << "H_" << false << "H" << 0 << false;
    QTest::newRow("Anfang der ersten Form") << hund << "d"
                                            << "d_" << false << "d" << 0 << false;
    QTest::newRow("falsches Zeichen") << hund << "x"
                                      << "x_" << true << "" << 1 << false;
    QTest::newRow("Leerzeichen gehört dazu") << hund << "der "
                                             << "der _" << false << "der " << 0 << false;
    // Case counts: "h" is wrong for "Haus", then "H" is accepted and replaces the red character.
    QTest::newRow("klein statt groß, dann richtig") << Seite{"Haus"} << "hH"
                                                    << "H_" << false << "H" << 1 << false;
    QTest::newRow("Fehler mitten im Wort") << Seite{"Haus"} << "Hax"
                                           << "Hax_" << true << "Ha" << 1 << false;
    // Characters without a key, newline and tab included, change nothing.
    QTest::newRow("fremde Zeichen fallen weg") << Seite{"Haus"} << "7é\n\t"
                                               << "_" << false << "" << 0 << false;
    // Completing any one form closes the task and shows all forms joined by " / ", skipping an
    // empty middle form.
    QTest::newRow("alle Formen nach Form C") << Seite{"Maus", "", "Mäuse"} << "Mäuse"
                                             << "Maus / Mäuse" << false << "Mäuse" << 0 << true;
    QTest::newRow("alle Formen nach Form A") << Seite{"Maus", "", "Mäuse"} << "Maus"
                                             << "Maus / Mäuse" << false << "Maus" << 0 << true;
    // "Haus" is a whole form and also the start of "Hausflur"; completing the shorter form already
    // closes the task.
    QTest::newRow("kürzere Form beendet") << Seite{"Hausflur", "Haus"} << "Haus"
                                          << "Hausflur / Haus" << false << "Haus" << 0 << true;
    QTest::newRow("nach dem Ende zählt nichts") << Seite{"ab"} << "abxy"
                                                << "ab" << false << "ab" << 0 << true;
    QTest::newRow("leere Form A, Form B") << Seite{"", "Baum"} << "Baum"
                                          << " / Baum" << false << "Baum" << 0 << true;
    // Four errors close the task and show the solution instead of praise.
    QTest::newRow("vierter Fehler") << Seite{"Haus"} << "wxyz"
                                    << "y_" << true << "z" << 4 << true;
    // With no answer form every character is wrong, so four keys close the task.
    QTest::newRow("ohne Antwortform") << Seite{} << "abcd"
                                      << "c_" << true << "d" << 4 << true;
}

void TestAbfrageEngine::kontrolle()
{
    QFETCH(QStringList, formen);
    QFETCH(QString, getippt);
    QFETCH(QString, antwort);
    QFETCH(bool, rot);
    QFETCH(QString, eingabe);
    QFETCH(int, fehler);
    QFETCH(bool, gesperrt);

    // A second record lets a further task be drawn when this one ends.
    Lauf lauf({satz({"Frage"}, formen), satz({"andere"}, {"x"})});
    lauf.start(0);
    lauf.tippen(getippt);

    QCOMPARE(lauf.a().lblAntwort, antwort);
    QCOMPARE(lauf.a().lblAntwortFarbe, rot ? kRot : kSchwarz);
    QCOMPARE(lauf.var.strEingabe, eingabe);
    QCOMPARE(int(lauf.var.intFehler), fehler);
    QCOMPARE(lauf.a().lblFehler, QString::number(fehler) + QStringLiteral(" Fehler"));
    QCOMPARE(lauf.var.blnGesperrt, gesperrt);
    // Closed with fewer than four errors means solved: praise shows with one praise delay running,
    // while four errors show the solution frame.
    const bool geloest = gesperrt && fehler < 4;
    QCOMPARE(lauf.a().imgLobSichtbar, geloest);
    QCOMPARE(lauf.fakes.timers.active(AbfrageEngine::kLobDauer).size(), geloest ? 1 : 0);
    QCOMPARE(lauf.a().frmLoesungSichtbar, fehler >= 4);
    // The record's typo counter stops at 3 even with four errors.
    QCOMPARE(lauf.tabelle.tippfehlerZaehler().item(0), QString::number(std::min(fehler, 3)));
    // Ending the pending delay with a draw for the next task proves that the expected timer was
    // running.
    if (geloest)
        QVERIFY(lauf.lobEnde(0));
    else if (fehler >= 4)
        QVERIFY(lauf.loesungEnde(0));
}

void TestAbfrageEngine::vierterFehlerZeigtLoesung()
{
    Lauf lauf({satz({"Haus"}, {"house", "", "home"}), satz({"Baum"}, {"tree"})});
    lauf.start(0);
    lauf.tippen(QStringLiteral("xyz"));
    // Each of the three boxes turns red with one wrong character.
    QCOMPARE(lauf.a().pctFehler, (std::array<QColor, 3>{kRot, kRot, kRot}));
    QCOMPARE(lauf.tabelle.tippfehlerZaehler().item(0), QStringLiteral("3"));

    lauf.tippen(QStringLiteral("q"));
    QVERIFY(lauf.a().frmLoesungSichtbar);
    QCOMPARE(lauf.a().lblLoesung, QStringLiteral("house / home"));
    QCOMPARE(lauf.tabelle.tippfehlerZaehler().item(0), QStringLiteral("3"));
    QCOMPARE(lauf.tabelle.loesungsZaehler().item(0), QStringLiteral("0"));
    // Closed: further keys and the don't-know button do nothing.
    QCOMPARE(lauf.engine->Form_KeyPress(QLatin1Char('h')), -1);
    // While the task is closed, don't-know is ignored too and the error count stays at 4.
    lauf.engine->cmdWeissNicht_Click();
    QCOMPARE(int(lauf.var.intFehler), 4);

    // Only the end of the solution delay counts the solution and queues the record, one queue per
    // field: warteschlange(k) holds field k+1, so 0 has side one's first form and 3 and 5 the
    // first and third forms of side two.
    QVERIFY(lauf.loesungEnde(0));
    QCOMPARE(lauf.tabelle.loesungsZaehler().item(0), QStringLiteral("1"));
    QCOMPARE(lauf.tabelle.warteschlange(0).items(), QStringList{"Haus"});
    QCOMPARE(lauf.tabelle.warteschlange(3).items(), QStringList{"house"});
    QCOMPARE(lauf.tabelle.warteschlange(5).items(), QStringList{"home"});
    QVERIFY(!lauf.a().frmLoesungSichtbar);
    QCOMPARE(lauf.a().pctFehler, (std::array<QColor, 3>{kGruen, kGruen, kGruen}));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Baum"));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("2. Aufgabe"));
    QCOMPARE(int(lauf.var.intVersuche), 0);
    QVERIFY(lauf.var.strEingabe.isEmpty());
    QVERIFY(!lauf.fakes.timers.active(AbfrageEngine::kLoesungDauer).size());
}

void TestAbfrageEngine::rueckTaste()
{
    Lauf lauf({satz({"Haus"}, {"house"}), satz({"Baum"}, {"tree"})});
    lauf.start(0);
    lauf.tippen(QStringLiteral("hx"));
    QCOMPARE(lauf.a().lblAntwort, QStringLiteral("hx_"));
    // Key code 8 is backspace; it removes only the wrong character on show, restores black and
    // returns true.
    QVERIFY(lauf.engine->Form_KeyDown(8));
    QCOMPARE(lauf.a().lblAntwort, QStringLiteral("h_"));
    QCOMPARE(lauf.a().lblAntwortFarbe, kSchwarz);
    // A second backspace leaves the accepted "h" in place, and the error stays counted.
    lauf.engine->Form_KeyDown(8);
    QCOMPARE(lauf.a().lblAntwort, QStringLiteral("h_"));
    QCOMPARE(lauf.var.strEingabe, QStringLiteral("h"));
    QCOMPARE(int(lauf.var.intFehler), 1);

    lauf.tippen(QStringLiteral("ouse"));
    // After the task is closed, backspace changes nothing and praise is pending.
    lauf.engine->Form_KeyDown(8);
    QCOMPARE(lauf.a().lblAntwort, QStringLiteral("house"));
    QVERIFY(lauf.lobEnde(0));
}

void TestAbfrageEngine::zeilenHoehe_data()
{
    QTest::addColumn<QStringList>("frage");
    QTest::addColumn<QStringList>("antwort");
    QTest::addColumn<int>("frageHoehe");
    QTest::addColumn<int>("antwortHoehe");

    const auto zeichen = [](int n, char c) { return QString(n, QLatin1Char(c)); };
    // Up to 67 characters a label is 375 high, from 68 on 700; forms count joined by " / ", so 63
    // + 3 + 1 = 67 and 59 + 3 + 1 + 3 + 2 = 68, while an empty middle answer form adds no
    // separator: 63 + 3 + 2 = 68.
    QTest::newRow("67 Zeichen") << Seite{zeichen(67, 'q')} << Seite{zeichen(67, 'a')} << 375 << 375;
    QTest::newRow("68 Zeichen") << Seite{zeichen(68, 'q')} << Seite{zeichen(68, 'a')} << 700 << 700;
    QTest::newRow("67 mit Trenner") << Seite{zeichen(63, 'q'), "q"} << Seite{zeichen(63, 'a'), "a"} << 375 << 375;
    QTest::newRow("68 mit Trennern") << Seite{zeichen(59, 'q'), "q", "qq"} << Seite{zeichen(63, 'a'), "", "aa"} << 700
                                     << 700;
}

void TestAbfrageEngine::zeilenHoehe()
{
    QFETCH(QStringList, frage);
    QFETCH(QStringList, antwort);
    QFETCH(int, frageHoehe);
    QFETCH(int, antwortHoehe);

    Lauf lauf({satz(frage, antwort), satz({"x"}, {"y"})});
    lauf.start(0);
    QCOMPARE(lauf.a().lblFrageHoehe, frageHoehe);
    // The answer label starts at one line, whatever the answer's length.
    QCOMPARE(lauf.a().lblAntwortHoehe, 375);
    // Typing the first form closes the task, which shows all forms and sizes the label for them.
    lauf.tippen(antwort.first());
    QVERIFY(lauf.var.blnGesperrt);
    QCOMPARE(lauf.a().lblAntwortHoehe, antwortHoehe);
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.a().lblAntwortHoehe, 375);
}

void TestAbfrageEngine::uhr_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("zeit");
    // One tick is one second; minutes have at least two digits and do not wrap, so 545 ticks give
    // "09:05" and 6000 give "100:00".
    QTest::newRow("0") << 0 << "00:00";
    QTest::newRow("9 s") << 9 << "00:09";
    QTest::newRow("59 s") << 59 << "00:59";
    QTest::newRow("60 s") << 60 << "01:00";
    QTest::newRow("9:05") << 545 << "09:05";
    QTest::newRow("10 min") << 600 << "10:00";
    QTest::newRow("100 min") << 6000 << "100:00";
}

void TestAbfrageEngine::uhr()
{
    QFETCH(int, ticks);
    QFETCH(QString, zeit);
    Lauf lauf({satz({"Haus"}, {"house"}), satz({"Baum"}, {"tree"})});
    lauf.start(0);
    QCOMPARE(lauf.fakes.timers.active(AbfrageEngine::kTakt).size(), 1);
    lauf.ticks(ticks);
    QCOMPARE(lauf.a().lblZeit, zeit);
    // The minute and second variables add up to the ticks fired.
    QCOMPARE(lauf.var.intMinuten * 60 + lauf.var.intSekunden, ticks);
}

// Three wrong characters, then the swap: the replacement task starts with an
// empty answer line but one more wrong character shows its solution.
void TestAbfrageEngine::tauschKehrtRichtungUm()
{
    Lauf lauf({satz({"Haus", "Heim"}, {"house"}), satz({"Baum"}, {"tree", "", "wood"})});
    lauf.start(0);
    lauf.tippen(QStringLiteral("xyz"));
    // The swap draws a new task; with two records 0.5 picks the second.
    lauf.fakes.random.push(0.5);
    lauf.engine->cmdTausch_Click();

    // The swap keeps the task number and its three errors: attempts stay 3 and the boxes red, but
    // the answer line is cleared.
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("1. Aufgabe"));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("tree / wood"));
    QCOMPARE(lauf.a().lblAntwort, QStringLiteral("_"));
    QCOMPARE(lauf.a().lblAntwortFarbe, kSchwarz);
    QCOMPARE(lauf.a().pctFehler, (std::array<QColor, 3>{kRot, kRot, kRot}));
    QCOMPARE(int(lauf.var.intVersuche), 3);
    // Swapping exchanges the sides of every record: field 1 now holds side two's old first forms,
    // and field 5 side one's old second forms, "Heim" and empty.
    QCOMPARE(lauf.tabelle.stamm(0).items(), (QStringList{"house", "tree"}));
    QCOMPARE(lauf.tabelle.stamm(4).items(), (QStringList{"Heim", ""}));
    QCOMPARE(lauf.tabelle.pool(0).count(), 2);

    // One more wrong character is the task's fourth error, so the solution shows at once, now the
    // side-one form "Baum".
    lauf.tippen(QStringLiteral("q"));
    QVERIFY(lauf.a().frmLoesungSichtbar);
    QCOMPARE(lauf.a().lblLoesung, QStringLiteral("Baum"));
    QVERIFY(lauf.loesungEnde(0));
    // The solution counts for record 1, asked after the swap, while the three earlier typos stay
    // with record 0.
    QCOMPARE(lauf.tabelle.loesungsZaehler().items().mid(0, 2), (QStringList{"0", "1"}));
    QCOMPARE(lauf.tabelle.tippfehlerZaehler().items().mid(0, 2), (QStringList{"3", "0"}));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("2. Aufgabe"));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("house"));

    // A second swap restores the first direction; the queued record follows.
    lauf.fakes.random.push(0);
    // A second swap restores the sides; the queued record is swapped with them, so "Baum" is in
    // field 1 and "wood" in field 6 again.
    lauf.engine->cmdTausch_Click();
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Haus / Heim"));
    QCOMPARE(lauf.tabelle.warteschlange(0).items(), QStringList{"Baum"});
    QCOMPARE(lauf.tabelle.warteschlange(5).items(), QStringList{"wood"});
}

void TestAbfrageEngine::gleicheFrageformZaehltBeimRichtigenSatz()
{
    // Both records ask "Bank"; 0.5 draws the second, and only its counters at index 1 may change.
    Lauf lauf({satz({"Bank"}, {"bench"}), satz({"Bank"}, {"bank"})});
    lauf.start(0.5);
    lauf.tippen(QStringLiteral("x"));
    lauf.engine->cmdWeissNicht_Click();
    QVERIFY(lauf.loesungEnde(0));
    QCOMPARE(lauf.tabelle.tippfehlerZaehler().items().mid(0, 2), (QStringList{"0", "1"}));
    QCOMPARE(lauf.tabelle.loesungsZaehler().items().mid(0, 2), (QStringList{"0", "1"}));
}

void TestAbfrageEngine::tauschBeiGeschlossenerAufgabeWirdIgnoriert()
{
    Lauf lauf({satz({"Haus"}, {"house"}), satz({"Baum"}, {"tree"})});
    lauf.start(0);
    lauf.tippen(QStringLiteral("house"));
    // After a solved task the swap changes nothing: same question, both records still in the pool.
    lauf.engine->cmdTausch_Click();
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Haus"));
    QCOMPARE(lauf.tabelle.pool(0).items(), (QStringList{"Haus", "Baum"}));
    // The end of the praise delay removes the solved record from the pool and starts task 2.
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(lauf.tabelle.pool(0).items(), QStringList{"Baum"});
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("2. Aufgabe"));
}

// The swap comes while the asked-for solution is on screen: that task ends as
// its delay would end it, so the error it cost names its record in the protocol.
void TestAbfrageEngine::tauschNachWeissNichtBeendetDieAufgabe()
{
    Lauf lauf({satz({"Haus"}, {"house"}), satz({"Baum"}, {"tree"}), satz({"Rad"}, {"wheel"})});
    lauf.start(0);
    // Don't-know counts one error and shows the solution with its delay running.
    lauf.engine->cmdWeissNicht_Click();
    QVERIFY(lauf.a().frmLoesungSichtbar);
    lauf.fakes.random.push(0);
    // The swap first ends that task, so the solution counter and the queue name record 0, then
    // swaps the sides; that is why "house" is queued in field 1 and "Haus" in field 4.
    lauf.engine->cmdTausch_Click();

    QVERIFY(!lauf.a().frmLoesungSichtbar);
    QVERIFY(lauf.fakes.timers.active(AbfrageEngine::kLoesungDauer).isEmpty());
    QCOMPARE(lauf.a().lblFehler, QStringLiteral("1 Fehler"));
    QCOMPARE(lauf.tabelle.loesungsZaehler().item(0), QStringLiteral("1"));
    QCOMPARE(lauf.tabelle.warteschlange(0).items(), QStringList{"house"});
    QCOMPARE(lauf.tabelle.warteschlange(3).items(), QStringList{"Haus"});
    // The pool keeps the two unasked records, swapped as well, and the next task asks "tree".
    QCOMPARE(lauf.tabelle.pool(0).items(), (QStringList{"tree", "wheel"}));
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("2. Aufgabe"));
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("tree"));
    QCOMPARE(lauf.a().pctFehler, (std::array<QColor, 3>{kGruen, kGruen, kGruen}));
    QVERIFY(!lauf.var.blnGesperrt);
}

// The clock ticks every second, praise stays two seconds, a solution three.
void TestAbfrageEngine::verzoegerungen()
{
    // The durations are in milliseconds and are also what the fake timers are found and fired by.
    QCOMPARE(AbfrageEngine::kTakt, 1000);
    QCOMPARE(AbfrageEngine::kLobDauer, 2000);
    QCOMPARE(AbfrageEngine::kLoesungDauer, 3000);
}

// Don't-know, then the answer typed in full: whichever delay ends the task
// stops the other, so nothing acts on the next task.
void TestAbfrageEngine::verzoegerungBeendetDieAndere_data()
{
    QTest::addColumn<int>("zuerst");
    QTest::addColumn<QString>("loesungen");
    QTest::addColumn<int>("warteschlange");
    // Praise first counts the task as solved, with no solution counted and nothing queued; the
    // solution first counts once and queues the record.
    QTest::newRow("Lob zuerst") << AbfrageEngine::kLobDauer << "0" << 0;
    QTest::newRow("Lösung zuerst") << AbfrageEngine::kLoesungDauer << "1" << 1;
}

void TestAbfrageEngine::verzoegerungBeendetDieAndere()
{
    QFETCH(int, zuerst);
    QFETCH(QString, loesungen);
    QFETCH(int, warteschlange);

    Lauf lauf({satz({"Haus"}, {"house"}), satz({"Baum"}, {"tree"}), satz({"Rad"}, {"wheel"})});
    lauf.start(0);
    lauf.engine->cmdWeissNicht_Click();
    lauf.tippen(QStringLiteral("house"));
    // Don't-know started the solution delay and the typed answer the praise delay, so both run at
    // once.
    QCOMPARE(lauf.fakes.timers.active(AbfrageEngine::kLobDauer).size()
                 + lauf.fakes.timers.active(AbfrageEngine::kLoesungDauer).size(),
             2);

    lauf.fakes.random.push(0);
    QVERIFY(lauf.fakes.timers.fire(zuerst));
    // Neither timer may remain, or it would later act on the next task.
    QVERIFY(lauf.fakes.timers.active(AbfrageEngine::kLobDauer).isEmpty());
    QVERIFY(lauf.fakes.timers.active(AbfrageEngine::kLoesungDauer).isEmpty());
    QVERIFY(!lauf.a().frmLoesungSichtbar);
    QVERIFY(!lauf.a().imgLobSichtbar);
    QCOMPARE(lauf.tabelle.loesungsZaehler().item(0), loesungen);
    QCOMPARE(lauf.tabelle.warteschlange(0).count(), warteschlange);
    QCOMPARE(lauf.a().lblFrage, QStringLiteral("Baum"));
    QVERIFY(!lauf.var.blnGesperrt);
}

void TestAbfrageEngine::zaehlerBleibenBei32767()
{
    Lauf lauf({satz({"Haus"}, {"house"}), satz({"Baum"}, {"tree"})});
    lauf.start(0);
    // Counters stop at 32767: 32766 plus two errors gives 32767, and a record's typo counter
    // already there does not grow.
    lauf.var.intFehler = 32766;
    lauf.tabelle.tippfehlerZaehler().setItem(0, QStringLiteral("32767"));
    lauf.tippen(QStringLiteral("xy"));
    QCOMPARE(int(lauf.var.intFehler), 32767);
    QCOMPARE(lauf.a().lblFehler, QStringLiteral("32767 Fehler"));
    QCOMPARE(lauf.tabelle.tippfehlerZaehler().item(0), QStringLiteral("32767"));

    // The task number does not pass 32767 either when the next task starts.
    lauf.var.intAufgabenNr = 32767;
    lauf.tippen(QStringLiteral("house"));
    QVERIFY(lauf.lobEnde(0));
    QCOMPARE(int(lauf.var.intAufgabenNr), 32767);
    QCOMPARE(lauf.a().lblAufgNr, QStringLiteral("32767. Aufgabe"));
}

// The continue question comes up over the screen as the ended task left it:
// praise image hidden, boxes green.
void TestAbfrageEngine::fortsetzenFrageUeberBeendeterAufgabe()
{
    Lauf lauf({satz({"Haus"}, {"house"})});
    AbfrageAnzeige schirm;
    // Copying the display on every change leaves the snapshot showing the screen as it was when
    // the question opened.
    lauf.engine->setOnChanged([&] { schirm = lauf.engine->anzeige(); });
    bool gefragt = false;
    // The question is answered with no, which ends the run.
    lauf.fakes.messages.answer(false);
    lauf.fakes.messages.whileOpen([&](const FakeMessageService::Call &) {
        gefragt = true;
        QVERIFY(!schirm.imgLobSichtbar);
        QCOMPARE(schirm.pctFehler, (std::array<QColor, 3>{kGruen, kGruen, kGruen}));
    });

    lauf.start(0);
    lauf.tippen(QStringLiteral("xhouse"));
    // With the only record solved there is nothing to draw, so no value is pushed; the end of the
    // praise delay opens the question instead.
    QVERIFY(lauf.lobEndeOhneZiehung());
    QVERIFY(gefragt);
    QVERIFY(!lauf.engine->laeuft());
}

// An engine missing a service it uses is refused when it is built, with the
// service's name, in release builds too.
void TestAbfrageEngine::dienstFehlt_data()
{
    // Each row removes services from a complete set and gives the expected exception text, or an
    // empty one when construction must succeed.
    QTest::addColumn<Entfernen>("entfernen");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("messages") << Entfernen([](Services &s) { s.messages = nullptr; })
                              << "AbfrageEngine: service 'messages' missing";
    QTest::newRow("random") << Entfernen([](Services &s) { s.random = nullptr; })
                            << "AbfrageEngine: service 'random' missing";
    QTest::newRow("timers") << Entfernen([](Services &s) { s.timers = nullptr; })
                            << "AbfrageEngine: service 'timers' missing";
    // What the engine does not use may be missing.
    // F1 is the program's key filter's, not the engine's.
    QTest::newRow("files, help, clock, writer, progress") << Entfernen([](Services &s) {
        s.files = nullptr;
        s.help = nullptr;
        s.clock = nullptr;
        s.writer = nullptr;
        s.progress = nullptr;
    }) << QString();
}

void TestAbfrageEngine::dienstFehlt()
{
    QFETCH(Entfernen, entfernen);
    QFETCH(QString, meldung);
    FakeServices fakes;
    VokabelTabelle tabelle;
    mdlVariablen var;
    Services services = fakes.services();
    entfernen(services);
    // A missing service throws std::invalid_argument from the constructor; reaching the QVERIFY2
    // fails unless no text is expected, and a throw when none is expected fails the comparison
    // with the empty text.
    try {
        AbfrageEngine engine(tabelle, var, services);
        QVERIFY2(meldung.isEmpty(), "built without a service it uses");
    } catch (const std::invalid_argument &e) {
        QCOMPARE(QString::fromUtf8(e.what()), meldung);
    }
}

// A QCoreApplication suffices, as the engine runs without a window.
QTEST_GUILESS_MAIN(TestAbfrageEngine)
#include "test_abfrageengine.moc"
