#include "fakes.h"
#include "listendruck.h"
#include "printer.h"

#include <QTest>

// The printed record list against a surface whose characters are 2 mm wide
// and whose lines are 5 mm high: a line passes 170 mm after 73 characters.
class TestListendruck : public QObject
{
    Q_OBJECT
private:
    static PrintLog drucken(const QString &titel, const QStringList &zeilen)
    {
        PrintLog log;
        FakePageSurface surface(log);
        Drucker drucker(surface);
        listeDrucken(drucker, titel, zeilen);
        drucker.endDoc();
        return log;
    }

private slots:
    void umbruch_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QStringList>("gedruckt");
        const QString w70(70, 'w');
        QTest::newRow("short") << "Haus - house" << QStringList{"Haus - house"};
        QTest::newRow("first space past 170")
            << w70 + " xx yy zz" << QStringList{w70 + " xx", "yy zz"};
        // 92 characters reach 209 mm, the 93rd would pass the page's edge.
        QTest::newRow("word begun before 170 runs on to the edge") << w70 + " " + QString(21, 'q') + " r"
                                                                  << QStringList{w70 + " " + QString(21, 'q'), "r"};
        QTest::newRow("word past the edge goes on below") << w70 + " " + QString(40, 'q') + " r"
                                                         << QStringList{w70 + " " + QString(21, 'q'), QString(19, 'q') + " r"};
        QTest::newRow("word wider than the line") << QString(200, 'z')
                                                  << QStringList{QString(92, 'z'), QString(92, 'z'), QString(16, 'z')};
        QTest::newRow("space as last character past 170") << QString(80, 'a') + " "
                                                          << QStringList{QString(80, 'a'), " "};
        QTest::newRow("two breaks") << QString(80, 'a') + " " + QString(80, 'b') + " c"
                                    << QStringList{QString(80, 'a'), QString(80, 'b'), "c"};
    }
    void umbruch()
    {
        QFETCH(QString, zeile);
        QFETCH(QStringList, gedruckt);
        const PrintLog log = drucken(QStringLiteral("liste.wlq"), {zeile});
        QCOMPARE(log.lines(), QStringList{"liste.wlq"} + gedruckt);
        for (const PrintLog::Item &item : log.items) {
            if (item.y > 20) {
                QCOMPARE(item.family, QStringLiteral("Arial"));
                QCOMPARE(item.pointSize, 11.0);
            }
        }
        // Nothing is drawn past the page's edge.
        for (const PrintLog::Item &item : log.items)
            QVERIFY2(item.x + 2.0 * double(item.text.size()) <= 210.0, qPrintable(item.text));
        // Every printed line of the entry starts at the left margin.
        double lastY = -1;
        for (const PrintLog::Item &item : log.items) {
            if (item.y != lastY) {
                QCOMPARE(item.x, 25.0);
                lastY = item.y;
            }
        }
    }

    void kopfUndLeerzeile()
    {
        const PrintLog log = drucken(QStringLiteral("tiere.wlq"), {"a - b"});
        QCOMPARE(log.items.first().text, QStringLiteral("tiere.wlq"));
        QCOMPARE(log.items.first().y, 20.0);
        QCOMPARE(log.items.last().y, 30.0); // after the empty line
        QCOMPARE(log.pages, 1);
        QVERIFY(log.finished);
    }

    void ohneDateiLeererKopf()
    {
        const PrintLog log = drucken(QString(), {"a - b"});
        QCOMPARE(log.items.size(), 5); // one character at a time, nothing for the head line
        QCOMPARE(log.items.first().y, 30.0);
    }

    void seitenumbruch()
    {
        // Entry 48 is printed at 270 and ends at 275, below 270.
        QStringList zeilen;
        for (int i = 0; i < 50; ++i)
            zeilen << QStringLiteral("e%1").arg(i);
        const PrintLog log = drucken(QStringLiteral("t"), zeilen);
        QCOMPARE(log.pages, 2);
        QStringList page2;
        for (const PrintLog::Item &item : log.items) {
            if (item.page == 2) {
                QCOMPARE(item.y, 0.0);
                page2 << item.text;
            }
        }
        QCOMPARE(page2.join(QString()), QStringLiteral("e49"));

        // No entry after the one that ends below 270: no empty page.
        zeilen.removeLast();
        QCOMPARE(drucken(QStringLiteral("t"), zeilen).pages, 1);
    }

    void zeilenumbruchImFeld()
    {
        const PrintLog log = drucken(QStringLiteral("t"), {"a\r\nb - c"});
        QCOMPARE(log.lines(), (QStringList{"t", "a", "b - c"}));
    }
};

QTEST_GUILESS_MAIN(TestListendruck)
#include "test_listendruck.moc"
