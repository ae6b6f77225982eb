#include "uebungsdatei.h"

#include "cp1252.h"
#include "filewriter.h"
#include "fortschritt.h"
#include "zeilen.h"

#include <QIODevice>


namespace {

constexpr int kCr = 13;

QString characterName(QChar ch)
{
    return QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

namespace {

// The byte a code is written as, or -1 when it would leave a byte or end the
// line.
int kodiert(int code)
{
    const int shifted = code + kKodierVersatz;
    return shifted > 255 || shifted == kCr ? -1 : shifted;
}

} // namespace

std::optional<QByteArray> ZeileKodieren(const QByteArray &codes)
{
    QByteArray line(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int shifted = kodiert(static_cast<unsigned char>(codes.at(i)));
        if (shifted < 0)
            return std::nullopt;
        line[i] = static_cast<char>(shifted);
    }
    return line;
}

bool zeichenSpeicherbar(QChar ch)
{
    const int code = cp1252::fromUnicode(ch);
    return code >= 0 && kodiert(code) >= 0;
}

std::optional<QByteArray> ZeileDekodieren(const QByteArray &line)
{
    QByteArray codes(line.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const int code = static_cast<unsigned char>(line.at(i)) - kKodierVersatz;
        if (code < 0)
            return std::nullopt;
        codes[i] = static_cast<char>(code);
    }
    return codes;
}

namespace {

// Character of every file byte after the shift back, or 0xFFFF for a byte
// below the offset.
struct DecodeTable
{
    char16_t chars[256];
    DecodeTable()
    {
        for (int b = 0; b < 256; ++b)
            chars[b] = b < kKodierVersatz ? char16_t(0xFFFF)
                                          : cp1252::toUnicode(static_cast<unsigned char>(b - kKodierVersatz)).unicode();
    }
};

Result feldAbgeben(const Leseergebnis &gelesen, const FeldEmpfaenger &receiver)
{
    qsizetype zeile = 0;
    for (const Datensatz &record : gelesen.records) {
        for (int position = 1; position <= Datensatz::kFelder && zeile < gelesen.zeilen; ++position) {
            ++zeile;
            if (!receiver(position, record.feld(position)))
                return Result::failure(QStringLiteral("Lesen nach Zeile %1 abgebrochen.").arg(zeile));
        }
    }
    return gelesen.result;
}

} // namespace

Leseergebnis uebungsdateiLesen(const QByteArray &bytes)
{
    static const DecodeTable table;
    Leseergebnis gelesen;
    Satzfueller fueller;
    if (!fueller.vorbereiten(zeilenZahl(bytes))) {
        gelesen.result = Result::failure(QStringLiteral("zu groß für eine Übungsdatei (mehr als %1 Datensätze)").arg(kMax16Bit));
        return gelesen;
    }
    bool zuLang = false;
    // One pass per line: decode straight from the bytes into the field's text.
    const bool ganz = zeilenTeilen(bytes, [&](const char *line, qsizetype length) {
        if (length > kMax16Bit) {
            zuLang = true;
            return false;
        }
        QString text(length, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t ch = table.chars[static_cast<unsigned char>(line[i])];
            if (ch == 0xFFFF)
                return false;
            out[i] = ch;
        }
        return fueller.anhaengen(std::move(text));
    });
    gelesen.zeilen = fueller.zeilen();
    gelesen.records = fueller.records();
    if (zuLang) {
        gelesen.records.clear();
        gelesen.zeilen = 0;
        gelesen.result = Result::failure(QStringLiteral("Zeile %1 hat mehr als %2 Zeichen.")
                                             .arg(fueller.zeilen() + 1).arg(kMax16Bit));
    } else if (!ganz) {
        gelesen.result = Result::failure(QStringLiteral("Zeile %1 enthält ein ungültiges Zeichen.")
                                             .arg(fueller.zeilen() + 1));
    }
    return gelesen;
}

namespace {

Leseergebnis lesefehler(Result result)
{
    Leseergebnis gelesen;
    gelesen.result = std::move(result);
    return gelesen;
}

} // namespace

Leseergebnis uebungsdateiLesen(QIODevice &device)
{
    QByteArray bytes;
    if (Result read = bytesLesen(device, bytes); !read)
        return lesefehler(std::move(read));
    return uebungsdateiLesen(bytes);
}

Leseergebnis uebungsdateiLesen(const QString &path)
{
    QByteArray bytes;
    if (Result read = bytesLesen(path, bytes, Lesegrenze::uebungsdatei()); !read)
        return lesefehler(std::move(read));
    return uebungsdateiLesen(bytes);
}

Result DateiLesenBytes(const QByteArray &bytes, const FeldEmpfaenger &receiver)
{
    return feldAbgeben(uebungsdateiLesen(bytes), receiver);
}

Result DateiLesen(QIODevice &device, const FeldEmpfaenger &receiver)
{
    return feldAbgeben(uebungsdateiLesen(device), receiver);
}

Result DateiLesen(const QString &path, const FeldEmpfaenger &receiver)
{
    return feldAbgeben(uebungsdateiLesen(path), receiver);
}

std::optional<QByteArray> DateiKodieren(const QVector<Datensatz> &records, QString *error)
{
    qsizetype size = 0;
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            size += record.feld(position).size() + 2;
    }
    // Each character is encoded straight into the file's bytes.
    QByteArray body(size, Qt::Uninitialized);
    char *out = body.data();
    for (qsizetype r = 0; r < records.size(); ++r) {
        Stapelfortschritt::schritt(r);
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const QString &text = records.at(r).feld(position);
            for (qsizetype i = 0; i < text.size(); ++i) {
                const int code = cp1252::fromUnicode(text.at(i));
                const int shifted = code < 0 ? -1 : kodiert(code);
                if (shifted < 0) {
                    if (error) {
                        // A character outside the code page is named before any control character.
                        qsizetype bad = -1;
                        if (!cp1252::encode(text, &bad)) {
                            *error = QStringLiteral("Datensatz %1, Feld %2: das Zeichen %3 kann nicht gespeichert werden.")
                                         .arg(r + 1).arg(position).arg(characterName(text.at(bad)));
                        } else {
                            *error = QStringLiteral("Datensatz %1, Feld %2: ein Steuerzeichen kann nicht gespeichert werden.")
                                         .arg(r + 1).arg(position);
                        }
                    }
                    return std::nullopt;
                }
                *out++ = static_cast<char>(shifted);
            }
            *out++ = '\r';
            *out++ = '\n';
        }
    }
    return body;
}

Result DateiSchreiben(QIODevice &device, const QVector<Datensatz> &records)
{
    QString error;
    const std::optional<QByteArray> body = DateiKodieren(records, &error);
    if (!body)
        return Result::failure(error);
    if (!device.isOpen() && !device.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Result::failure(device.errorString());
    return writeAll(device, *body);
}

Result DateiSchreiben(const QString &path, const QVector<Datensatz> &records, FileWriter &writer)
{
    QString error;
    const std::optional<QByteArray> body = DateiKodieren(records, &error);
    if (!body)
        return Result::failure(error);
    return writer.writeFile(path, *body);
}

Result DateiSchreiben(const QString &path, const QVector<Datensatz> &records)
{
    AtomicFileWriter writer;
    return DateiSchreiben(path, records, writer);
}
