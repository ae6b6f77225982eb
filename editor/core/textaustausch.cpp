#include "textaustausch.h"

#include "cp1252.h"
#include "fortschritt.h"
#include "lesekette.h"
#include "zeilen.h"

#include <QStringDecoder>
#include <QVarLengthArray>

bool istUtf8(const QByteArray &bytes)
{
    // Decoded piece by piece into one small buffer: a large file is checked
    // without a string of its whole text.
    constexpr qsizetype kStueck = 64 * 1024;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QVarLengthArray<QChar, 1> puffer(decoder.requiredSpace(kStueck));
    for (qsizetype start = 0; start < bytes.size() && !decoder.hasError(); start += kStueck)
        decoder.appendToBuffer(puffer.data(), QByteArrayView(bytes).sliced(start, qMin(kStueck, bytes.size() - start)));
    if (!decoder.hasError()) {
        // A sequence cut off at the end shows only when nothing follows.
        decoder.appendToBuffer(puffer.data(), QByteArrayView("\0", 1));
    }
    return !decoder.hasError();
}

std::optional<QVector<Datensatz>> textImportieren(const QByteArray &input)
{
    const bool utf8 = istUtf8(input);
    const bool bom = utf8 && input.startsWith("\xEF\xBB\xBF");
    // The bytes after a byte order mark, without a copy.
    const QByteArray bytes = bom ? QByteArray::fromRawData(input.constData() + 3, input.size() - 3) : input;
    auto feld = [utf8](const char *line, qsizetype length) {
        const QByteArray raw = QByteArray::fromRawData(line, length);
        return utf8 ? QString::fromUtf8(raw) : cp1252::decode(raw);
    };

    Satzfueller fueller;
    // A file without any CR comes from a system that ends lines with LF alone.
    const bool nurLf = !bytes.contains('\r');
    if (!fueller.vorbereiten(nurLf ? lfZeilenZahl(bytes) : zeilenZahl(bytes)))
        return std::nullopt;
    qsizetype zeilen = 0;
    const auto anhaengen = [&](const char *line, qsizetype length) {
        if (++zeilen % Datensatz::kFelder == 0)
            Stapelfortschritt::schritt(zeilen / Datensatz::kFelder);
        return fueller.anhaengen(feld(line, length));
    };
    if (!(nurLf ? lfZeilenTeilen(bytes, anhaengen) : zeilenTeilen(bytes, anhaengen)))
        return std::nullopt;
    // A record the file ends inside of keeps empty fields after its last line.
    return fueller.records();
}

std::optional<QByteArray> textExportieren(const QVector<Datensatz> &records, int *umbrochen)
{
    int felder = 0;
    qsizetype zeichen = 0;
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            zeichen += record.feld(position).size() + 2;
    }
    QByteArray body;
    body.reserve(zeichen);
    for (const Datensatz &record : records) {
        Stapelfortschritt::schritt(&record - records.constData());
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const QString &feld = record.feld(position);
            // ASCII without line breaks, as most fields are, is its own bytes.
            bool einfach = true;
            for (const QChar c : feld) {
                const char16_t u = c.unicode();
                if (u >= 0x80 || u == u'\r' || u == u'\n') {
                    einfach = false;
                    break;
                }
            }
            if (einfach) {
                const qsizetype alt = body.size();
                body.resize(alt + feld.size());
                char *p = body.data() + alt;
                for (const QChar c : feld)
                    *p++ = char(c.unicode());
                body += "\r\n";
                continue;
            }
            QString text = feld;
            if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
                ++felder;
                text.replace(QLatin1String("\r\n"), QLatin1String(" "));
                text.replace(QLatin1Char('\r'), QLatin1Char(' '));
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            }
            const std::optional<QByteArray> codes = cp1252::encode(text);
            if (!codes)
                return std::nullopt;
            body += *codes;
            body += "\r\n";
        }
    }
    if (umbrochen)
        *umbrochen = felder;
    return body;
}
