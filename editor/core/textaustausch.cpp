#include "textaustausch.h"

#include "cp1252.h"
#include "datensatztabelle.h"
#include "zeilen.h"

#include <QStringDecoder>

namespace {

constexpr int kMaxZeichen = 32767;

} // namespace

bool istUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoding runs only when its result is taken as a string.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

std::optional<QVector<Datensatz>> textImportieren(const QByteArray &input)
{
    QByteArray bytes = input;
    const bool utf8 = istUtf8(bytes);
    if (utf8 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    QVector<Datensatz> records;
    int position = 0;
    bool refused = false;
    forEachLine(bytes, [&](const QByteArray &line) {
        if (position == 0) {
            if (records.size() >= Datensatztabelle::kMaxDatensaetze) {
                refused = true;
                return false;
            }
            records.append(Datensatz{});
        }
        ++position;
        const QString text = utf8 ? QString::fromUtf8(line) : cp1252::decode(line);
        if (text.size() > kMaxZeichen) {
            refused = true;
            return false;
        }
        records.last().feld(position) = text;
        if (position == Datensatz::kFelder)
            position = 0;
        return true;
    });
    if (refused)
        return std::nullopt;
    // A record the file ends inside of keeps empty fields after its last line.
    return records;
}

std::optional<QByteArray> textExportieren(const QVector<Datensatz> &records)
{
    QByteArray body;
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const std::optional<QByteArray> codes = cp1252::encode(record.feld(position));
            if (!codes)
                return std::nullopt;
            body += *codes;
            body += "\r\n";
        }
    }
    return body;
}
