#include "textaustausch.h"

#include "cp1252.h"
#include "lesekette.h"
#include "zeilen.h"

#include <QStringDecoder>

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

    Satzfueller fueller;
    if (!fueller.vorbereiten(zeilenZahl(bytes)))
        return std::nullopt;
    const bool ganz = zeilenTeilen(bytes, [&](const char *line, qsizetype length) {
        const QByteArray raw = QByteArray::fromRawData(line, length);
        return fueller.anhaengen(utf8 ? QString::fromUtf8(raw) : cp1252::decode(raw));
    });
    if (!ganz)
        return std::nullopt;
    // A record the file ends inside of keeps empty fields after its last line.
    return fueller.records();
}

std::optional<QByteArray> textExportieren(const QVector<Datensatz> &records, int *umbrochen)
{
    int felder = 0;
    QByteArray body;
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            QString text = record.feld(position);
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
