/*
 * Tests Listensuche::treffer, which returns the rows whose displayed line contains a search text,
 * either loosely (grob: case and accents ignored) or exactly. It also tests verwerfen, which makes
 * a later search rebuild its kept lines from the changed records. It also tests naechsterTreffer,
 * which picks the next hit in a sorted row list and wraps around at either end.
 */
#include "listensuche.h"

#include <QTest>

class TestListensuche : public QObject
{
    Q_OBJECT
private slots:
    void treffer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grob");
        QTest::addColumn<QVector<int>>("rows");
        // An empty search text finds no row, even in the loose mode.
        QTest::newRow("leer") << "" << true << QVector<int>{};
        // Loose: "CAFE" matches "café" in row 0 and "Cafe" in row 2, because case and accents are
        // dropped on both sides.
        QTest::newRow("Akzente und Groß") << "CAFE" << true << QVector<int>{0, 2};
        QTest::newRow("genau") << "café" << false << QVector<int>{0};
        // Exact: only row 0 holds "café" as typed, and "CAFE" matches nothing at all.
        QTest::newRow("genau, groß") << "CAFE" << false << QVector<int>{};
        // ß has no decomposition: no "ss" for it.
        QTest::newRow("ß") << "STRASSE" << true << QVector<int>{};
        QTest::newRow("ß bleibt") << "straße" << true << QVector<int>{1};
        // The line, not a field: the separator is found too.
        QTest::newRow("über die Seiten") << "é - c" << true << QVector<int>{0, 2};
        // A newline inside a field stays part of the line, so "a\nb" exactly matches row 3.
        QTest::newRow("Zeilenumbruch") << "a\nb" << false << QVector<int>{3};
    }
    void treffer()
    {
        QFETCH(QString, text);
        QFETCH(bool, grob);
        const QVector<Datensatz> records{{"café", "", "", "Café", "", ""},
                                         {"Straße", "", "", "street", "", ""},
                                         {"Cafe", "", "", "coffee", "", ""},
                                         {"a\nb", "", "", "x", "", ""}};
        Listensuche suche;
        // The other option first: the kept lines must follow the option.
        (void)suche.treffer(records, QStringLiteral("x"), !grob);
        QTEST(suche.treffer(records, text, grob), "rows");
    }

    void verworfen()
    {
        QVector<Datensatz> records{{"eins", "", "", "one", "", ""}};
        Listensuche suche;
        // The first search finds "one" in row 0 and keeps the lines it built.
        QCOMPARE(suche.treffer(records, QStringLiteral("one"), true), QVector<int>{0});
        records[0].Spr2A = QStringLiteral("uno");
        suche.verwerfen();
        // After verwerfen the line is rebuilt from the changed record, so "one" is no longer
        // found.
        QCOMPARE(suche.treffer(records, QStringLiteral("one"), true), QVector<int>{});
    }

    void naechster_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<bool>("vorwaerts");
        QTest::addColumn<bool>("mitVon");
        QTest::addColumn<int>("ziel");
        // Hits 2, 5, 9.
        QTest::newRow("auf Treffer, mit") << 5 << true << true << 5;
        // Without mitVon the start row itself does not count, so from hit 5 forward the result is
        // 9.
        QTest::newRow("auf Treffer, weiter") << 5 << true << false << 9;
        // From the last hit, forward wraps to the first: 9 gives 2.
        QTest::newRow("nach dem letzten") << 9 << true << false << 2;
        QTest::newRow("zurück") << 5 << false << false << 2;
        // From the first hit, backward wraps to the last: 2 gives 9.
        QTest::newRow("vor dem ersten") << 2 << false << false << 9;
        QTest::newRow("zwischen, vor") << 6 << true << true << 9;
        QTest::newRow("zwischen, zurück") << 6 << false << false << 5;
        // With no selection (-1), forward lands on the first hit, 2.
        QTest::newRow("ohne Auswahl") << -1 << true << false << 2;
    }
    void naechster()
    {
        QFETCH(int, von);
        QFETCH(bool, vorwaerts);
        QFETCH(bool, mitVon);
        QTEST(naechsterTreffer({2, 5, 9}, von, vorwaerts, mitVon), "ziel");
        // An empty hit list gives -1 for every start row and direction.
        QCOMPARE(naechsterTreffer({}, von, vorwaerts, mitVon), -1);
    }
};

QTEST_GUILESS_MAIN(TestListensuche)
#include "test_listensuche.moc"
