// Fuzz target for the editor's KDE vocabulary import: any bytes must give
// either a refusal or records within the editor's limits that an exercise
// file can hold, and what is exported must come back unchanged.
#include "austausch.h"
#include "datensatztabelle.h"
#include "kvtmlaustausch.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<QVector<Datensatz>> records = kvtmlImportieren(bytes);
    if (!records)
        return 0;
    if (records->size() > kMax16Bit || !uebungsdateiTauglich(*records))
        std::abort();
    for (const Datensatz &record : *records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            // Forms come trimmed from their text.
            const QString &field = record.feld(position);
            if (field.size() > kMax16Bit || field != field.trimmed())
                std::abort();
        }
    }

    // Forms read from a text are already what a text written from them gives.
    const std::optional<QByteArray> exported = kvtmlExportieren(*records, QStringLiteral("Liste"));
    if (!exported)
        return 0;
    const std::optional<QVector<Datensatz>> again = kvtmlImportieren(*exported);
    if (!again || *again != *records)
        std::abort();
    return 0;
}
