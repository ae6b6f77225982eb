// Fuzz target for the editor's spreadsheet import: any bytes must give either
// a refusal or records within the editor's limits that an exercise file can
// hold, and what is exported must come back unchanged when imported again.
#include "austausch.h"
#include "csvaustausch.h"
#include "datensatztabelle.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<Importergebnis> result = csvImportieren(bytes);
    if (!result)
        return 0;
    const QVector<Datensatz> &records = result->records;
    if (records.size() > kMax16Bit || result->leer < 0 || result->leer > kMax16Bit || result->steuerzeichen < 0
        || !uebungsdateiTauglich(records))
        std::abort();
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            if (record.feld(position).size() > kMax16Bit)
                std::abort();
        }
    }

    const std::optional<Importergebnis> again = csvImportieren(csvExportieren(records));
    if (!again || again->records != records || again->steuerzeichen != 0)
        std::abort();
    return 0;
}
