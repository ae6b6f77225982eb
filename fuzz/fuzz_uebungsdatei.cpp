// Fuzz target for the exercise-file reader: any bytes must give a defined
// result, and whatever was read must survive writing and reading again.
#include "uebungsdatei.h"

#include <QVector>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Leseergebnis read = uebungsdateiLesen(bytes);
    const QVector<Datensatz> &records = read.records;
    if ((!read.result.ok && read.result.error.isEmpty()) || records.size() > kMax16Bit
        || read.zeilen > records.size() * Datensatz::kFelder
        || read.zeilen <= (records.size() - 1) * Datensatz::kFelder)
        std::abort();

    // Characters the format cannot hold may have been read (a raw CR cannot,
    // an 0xFF byte decodes to a character that cannot go back); then writing
    // must fail instead of writing something else.
    const Ergebnis<QByteArray> body = DateiKodieren(records);
    if (!body) {
        if (body.error().isEmpty())
            std::abort();
        return 0;
    }
    const Leseergebnis again = uebungsdateiLesen(*body);
    if (!again || again.records != records)
        std::abort();
    return 0;
}
