#include "fakes.h"
#include "protokoll.h"
#include "protokolldruck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProtokolldruck : public QObject
{
    Q_OBJECT
private slots:
    void zeilenUndSeiten();
    void fehlerBleibtStill();
    void speichernNenntDasZeichen();
};

// Every character 2 mm wide, every line 5 mm high.
void TestProtokolldruck::zeilenUndSeiten()
{
    QString text;
    for (int i = 1; i <= 60; ++i)
        text += QStringLiteral("Zeile %1\r\n").arg(i);
    PrintLog log;
    FakePageSurface surface(log);
    QVERIFY(protokollDrucken(text, surface));
    QVERIFY(log.finished);

    const PrintLog::Item &erste = log.items.constFirst();
    QCOMPARE(erste.text, QStringLiteral("Zeile 1"));
    QCOMPARE(erste.x, 25.0);
    QCOMPARE(erste.y, 20.0);
    QCOMPARE(erste.family, QStringLiteral("Arial"));
    QCOMPARE(erste.pointSize, 11.0);

    // Line 51 ends at y = 20 + 51 * 5 = 275 > 270: line 52 starts page 2 at the top.
    QCOMPARE(log.pages, 2);
    int zeile = 0;
    for (const PrintLog::Item &item : log.items) {
        ++zeile;
        QCOMPARE(item.text, QStringLiteral("Zeile %1").arg(zeile));
        QCOMPARE(item.x, 25.0);
        QCOMPARE(item.page, zeile <= 51 ? 1 : 2);
        QCOMPARE(item.y, zeile <= 51 ? 20.0 + (zeile - 1) * 5 : (zeile - 52) * 5.0);
    }
    QCOMPARE(zeile, 60);
}

void TestProtokolldruck::fehlerBleibtStill()
{
    PrintLog log;
    FakePageSurface surface(log);
    surface.failAtDraw(1);
    const Result gedruckt = protokollDrucken(QStringLiteral("a\r\nb\r\nc\r\n"), surface);
    QVERIFY(!gedruckt);
    // A refusing printer is a failure with its reason, not a cancel.
    QVERIFY(!gedruckt.wasCancelled());
    QVERIFY(!gedruckt.error.isEmpty());
    QCOMPARE(log.items.size(), 1);
}

// The protocol is saved in Windows-1252 by the real atomic writer; a
// character the code page lacks is named in the one wording and no file is
// left behind.
void TestProtokolldruck::speichernNenntDasZeichen()
{
    QTemporaryDir dir;
    AtomicFileWriter writer;
    const QString gut = dir.filePath(QStringLiteral("gut.txt"));
    QVERIFY(protokollSpeichern(QStringLiteral("Müller \u20ac\r\n"), gut, writer));
    QFile datei(gut);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), QByteArray("M\xfcller \x80\r\n"));

    const QString schlecht = dir.filePath(QStringLiteral("schlecht.txt"));
    const Result r = protokollSpeichern(QStringLiteral("\u0141\u03b1"), schlecht, writer);
    QVERIFY(!r);
    QCOMPARE(r.error, QStringLiteral("das Zeichen U+0141 kann nicht gespeichert werden"));
    QVERIFY(!QFile::exists(schlecht));
}

QTEST_GUILESS_MAIN(TestProtokolldruck)
#include "test_protokolldruck.moc"
