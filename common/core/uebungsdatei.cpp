#include "uebungsdatei.h"

#include "ascii8.h"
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
    // Printable ASCII is the common case: no lookup.
    const char16_t u = ch.unicode();
    if (u >= 0x20 && u < 0x7F)
        return true;
    const int code = cp1252::fromUnicode(ch);
    return code >= 0 && kodiert(code) >= 0;
}

QString nichtSpeicherbar(QChar ch)
{
    return QStringLiteral("das Zeichen %1 kann nicht gespeichert werden").arg(characterName(ch));
}

QString nichtSpeicherbar(qsizetype satz, int feld, const QString &text)
{
    // A character outside the code page is named before any control character.
    qsizetype bad = -1;
    const QString was = cp1252::encode(text, &bad) ? QStringLiteral("ein Steuerzeichen kann nicht gespeichert werden")
                                                   : nichtSpeicherbar(text.at(bad));
    return QStringLiteral("Datensatz %1, Feld %2: %3.").arg(satz).arg(feld).arg(was);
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

} // namespace

Leseergebnis uebungsdateiLesen(const QByteArray &bytes)
{
    static const DecodeTable table;
    Leseergebnis gelesen;
    Satzfueller fueller;
    if (!fueller.vorbereiten(zeilenZahl(bytes))) {
        gelesen.result = Result::failure(
            QStringLiteral("zu groß für eine Übungsdatei (mehr als %1 Datensätze)").arg(kMax16Bit));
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
        gelesen.result = Result::failure(
            QStringLiteral("Zeile %1 hat mehr als %2 Zeichen.").arg(fueller.zeilen() + 1).arg(kMax16Bit));
    } else if (!ganz) {
        gelesen.result = Result::failure(
            QStringLiteral("Zeile %1 enthält ein ungültiges Zeichen.").arg(fueller.zeilen() + 1));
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

namespace {

// The file byte of every character below 256, or -1; the few characters
// above that Windows-1252 holds are looked up one by one.
struct EncodeTable
{
    short bytes[256];
    EncodeTable()
    {
        for (int u = 0; u < 256; ++u) {
            const int code = cp1252::fromUnicode(QChar(char16_t(u)));
            bytes[u] = static_cast<short>(code < 0 ? -1 : kodiert(code));
        }
    }
    static int hoch(char16_t u)
    {
        const int code = cp1252::fromUnicode(QChar(u));
        return code < 0 ? -1 : kodiert(code);
    }
};

} // namespace

// The offset is added to several bytes at once.
static_assert(kKodierVersatz >= 0 && 0x7F + kKodierVersatz <= 0xFF && 0x20 + kKodierVersatz > kCr,
              "printable ASCII stays one byte, above the line end, without a carry");

Result DateiKodieren(const QVector<Datensatz> &records, Bytestrom &strom)
{
    static const EncodeTable table;
    for (qsizetype r = 0; r < records.size(); ++r) {
        Stapelfortschritt::schritt(r);
        const Datensatz &record = records.at(r);
        // Each character is encoded straight into the file's bytes: one
        // byte each, and a line end per field.
        char *out = strom.platz(record.Spr1A.size() + record.Spr1B.size() + record.Spr1C.size() + record.Spr2A.size()
                                + record.Spr2B.size() + record.Spr2C.size() + Datensatz::kFelder * 2);
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const QString &text = record.*Datensatz::kFeldFolge[position - 1];
            const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
            const qsizetype n = text.size();
            for (qsizetype i = 0; i < n;) {
                // Printable ASCII at a stride, each shifted by the offset.
                ascii8::schlichtSchreiben(in, i, n, out, ascii8::Druckbar{}, char(kKodierVersatz));
                if (i == n)
                    break;
                const char16_t u = in[i++];
                const int shifted = u < 256 ? table.bytes[u] : table.hoch(u);
                if (shifted < 0)
                    return Result::failure(nichtSpeicherbar(r + 1, position, text));
                *out++ = static_cast<char>(shifted);
            }
            *out++ = '\r';
            *out++ = '\n';
        }
        strom.weiter(out);
    }
    return Result::success();
}

Ergebnis<QByteArray> DateiKodieren(const QVector<Datensatz> &records)
{
    return inhaltSammeln([&records](Bytestrom &strom) { return DateiKodieren(records, strom); });
}

Result DateiSchreiben(const QString &path, const QVector<Datensatz> &records, FileWriter &writer)
{
    return writer.writeFrom(path, [&records](Bytestrom &strom) { return DateiKodieren(records, strom); });
}
