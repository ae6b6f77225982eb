/*
 * Tests loading a vocabulary file into VokabelTabelle and mdlVariablen. Every six lines form one
 * record, and field k of each record goes to pool(k) and stamm(k). Each line adds a "0" to the
 * typo counter and the solution counter, and intFragenanzahl becomes the record count. Every load
 * empties the queues, the storage list and the selections, so stale content does not survive it. A
 * file with more than kMax16Bit records, or with a field longer than kMax16Bit characters, is
 * refused and leaves all 21 lists empty.
 */
#include "mdlvariablen.h"
#include "tabelleladen.h"
#include "uebunganlegen.h"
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
        // Each line goes through ZeileKodieren, so the loader reads it back as the plain "w<i>".
        bytes += ZeileKodieren(QByteArray("w") + QByteArray::number(i)).value();
        bytes += "\r\n";
    }
    return bytes;
}

// The lines of the most records a file may hold.
constexpr int kSaetzeZeilen = kMax16Bit * Datensatz::kFelder;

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
    void groessteGespeicherteDatei();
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

    // 12 lines make two full records, which gives two questions and twelve entries in each counter
    // list.
    QTest::newRow("zwoelf Zeilen") << zeilen(12) << true << 2 << 2 << 12;
    // An empty file loads successfully and leaves everything empty.
    QTest::newRow("leer") << QByteArray() << true << 0 << 0 << 0;
    QTest::newRow("ein Satz") << zeilen(6) << true << 1 << 1 << 6;
    // 10 lines still give two records, because the second record is padded with empty fields.
    QTest::newRow("zehn Zeilen") << zeilen(10) << true << 2 << 2 << 10;
    // Line 8 holds a byte below the codec offset: lines 1 to 7 stay.
    QTest::newRow("Fehler in Zeile 8") << (zeilen(7) + QByteArray("a\0b\r\n", 5) + zeilen(4)) << false << 0 << 2 << 7;
    // The counter lists hold one item per line, more than 16 bits count.
    QTest::newRow("32768 Zeilen") << zeilen(kMax16Bit + 1) << true << 5462 << 5462 << kMax16Bit + 1;
    // kSaetzeZeilen is 32767 * 6 = 196602 lines, the largest file accepted, which gives 32767
    // questions.
    QTest::newRow("32767 Datensätze") << zeilen(kSaetzeZeilen) << true << kMax16Bit << kMax16Bit << kSaetzeZeilen;
    // One more line opens a 32768th record, and the whole file is refused.
    QTest::newRow("32768 Datensätze") << zeilen(kSaetzeZeilen + 1) << false << 0 << 0 << 0;
    // A final line ended by a lone CR still counts as one line, so the total stays at
    // kSaetzeZeilen.
    QTest::newRow("32767 Datensätze, letzte Zeile mit CR allein")
        << zeilen(kSaetzeZeilen - 1) + "x\r" << true << kMax16Bit << kMax16Bit << kSaetzeZeilen;
    // A lone LF after the last CRLF, like text with no line end at all, counts as one more line
    // and pushes the file over the limit.
    QTest::newRow("32768 Datensätze, letzte Zeile ein LF allein") << zeilen(kSaetzeZeilen) + "\n"
                                                                  << false << 0 << 0 << 0;
    QTest::newRow("32768 Datensätze, letzte Zeile ohne Zeilenende")
        << zeilen(kSaetzeZeilen) + "x" << false << 0 << 0 << 0;
    // A field of exactly kMax16Bit characters is accepted as the seventh line, which opens a
    // second record.
    QTest::newRow("Feld mit 32767 Zeichen") << (zeilen(6) + QByteArray(kMax16Bit, 'y') + "\r\n") << true << 2 << 2 << 7;
    // One more character refuses the file, although only eight lines are read.
    QTest::newRow("Feld mit 32768 Zeichen") << (zeilen(7) + QByteArray(kMax16Bit + 1, 'x')) << false << 0 << 0 << 0;
}

void TestTabelleLaden::laden()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, fragen);
    QFETCH(int, saetze);
    QFETCH(int, zaehler);

    // Stale values are planted here so that each row shows loading resets them, whether the load
    // succeeds or not.
    VokabelTabelle tabelle;
    mdlVariablen var;
    var.intFragenanzahl = 9;
    tabelle.ablage().append(QStringLiteral("alt"));

    QCOMPARE(tabelleLadenBytes(bytes, tabelle, var).ok, ok);
    QCOMPARE(int(var.intFragenanzahl), fragen);
    // All six pool and stamm lists hold the same number of records.
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(tabelle.pool(k).count(), saetze);
        QCOMPARE(tabelle.stamm(k).count(), saetze);
    }
    QCOMPARE(tabelle.tippfehlerZaehler().count(), zaehler);
    QCOMPARE(tabelle.loesungsZaehler().count(), zaehler);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(tabelle.warteschlange(k).count(), 0);
    QCOMPARE(tabelle.ablage().count(), 0);
    // No list reached through lstVok keeps a selection after a load.
    for (int k = 0; k < 21; ++k)
        QCOMPARE(tabelle.lstVok(k).listIndex(), -1);
    // Line r*6 + k lands in field k of record r, so w0 opens pool(0) and w3 is field 3 of record
    // 0.
    if (zaehler > 0) {
        QCOMPARE(tabelle.tippfehlerZaehler().items().count(QStringLiteral("0")), zaehler);
        QCOMPARE(tabelle.pool(0).item(0), QStringLiteral("w0"));
        QCOMPARE(tabelle.stamm(3).item(0), QStringLiteral("w3"));
    }
}

