/*
 * Reads the leading signed number of a text and clamps it to int16. Also formats integers as plain
 * decimal and increments int16 counters without overflow.
 */
#include "zahltext.h"

#include <limits>

std::int16_t zahlAusText(const QString &text)
{
    constexpr long long kMax = std::numeric_limits<std::int16_t>::max();
    constexpr long long kMin = std::numeric_limits<std::int16_t>::min();
    long long value = 0;
    bool negative = false;
    bool signSeen = false;
    bool digitSeen = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t'))
            continue;
        // A sign counts only once and only before any digit, so "--5" stops at the second '-' and
        // gives 0. Blanks are skipped even between digits: "1 2" gives 12.
        if (!digitSeen && !signSeen && (ch == QLatin1Char('-') || ch == QLatin1Char('+'))) {
            negative = ch == QLatin1Char('-');
            signSeen = true;
            continue;
        }
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            break;
        digitSeen = true;
        // Digits past 32768 are ignored, so a long digit run cannot overflow: "99999" stops
        // growing at 99999 and clamps to 32767. The limit 32768 still lets "-32768" through
        // exactly.
        if (value <= kMax + 1)
            value = value * 10 + (ch.unicode() - u'0');
    }
    if (negative)
        value = -value;
    if (value > kMax)
        value = kMax;
    if (value < kMin)
        value = kMin;
    return static_cast<std::int16_t>(value);
}

QString textAusZahl(int value)
{
    return QString::number(value);
}

std::int16_t plusEins16(std::int16_t value)
{
    return value == std::numeric_limits<std::int16_t>::max() ? value : static_cast<std::int16_t>(value + 1);
}
