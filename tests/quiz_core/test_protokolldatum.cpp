/*
 * Checks kurzesDatum, which writes a date in a locale's short format with the year widened to four
 * digits and falls back to dd.MM.yyyy for the C and POSIX locales. It also checks that
 * QtClockService supplies today's date and the system locale.
 */
#include "protokoll.h"
#include "qtservices.h"

#include <QDate>
#include <QLocale>
#include <QTest>

// The protocol's date: the locale's short format with a four-digit year.
class TestProtokollDatum : public QObject
{
    Q_OBJECT

private slots:
    void kurzesDatum_data();
    void kurzesDatum();
    void heuteImSystemformat();
};

void TestProtokollDatum::kurzesDatum_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("text");
    const QDate dezember(2026, 12, 13);
    // The German short format's two-digit year comes out as 2026.
    QTest::newRow("German, two-digit year") << "de_DE" << dezember << "13.12.2026";
    QTest::newRow("German, leading zeros kept") << "de_DE" << QDate(2026, 3, 5) << "05.03.2026";
    QTest::newRow("Swiss German") << "de_CH" << dezember << "13.12.2026";
    QTest::newRow("US English, month first") << "en_US" << QDate(2026, 3, 5) << "3/5/2026";
    QTest::newRow("British English, already four digits") << "en_GB" << dezember << "13/12/2026";
    // In a year-first pattern, the separators and the trailing dot are kept as the locale writes
    // them.
    QTest::newRow("Korean, year first") << "ko_KR" << dezember << "2026. 12. 13.";
    // Literal text after the year survives the widening.
    QTest::newRow("Bulgarian, quoted text after the year") << "bg_BG" << dezember << "13.12.2026 г.";
    QTest::newRow("Swedish, ISO order") << "sv_SE" << dezember << "2026-12-13";
    // Year 987 is padded to 0987, and the day and month keep their leading zeros.
    QTest::newRow("year before 1000") << "de_DE" << QDate(987, 6, 1) << "01.06.0987";
    QTest::newRow("C locale writes German") << "C" << dezember << "13.12.2026";
    QTest::newRow("POSIX locale writes German") << "POSIX" << QDate(2026, 3, 5) << "05.03.2026";
}

void TestProtokollDatum::kurzesDatum()
{
    QFETCH(QString, locale);
    QFETCH(QDate, datum);
    QFETCH(QString, text);
    QCOMPARE(::kurzesDatum(datum, QLocale(locale)), text);
}

void TestProtokollDatum::heuteImSystemformat()
{
    // The test runs under LC_ALL=C.UTF-8, a locale nobody chose.
    QCOMPARE(QLocale::system().language(), QLocale::C);
    const QtClockService uhr;
    QCOMPARE(uhr.today(), QDate::currentDate());
    // Because the system locale is C, the service's locale must give the German fallback for
    // today.
    QCOMPARE(::kurzesDatum(uhr.today(), uhr.locale()), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

QTEST_GUILESS_MAIN(TestProtokollDatum)
#include "test_protokolldatum.moc"
