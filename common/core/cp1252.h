#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Windows-1252, the code page of every file the programs share. Written here
// so that it does not depend on how Qt was built.
//
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control characters of the same value, as Windows itself
// does, so every byte survives a round trip.
namespace cp1252 {

// Character for a byte; every byte has one.
QChar toUnicode(unsigned char byte);

// Byte for a character, or -1 when Windows-1252 cannot hold it.
int fromUnicode(QChar ch);

QString decode(const QByteArray &bytes);

// Fails on the first character that Windows-1252 cannot hold; its index in
// the text is stored in *badIndex when given.
std::optional<QByteArray> encode(const QString &text, qsizetype *badIndex = nullptr);

} // namespace cp1252
