/*
 * Fills records from the DateiLesenBytes callback. Position 1 opens a new record and later
 * positions fill the last one; returning false stops the read, which then yields nothing.
 */
#include "uebungsdateiladen.h"

#include "datensatztabelle.h"
#include "uebungsdatei.h"

namespace {

constexpr int kMaxZeichen = 32767;

} // namespace

std::optional<QVector<Datensatz>> uebungsdateiLaden(const QByteArray &bytes)
{
    QVector<Datensatz> records;
    // The reserve is only a capacity guess: one record per kFelder CRs plus one, capped at the
    // table's limit.
    records.reserve(qMin<qsizetype>(bytes.count('\r') / Datensatz::kFelder + 1, Datensatztabelle::kMaxDatensaetze));
    const Result read = DateiLesenBytes(bytes, [&](int position, const QString &text) {
        if (position == 1) {
            if (records.size() >= Datensatztabelle::kMaxDatensaetze)
                return false;
            records.append(Datensatz{});
        }
        if (text.size() > kMaxZeichen)
            return false;
        records.last().feld(position) = text;
        return true;
    });
    if (!read)
        return std::nullopt;
    return records;
}