void TestTabelleLaden::unvollstaendigerSatzWirdErgaenzt()
{
    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLadenBytes(zeilen(10), tabelle, var).ok);
    QCOMPARE(tabelle.pool(3).item(1), QStringLiteral("w9"));
    QCOMPARE(tabelle.stamm(3).item(1), QStringLiteral("w9"));
    for (const int k : {4, 5}) {
        QCOMPARE(tabelle.pool(k).item(1), QString());
        QCOMPARE(tabelle.stamm(k).item(1), QString());
    }
}

void TestTabelleLaden::zweiteDateiErsetztErste()
{
    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLadenBytes(zeilen(18), tabelle, var).ok);
    // Counter and queue changes made during practice must not survive the next load.
    tabelle.tippfehlerZaehler().setItem(0, QStringLiteral("4"));
    for (int k = 0; k < 6; ++k)
        tabelle.warteschlange(k).append(QStringLiteral("q"));

    QVERIFY(tabelleLadenBytes(zeilen(12), tabelle, var).ok);
    QCOMPARE(int(var.intFragenanzahl), 2);
    QCOMPARE(tabelle.tippfehlerZaehler().item(0), QStringLiteral("0"));
    QCOMPARE(tabelle.tippfehlerZaehler().count(), 12);
    QCOMPARE(tabelle.warteschlange(0).count(), 0);
}

// Nothing of a refused file stays, not even its first lines.
void TestTabelleLaden::zuLangeDateiWirdAbgewiesen()
{
    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLadenBytes(zeilen(12), tabelle, var).ok);
    // The refused file also clears the twelve lines loaded before it, and intFragenanzahl drops to
    // 0.
    QVERIFY(!tabelleLadenBytes(zeilen(kSaetzeZeilen + 1), tabelle, var).ok);
    QCOMPARE(int(var.intFragenanzahl), 0);
    for (int k = 0; k < 21; ++k)
        QCOMPARE(tabelle.lstVok(k).count(), 0);
}

// The largest list the editor saves opens in the quiz, with one counter per
// line; the question count is the record count, which 16 bits hold.
void TestTabelleLaden::groessteGespeicherteDatei()
{
    // Writes the largest list through uebungAnlegen and reads it back from disk. The "ß" field
    // checks that a non-ASCII character survives the round trip.
    QVector<Datensatz> saetze;
    saetze.reserve(kMax16Bit);
    for (int i = 0; i < kMax16Bit; ++i)
        saetze.append({QStringLiteral("Wort %1").arg(i), QString(), QStringLiteral("ß"),
                       QStringLiteral("word %1").arg(i), QStringLiteral("B"), QString()});
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("voll.wlq"));
    QVERIFY(uebungAnlegen(pfad, saetze).ok);

    VokabelTabelle tabelle;
    mdlVariablen var;
    const Result geladen = tabelleLaden(pfad, tabelle, var);
    QVERIFY2(geladen.ok, qPrintable(geladen.error));
    QCOMPARE(int(var.intFragenanzahl), kMax16Bit);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(tabelle.pool(k).count(), kMax16Bit);
        QCOMPARE(tabelle.stamm(k).count(), kMax16Bit);
    }
    // Counters are kept per line, six for each record, which gives 196602 entries.
    QCOMPARE(tabelle.tippfehlerZaehler().count(), kSaetzeZeilen);
    QCOMPARE(tabelle.loesungsZaehler().count(), kSaetzeZeilen);
    QCOMPARE(tabelle.pool(0).item(kMax16Bit - 1), QStringLiteral("Wort 32766"));
    QCOMPARE(tabelle.stamm(2).item(kMax16Bit - 1), QStringLiteral("ß"));
    QCOMPARE(tabelle.pool(4).item(kMax16Bit - 1), QStringLiteral("B"));
    QCOMPARE(tabelle.stamm(3).item(kMax16Bit - 1), QStringLiteral("word 32766"));
    QCOMPARE(tabelle.loesungsZaehler().item(kSaetzeZeilen - 1), QStringLiteral("0"));
}

void TestTabelleLaden::dateiVonPfad()
{
    QTemporaryDir dir;
    // The "ü" in the file name checks that a non-ASCII path opens.
    const QString pfad = dir.filePath(QStringLiteral("übung.wlq"));
    QFile file(pfad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(zeilen(12));
    file.close();

    VokabelTabelle tabelle;
    mdlVariablen var;
    QVERIFY(tabelleLaden(pfad, tabelle, var).ok);
    QCOMPARE(int(var.intFragenanzahl), 2);

    // A missing file fails and still clears the records of the earlier load.
    QVERIFY(!tabelleLaden(dir.filePath(QStringLiteral("fehlt.wlq")), tabelle, var).ok);
    QCOMPARE(int(var.intFragenanzahl), 0);
    QCOMPARE(tabelle.pool(0).count(), 0);
    // A directory path fails too.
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

    // zurueckZurAuswahl empties all 21 lists and resets the run's counters, input, header and
    // lock, but keeps the name, the class and strLoesungen.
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
