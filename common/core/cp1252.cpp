/*
 * Maps between Windows-1252 bytes and UTF-16 characters. Bytes 0x80 to 0x9F go through a 32-entry
 * table, and every other byte stands for the character of the same value. decode widens each byte
 * into one character, while encode narrows character by character and stops at the first one that
 * fromUnicode rejects.
 */
#include "cp1252.h"

#include <array>

namespace {

// 0x80 to 0x9F; the rest of the code page equals Latin-1.
// clang-format off
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

int fromHighTable(char16_t u)
{
    // A linear search over the 32 entries; a match at index i gives the byte 0x80 + i.
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == u)
            return 0x80 + static_cast<int>(i);
    }
    return -1;
}

} // namespace

namespace cp1252 {

QChar toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighTable[byte - 0x80u]);
    return QChar(static_cast<char16_t>(byte));
}

int fromUnicode(QChar ch)
{
    const char16_t u = ch.unicode();
    // Only these two ranges are their own byte; characters from 0x80 to 0x9F reach a byte only
    // where the table holds them, and anything else gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    return fromHighTable(u);
}

QString decode(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes)
        *out++ = toUnicode(static_cast<unsigned char>(c));
    return text;
}

std::optional<QByteArray> encode(const QString &text, qsizetype *badIndex)
{
    // One character always gives one byte, so the result has the text's length; half a surrogate
    // pair is not in the code page and fails at its own index.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = fromUnicode(text.at(i));
        if (b < 0) {
            if (badIndex)
                *badIndex = i;
            return std::nullopt;
        }
        bytes[i] = static_cast<char>(b);
    }
    return bytes;
}

} // namespace cp1252
