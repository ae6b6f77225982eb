/*
 * A data-driven QtTest over the sample exercises in the WORTELLO_VOKABELN folder. dateien_data
 * makes one row per .wlq file there. dateien reads that file and lays all record fields out in one
 * list, in reading order. It compares that list with the |-separated lines of the .txt file with
 * the same base name under the test data. Then it checks each side of each record against the key
 * table of the quiz engine.
 */
#include "abfrageengine.h"
#include "uebungsdatei.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The sample exercises shipped in the exercise folder: readable, of a size
// for a lesson, the same as their readable texts, and every record can be
// answered on the quiz's 66 keys in both directions.
class TestBeispiele : public QObject
{
    Q_OBJECT
private slots:
    void dateien_data();
    void dateien();
};

void TestBeispiele::dateien_data()
{
    QTest::addColumn<QString>("name");
    const QStringList dateien = QDir(QStringLiteral(WORTELLO_VOKABELN)).entryList({QStringLiteral("*.wlq")});
    // Fewer than four sample files fails the data function, so no file is checked.
    QVERIFY(dateien.size() >= 4);
    for (const QString &datei : dateien)
        QTest::newRow(qPrintable(datei)) << datei;
}

void TestBeispiele::dateien()
{
    QFETCH(QString, name);
    const Leseergebnis gelesen = uebungsdateiLesen(QDir(QStringLiteral(WORTELLO_VOKABELN)).filePath(name));
    QVERIFY(gelesen.result.ok);
    // No file ends inside a record.
    QCOMPARE(gelesen.zeilen % 6, 0);
    QStringList felder;
    for (const Datensatz &record : gelesen.records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            felder << record.feld(position);
    }
    // Six fields make one record, so for example 120 fields give 20 records, which lies inside the
    // range of 10 to 40.
    const int saetze = int(felder.size() / 6);
    QVERIFY2(saetze >= 10 && saetze <= 40, qPrintable(QString::number(saetze)));

    QFile quelle(QStringLiteral(WORTELLO_TEST_DATA "/beispiele/") + QFileInfo(name).completeBaseName()
                 + QStringLiteral(".txt"));
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    QStringList erwartet;
    // Empty lines and lines starting with # are skipped, and every other line adds its fields, so
    // "a|b|c" adds three in order.
    for (const QString &zeile : QString::fromUtf8(quelle.readAll()).split(QLatin1Char('\n'))) {
        if (!zeile.isEmpty() && !zeile.startsWith(QLatin1Char('#')))
            erwartet << zeile.split(QLatin1Char('|'));
    }
    QCOMPARE(felder, erwartet);

    const QStringList &tasten = AbfrageEngine::tastenTabelle();
    // A form is typable only when it is nonempty and every character other than a space is a key
    // in the table.
    auto tippbar = [&](const QString &form) {
        if (form.isEmpty())
            return false;
        for (const QChar c : form) {
            if (c != QLatin1Char(' ') && !tasten.contains(QString(c)))
                return false;
        }
        return true;
    };
    for (int s = 0; s < saetze; ++s) {
        for (int seite = 0; seite < 2; ++seite) {
            // The first three fields of a record are one side and the next three the other, so
            // record 2, side 1 starts at field 15. At least one of fields 15 to 17 must be
            // typable.
            const int erstes = s * 6 + seite * 3;
            QVERIFY2(tippbar(felder.at(erstes)) || tippbar(felder.at(erstes + 1)) || tippbar(felder.at(erstes + 2)),
                     qPrintable(felder.at(erstes)));
        }
    }
}

QTEST_GUILESS_MAIN(TestBeispiele)
#include "test_beispiele.moc"
