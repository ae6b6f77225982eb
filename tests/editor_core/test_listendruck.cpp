#include "editordokument.h"
#include "editorharness.h"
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
        QTest::newRow("first space past 170") << w70 + " xx yy zz" << QStringList{w70 + " xx", "yy zz"};
        // 92 characters reach 209 mm, the 93rd would pass the page's edge.
        QTest::newRow("word begun before 170 runs on to the edge")
            << w70 + " " + QString(21, 'q') + " r" << QStringList{w70 + " " + QString(21, 'q'), "r"};
        QTest::newRow("word past the edge goes on below") << w70 + " " + QString(40, 'q')
                + " r" << QStringList{w70 + " " + QString(21, 'q'), QString(19, 'q') + " r"};
        QTest::newRow("word wider than the line")
            << QString(200, 'z') << QStringList{QString(92, 'z'), QString(92, 'z'), QString(16, 'z')};
        QTest::newRow("space as last character past 170")
            << QString(80, 'a') + " " << QStringList{QString(80, 'a'), " "};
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

    // The test sheet: the term, " - " and a line to write on up to 185 mm,
    // at least 50 mm long, then a blank line.
    void testblatt_data()
    {
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<QStringList>("gedruckt");
        const QString w54(54, 'w');
        QTest::newRow("short") << "Haus" << QStringList{"Haus - " + QString(73, '_')};
        // 54 + 3 characters end at 139 mm: less than 50 mm left.
        QTest::newRow("line below") << w54 << QStringList{w54 + " - ", QString(80, '_')};
        QTest::newRow("52 characters leave exactly 50 mm")
            << QString(52, 'v') << QStringList{QString(52, 'v') + " - " + QString(25, '_')};
        QTest::newRow("term wrapped at 170")
            << QString(80, 'a') + " b" << QStringList{QString(80, 'a'), "b - " + QString(76, '_')};
    }
    void testblatt()
    {
        QFETCH(QString, begriff);
        PrintLog log;
        FakePageSurface surface(log);
        Drucker drucker(surface);
        testblattDrucken(drucker, QStringLiteral("t"), {begriff});
        QVERIFY(drucker.endDoc());
        QTEST(log.lines().mid(1), "gedruckt");
        for (const PrintLog::Item &item : log.items) {
            if (item.text.startsWith(u'_'))
                QVERIFY(item.x + 2.0 * double(item.text.size()) <= kDruckRechts);
        }
    }

    // Each entry takes two lines (5 mm each) from 30 mm on: the 25th ends at
    // 280 mm, below 270, so the 26th goes on the next page.
    void testblattSeitenumbruch()
    {
        PrintLog log;
        FakePageSurface surface(log);
        Drucker drucker(surface);
        QStringList begriffe;
        for (int i = 0; i < 26; ++i)
            begriffe << QStringLiteral("e%1").arg(i);
        testblattDrucken(drucker, QStringLiteral("t"), begriffe);
        QCOMPARE(log.pages, 2);
        QCOMPARE(log.items.last().page, 2);
        QCOMPARE(log.items.last().y, 0.0);
        begriffe.removeLast();
        PrintLog eine;
        FakePageSurface surface2(eine);
        Drucker drucker2(surface2);
        testblattDrucken(drucker2, QStringLiteral("t"), begriffe);
        QCOMPARE(eine.pages, 1);
    }

    // The document paints the list exactly as Print does, and its test sheet
    // with the term side alone: no translation reaches the sheet.
    void dokument()
    {
        EditorHarness<Editordokument> h;
        Editordokument &d = h.bauen();
        d.datensatzSpeichern({"Haus", "Heim", "", "house", "home", ""});
        d.datensatzSpeichern({"Baum", "", "", "tree", "", ""});
        PrintLog gedruckt;
        h.fakes.files.printTo(&gedruckt);
        d.cmdDrucken_Click();
        PrintLog liste;
        FakePageSurface surface(liste);
        QVERIFY(d.druckenAuf(surface, Druckart::Liste));
        QCOMPARE(liste.lines(), gedruckt.lines());
        QCOMPARE(liste.items.size(), gedruckt.items.size());
        QVERIFY(liste.finished);

        PrintLog blatt;
        FakePageSurface blattSurface(blatt);
        QVERIFY(d.druckenAuf(blattSurface, Druckart::Testblatt));
        const QStringList zeilen = blatt.lines();
        // No file, so an empty head line.
        QCOMPARE(zeilen.size(), 2);
        QVERIFY(zeilen.at(0).startsWith(QStringLiteral("Haus / Heim - ___")));
        QVERIFY(zeilen.at(1).startsWith(QStringLiteral("Baum - ___")));
        for (const QString &zeile : zeilen)
            QVERIFY2(!zeile.contains(QStringLiteral("house")) && !zeile.contains(QStringLiteral("tree")),
                     qPrintable(zeile));
    }

    // Print with progress: the pages are counted first, each page is a step
    // "Seite n von N", and "Abbrechen" at a page aborts the surface there.
    // List and test sheet alike; 120 records fill 3 list pages, 5 sheet pages.
    void fortschrittUndAbbruch_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("abbrechenBei");
        QTest::addColumn<int>("seiten");
        for (const int art : {int(Druckart::Liste), int(Druckart::Testblatt)}) {
            const int seiten = art == int(Druckart::Liste) ? 3 : 5;
            const char *name = art == int(Druckart::Liste) ? "list" : "test sheet";
            QTest::addRow("%s printed whole", name) << art << 0 << seiten;
            QTest::addRow("%s cancelled at the first page", name) << art << 1 << seiten;
            QTest::addRow("%s cancelled at page 2", name) << art << 2 << seiten;
            QTest::addRow("%s cancelled at the last page", name) << art << seiten << seiten;
        }
    }
    void fortschrittUndAbbruch()
    {
        QFETCH(int, art);
        QFETCH(int, abbrechenBei);
        QFETCH(int, seiten);
        EditorHarness<Editordokument> h;
        Editordokument &d = h.bauen();
        for (int i = 0; i < 120; ++i)
            d.datensatzSpeichern({QStringLiteral("Wort %1").arg(i), "", "", "word", "", ""});
        if (abbrechenBei > 0)
            h.fakes.progress.cancelAt(abbrechenBei);
        PrintLog log;
        FakePageSurface surface(log);
        const Result ergebnis = d.druckenAuf(surface, Druckart(art), &h.fakes.progress);

        QCOMPARE(h.fakes.progress.runs.size(), 1);
        const FakeProgressService::Run &lauf = h.fakes.progress.runs.constFirst();
        QCOMPARE(lauf.title, QStringLiteral("Drucken"));
        QCOMPARE(lauf.total, seiten);
        QVERIFY(lauf.ended);
        const int bis = abbrechenBei > 0 ? abbrechenBei : seiten;
        QCOMPARE(lauf.values.size(), bis);
        QCOMPARE(lauf.values.constLast(), bis);
        QCOMPARE(lauf.texts.constLast(), QStringLiteral("Seite %1 von %2").arg(bis).arg(seiten));
        if (abbrechenBei == 0) {
            QVERIFY(ergebnis.ok);
            QVERIFY(!ergebnis.wasCancelled());
            QCOMPARE(log.pages, seiten);
            QVERIFY(log.finished);
            QVERIFY(!log.aborted);
            return;
        }
        QVERIFY(!ergebnis);
        QVERIFY(ergebnis.wasCancelled());
        QVERIFY(log.aborted);
        QVERIFY(!log.finished);
        // Nothing is drawn past the page at which the user cancelled.
        for (const PrintLog::Item &item : log.items)
            QVERIFY(item.page < abbrechenBei);
    }

    // With progress the printout is the same, item for item, as without.
    void fortschrittAendertNichts()
    {
        EditorHarness<Editordokument> h;
        Editordokument &d = h.bauen();
        for (int i = 0; i < 90; ++i)
            d.datensatzSpeichern({QStringLiteral("Begriff %1 mit etwas mehr Text, damit die Zeile weit reicht").arg(i),
                                  "Form", "", QStringLiteral("Übersetzung %1").arg(i), "", ""});
        for (const Druckart art : {Druckart::Liste, Druckart::Testblatt}) {
            PrintLog ohne;
            FakePageSurface ohneSurface(ohne);
            QVERIFY(d.druckenAuf(ohneSurface, art));
            PrintLog mit;
            FakePageSurface mitSurface(mit);
            QVERIFY(d.druckenAuf(mitSurface, art, &h.fakes.progress));
            QCOMPARE(mit.pages, ohne.pages);
            QCOMPARE(mit.items.size(), ohne.items.size());
            for (qsizetype i = 0; i < mit.items.size(); ++i) {
                const PrintLog::Item &a = mit.items.at(i);
                const PrintLog::Item &b = ohne.items.at(i);
                QVERIFY(a.page == b.page && a.x == b.x && a.y == b.y && a.text == b.text);
            }
        }
    }

    // Print while a print runs (a second click let in by the progress's
    // events): nothing starts, no second printer dialog.
    void keinZweiterDruckWaehrendDesDrucks()
    {
        EditorHarness<Editordokument> h;
        Editordokument &d = h.bauen();
        for (int i = 0; i < 120; ++i)
            d.datensatzSpeichern({QStringLiteral("Wort %1").arg(i), "", "", "word", "", ""});
        PrintLog log;
        h.fakes.files.printTo(&log);
        int schritte = 0;
        h.fakes.progress.whileStep([&](int) {
            ++schritte;
            QVERIFY(d.laeuft());
            d.cmdDrucken_Click();
        });
        d.cmdDrucken_Click();
        QCOMPARE(h.fakes.files.printerRequests, 1);
        QCOMPARE(schritte, 3);
        QCOMPARE(h.fakes.progress.runs.size(), 1);
        QVERIFY(log.finished);
        QVERIFY(!d.laeuft());
    }
};

QTEST_GUILESS_MAIN(TestListendruck)
#include "test_listendruck.moc"
