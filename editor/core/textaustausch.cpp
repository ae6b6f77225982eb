#include "textaustausch.h"

#include "ascii8.h"
#include "cp1252.h"
#include "fortschritt.h"
#include "lesekette.h"
#include "uebungsdatei.h"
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

Result textExportieren(const QVector<Datensatz> &records, Bytestrom &strom, int &umbrochen)
{
    int felder = 0;
    for (const Datensatz &record : records) {
        Stapelfortschritt::schritt(&record - records.constData());
        // One byte per character at most: each is encoded straight into the
        // file's bytes, a line break as one space.
        char *out = strom.platz(record.Spr1A.size() + record.Spr1B.size() + record.Spr1C.size() + record.Spr2A.size()
                                + record.Spr2B.size() + record.Spr2C.size() + Datensatz::kFelder * 2);
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const QString &feld = record.*Datensatz::kFeldFolge[position - 1];
            const char16_t *d = reinterpret_cast<const char16_t *>(feld.constData());
            const qsizetype n = feld.size();
            bool umgebrochen = false;
            for (qsizetype i = 0; i < n;) {
                ascii8::schlichtSchreiben(d, i, n, out, ascii8::Druckbar{});
                if (i == n)
                    break;
                const char16_t u = d[i++];
                if (u == u'\r' || u == u'\n') {
                    umgebrochen = true;
                    // CR LF is one break.
                    if (u == u'\r' && i < n && d[i] == u'\n')
                        ++i;
                    *out++ = ' ';
                } else if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                    *out++ = char(u);
                } else {
                    const int code = cp1252::fromUnicode(QChar(u));
                    if (code < 0)
                        return Result::failure(nichtSpeicherbar(&record - records.constData() + 1, position, feld));
                    *out++ = char(code);
                }
            }
            felder += umgebrochen ? 1 : 0;
            *out++ = '\r';
            *out++ = '\n';
        }
        strom.weiter(out);
    }
    umbrochen = felder;
    return Result::success();
}

Ergebnis<Exportdaten> textExportieren(const QVector<Datensatz> &records)
{
    int umbrochen = 0;
    Ergebnis<QByteArray> bytes = inhaltSammeln(
        [&](Bytestrom &strom) { return textExportieren(records, strom, umbrochen); });
    if (!bytes)
        return Ergebnis<Exportdaten>::failure(bytes.error());
    return Exportdaten{std::move(bytes).value(), umbrochen};
}
