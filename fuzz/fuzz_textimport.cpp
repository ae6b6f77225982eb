// Fuzz target for the editor's text import: any bytes must give either a
// refusal or records within the editor's limits, and records that can be
// exported must come back when imported again, line breaks as spaces.
#include "datensatztabelle.h"
#include "textaustausch.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

namespace {

bool istUtf8MitUmlaut(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError() && text.size() != bytes.size();
}

// The export writes a line break inside a field (here a lone LF, since a CR
// ends every line read) as one space.
QVector<Datensatz> umbruecheAlsLeerzeichen(QVector<Datensatz> records)
{
    for (Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            record.feld(position).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QVector<Datensatz>> records = textImportieren(bytes);
    if (!records)
        return 0;
    if (records->size() > kMax16Bit)
        std::abort();
    for (const Datensatz &record : *records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const QString &field = record.feld(position);
            // A CR always ends a line, so no field can hold one.
            if (field.size() > kMax16Bit || field.contains(QLatin1Char('\r')))
                std::abort();
        }
        if (anzeigeZeile(record).isNull())
            std::abort();
    }

    const Ergebnis<Exportdaten> exported = textExportieren(*records);
    if (!exported)
        return 0;
    const std::optional<QVector<Datensatz>> again = textImportieren(exported->bytes);
    if (!again)
        std::abort();
    // Windows-1252 bytes that happen to form valid UTF-8 are read as UTF-8:
    // the one way the text can change, and the one the file cannot tell.
    if (*again != umbruecheAlsLeerzeichen(*records) && !istUtf8MitUmlaut(exported->bytes))
        std::abort();
    return 0;
}
