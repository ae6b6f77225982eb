#include "mdlvariablen.h"
#include "tabelleladen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// File bytes of n lines, line i holding "w<i>" encoded.
QByteArray zeilen(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
        bytes += ZeileKodieren(QByteArray("w") + QByteArray::number(i)).value();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

class TestTabelleLaden : public QObject
{
    Q_OBJECT

private slots:
    void laden_data();
    void laden();
    void unvollstaendigerSatzWirdErgaenzt();
    void zweiteDateiErsetztErste();
    void zuLangeDateiWirdAbgewiesen();
    void dateiVonPfad();
    void zurueckZurAuswahl();
};

void TestTabelleLaden::laden_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("saetze");
    QTest::addColumn<int>("zaehler");

    QTest::newRow("zwoelf Zeilen") << zeilen(12) << true << 2 << 2 << 12;
    QTest::newRow("leer") << QByteArray() << true << 0 << 0 << 0;
    QTest::newRow("ein Satz") << zeilen(6) << true << 1 << 1 << 6;
    QTest::newRow("zehn Zeilen") << zeilen(10) << true << 2 << 2 << 10;
    // Line 8 holds a byte below the codec offset: lines 1 to 7 stay.
    QTest::newRow("Fehler in Zeile 8") << (zeilen(7) + QByteArray("a\0b\r\n", 5) + zeilen(4)) << false << 0 << 2 << 7;
    QTest::newRow("32767 Zeilen") << zeilen(kMaxZeilen) << true << 5462 << 5462 << kMaxZeilen;
    QTest::newRow("32768 Zeilen") << zeilen(kMaxZeilen + 1) << false << 0 << 0 << 0;
    QTest::newRow("32767 Zeilen, letzte mit CR allein") << zeilen(kMaxZeilen - 1) + "x\r" << true << 5462 << 5462
                                                     << kMaxZeilen;
    QTest::newRow("32768 Zeilen, letzte ein LF allein") << zeilen(kMaxZeilen) + "\n" << false << 0 << 0 << 0;
    QTest::newRow("32768 Zeilen, letzte ohne Zeilenende") << zeilen(kMaxZeilen) + "x" << false << 0 << 0 << 0;
}

void TestTabelleLaden::laden()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, fragen);
    QFETCH(int, saetze);
    QFETCH(int, zaehler);

    VokabelTabelle tabelle;
    mdlVariablen var;
    var.intFragenanzahl = 9;
    tabelle.lstVok(20).append(QStringLiteral("alt"));

    QCOMPARE(tabelleLadenBytes(bytes, tabelle, var).ok, ok);
    QCOMPARE(int(var.intFragenanzahl), fragen);
    for (int k = 0; k < 12; ++k)
        QCOMPARE(tabelle.lstVok(k).count(), saetze);
    QCOMPARE(tabelle.lstVok(12).count(), zaehler);
    QCOMPARE(tabelle.lstVok(13).count(), zaehler);
    for (int k = 14; k <= 20; ++k)
        QCOMPARE(tabelle.lstVok(k).count(), 0);
    for (int k = 0; k < 21; ++k)
        QCOMPARE(tabelle.lstVok(k).listIndex(), -1);
    if (zaehler > 0) {
        QCOMPARE(tabelle.lstVok(12).items().count(QStringLiteral("0")), zaehler);
        QCOMPARE(tabelle.lstVok(0).item(0), QStringLiteral("w0"));
        QCOMPARE(tabelle.lstVok(9).item(0), QStringLiteral("w3"));
    }
}

void TestTabelleLaden::unvollstaendigerSatzWirdErgaenzt()
{
    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLadenBytes(zeilen(10), tabelle, var).ok);
    QCOMPARE(tabelle.lstVok(3).item(1), QStringLiteral("w9"));
    QCOMPARE(tabelle.lstVok(9).item(1), QStringLiteral("w9"));
    for (const int k : {4, 5, 10, 11})
        QCOMPARE(tabelle.lstVok(k).item(1), QString());
}

void TestTabelleLaden::zweiteDateiErsetztErste()
{
    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLadenBytes(zeilen(18), tabelle, var).ok);
    tabelle.lstVok(12).setItem(0, QStringLiteral("4"));
    for (int k = 14; k < 20; ++k)
        tabelle.lstVok(k).append(QStringLiteral("q"));

    QVERIFY(tabelleLadenBytes(zeilen(12), tabelle, var).ok);
    QCOMPARE(int(var.intFragenanzahl), 2);
    QCOMPARE(tabelle.lstVok(12).item(0), QStringLiteral("0"));
    QCOMPARE(tabelle.lstVok(12).count(), 12);
    QCOMPARE(tabelle.lstVok(14).count(), 0);
}

// Nothing of a refused file stays, not even its first lines.
void TestTabelleLaden::zuLangeDateiWirdAbgewiesen()
{
    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLadenBytes(zeilen(12), tabelle, var).ok);
    QVERIFY(!tabelleLadenBytes(zeilen(40000), tabelle, var).ok);
    QCOMPARE(int(var.intFragenanzahl), 0);
    for (int k = 0; k < 21; ++k)
        QCOMPARE(tabelle.lstVok(k).count(), 0);
}

void TestTabelleLaden::dateiVonPfad()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("übung.wlq"));
    QFile file(pfad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(zeilen(12));
    file.close();

    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLaden(pfad, tabelle, var).ok);
    QCOMPARE(int(var.intFragenanzahl), 2);

    QVERIFY(!tabelleLaden(dir.filePath(QStringLiteral("fehlt.wlq")), tabelle, var).ok);
    QCOMPARE(int(var.intFragenanzahl), 0);
    QCOMPARE(tabelle.lstVok(0).count(), 0);
    QVERIFY(!tabelleLaden(dir.path(), tabelle, var).ok);
}

void TestTabelleLaden::zurueckZurAuswahl()
{
    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLadenBytes(zeilen(12), tabelle, var).ok);
    var.strName = QStringLiteral("Anna");
    var.strKlasse = QStringLiteral("7b");
    var.strProtokollKopf = QStringLiteral("Anna 7b\r\n\r\n");
    var.strLoesungen[0] = QStringLiteral("dog");
    var.intUebungszeit = 10;
    var.intAufgabenNr = 5;
    var.intSekunden = 7;
    var.intMinuten = 3;
    var.intFehler = 4;
    var.intVersuche = 2;
    var.strEingabe = QStringLiteral("do");
    var.blnGesperrt = true;

    var.zurueckZurAuswahl(tabelle);

    for (int k = 0; k < 21; ++k)
        QCOMPARE(tabelle.lstVok(k).count(), 0);
    QCOMPARE(var.intFragenanzahl + var.intUebungszeit + var.intAufgabenNr + var.intSekunden + var.intMinuten
                 + var.intFehler + var.intVersuche,
             0);
    QVERIFY(var.strEingabe.isEmpty() && var.strProtokollKopf.isEmpty() && !var.blnGesperrt);
    QCOMPARE(var.strName, QStringLiteral("Anna"));
    QCOMPARE(var.strKlasse, QStringLiteral("7b"));
    QCOMPARE(var.strLoesungen[0], QStringLiteral("dog"));
}

QTEST_GUILESS_MAIN(TestTabelleLaden)
#include "test_tabelleladen.moc"
