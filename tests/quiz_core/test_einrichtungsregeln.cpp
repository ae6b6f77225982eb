/*
 * Checks the pure rules behind the setup screens. klassenText builds the class label,
 * nameWeiterAktiv and protokollKopf serve the name screen, and zeitGeaendert and
 * zeitVoreinstellung turn a typed minute count or a chosen preset into a Zeitzustand. Each slot
 * calls one function and compares its result, and no slot shares state with another.
 */
#include "einrichtungsregeln.h"

#include <QTest>

// The rules of the name and practice-time screens.
class TestEinrichtungsregeln : public QObject
{
    Q_OBJECT
private slots:
    void klasse_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<QString>("text");
        // Indices start at 0: grade 6 becomes "7" and group 1 becomes "b". A -1 leaves that part
        // empty, but the space between the parts stays.
        QTest::newRow("7 b") << 6 << 1 << "7 b";
        QTest::newRow("10 j") << 9 << 9 << "10 j";
        QTest::newRow("nur Stufe") << 0 << -1 << "1 ";
        QTest::newRow("nur Gruppe") << -1 << 0 << " a";
        QTest::newRow("nichts") << -1 << -1 << " ";
    }
    void klasse()
    {
        QFETCH(int, stufe);
        QFETCH(int, gruppe);
        QTEST(klassenText(stufe, gruppe), "text");
    }

    void name()
    {
        QVERIFY(!nameWeiterAktiv(QString()));
        // Only an empty name disables Weiter; a single space already counts as a name.
        QVERIFY(nameWeiterAktiv(QStringLiteral(" ")));
        // With an empty class the header is the name, the separating space and two CRLF line ends.
        QCOMPARE(protokollKopf(QStringLiteral("Lea"), QString()), QStringLiteral("Lea \r\n\r\n"));
    }

    void zeit_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("ohne");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("voreinstellung"); // -1: none, 9: "ohne Zeitbegrenzung"
        QTest::addColumn<int>("minuten");
        QTest::addColumn<bool>("weiter");
        // 5 minutes selects preset 0 and 45 selects preset 8; 12 and 60 match no preset but are
        // still accepted.
        QTest::newRow("5") << "5" << false << "5" << 0 << 5 << true;
        QTest::newRow("45") << "45" << false << "45" << 8 << 45 << true;
        QTest::newRow("12") << "12" << false << "12" << -1 << 12 << true;
        QTest::newRow("60") << "60" << false << "60" << -1 << 60 << true;
        // 61 is out of range, so the box is cleared, the minutes fall to 0 and Weiter is disabled.
        QTest::newRow("61 leert die Box") << "61" << false << "" << -1 << 0 << false;
        QTest::newRow("0") << "0" << false << "0" << -1 << 0 << false;
        // With the no-limit flag, 0 or an empty box selects preset 9 and still enables Weiter.
        QTest::newRow("0, ohne") << "0" << true << "0" << 9 << 0 << true;
        QTest::newRow("leer, ohne") << "" << true << "" << 9 << 0 << true;
        QTest::newRow("Zahl hebt ohne auf") << "7" << true << "7" << -1 << 7 << true;
        QTest::newRow("leer") << "" << false << "" << -1 << 0 << false;
    }
    void zeit()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, ohne);
        QFETCH(int, voreinstellung);
        const Zeitzustand z = zeitGeaendert(eingabe, ohne);
        QTEST(z.txtMinuten, "box");
        // Exactly the option at voreinstellung is set and every other of the ten is clear; -1
        // means none is set.
        for (int k = 0; k < 10; ++k)
            QCOMPARE(z.optZeit[std::size_t(k)], k == voreinstellung);
        QTEST(int(z.intUebungszeit), "minuten");
        QTEST(z.cmdweiterAktiv, "weiter");
    }

    void voreinstellung()
    {
        // Preset 3 fills the box with 20 minutes; preset 9 empties it, gives 0 minutes and still
        // enables Weiter.
        const Zeitzustand z = zeitVoreinstellung(3);
        QCOMPARE(z.txtMinuten, QStringLiteral("20"));
        QVERIFY(z.optZeit[3] && !z.optZeit[9]);
        QCOMPARE(int(z.intUebungszeit), 20);
        const Zeitzustand ohne = zeitVoreinstellung(9);
        QCOMPARE(ohne.txtMinuten, QString());
        QVERIFY(ohne.optZeit[9] && !ohne.optZeit[0]);
        QCOMPARE(int(ohne.intUebungszeit), 0);
        QVERIFY(ohne.cmdweiterAktiv);
    }
};

QTEST_GUILESS_MAIN(TestEinrichtungsregeln)
#include "test_einrichtungsregeln.moc"
