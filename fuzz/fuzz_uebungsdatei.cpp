// Fuzz target for the exercise-file reader: any bytes must give a defined
// result, and whatever was read must survive writing and reading again.
#include "uebungsdatei.h"

#include <QVector>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QVector<Datensatz> records;
    const Result read = DateiLesenBytes(bytes, [&](int position, const QString &text) {
        if (position < 1 || position > Datensatz::kFelder)
            std::abort();
        if (position == 1)
            records.append(Datensatz());
        records.last().feld(position) = text;
        return true;
    });
    if (!read.ok && read.error.isEmpty())
        std::abort();

    // Characters the format cannot hold may have been read (a raw CR cannot,
    // an 0xFF byte decodes to a character that cannot go back); then writing
    // must fail instead of writing something else.
    QString error;
    const std::optional<QByteArray> body = DateiKodieren(records, &error);
    if (!body) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    QVector<Datensatz> again;
    const Result reread = DateiLesenBytes(*body, [&](int position, const QString &text) {
        if (position == 1)
            again.append(Datensatz());
        again.last().feld(position) = text;
        return true;
    });
    if (!reread.ok || again != records)
        std::abort();
    return 0;
}
