#include "uebungsdateiladen.h"

#include "cp1252.h"
#include "datensatztabelle.h"
#include "uebungsdatei.h"

#include <array>

namespace {

constexpr int kMaxZeichen = 32767;

struct Tabelle
{
    std::array<char16_t, 256> zeichen{};
    Tabelle()
    {
        for (int byte = kKodierVersatz; byte < 256; ++byte)
            zeichen[byte] = cp1252::toUnicode(static_cast<unsigned char>(byte - kKodierVersatz)).unicode();
    }
};

} // namespace

std::optional<QVector<Datensatz>> uebungsdateiLaden(const QByteArray &bytes)
{
    static const Tabelle tabelle;
    QVector<Datensatz> records;
    records.reserve(qMin<qsizetype>(bytes.count('\r') / Datensatz::kFelder + 1, Datensatztabelle::kMaxDatensaetze));
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    int position = 0;
    while (start < size) {
        // A CR ends a line; a LF right after it belongs to the line end.
        qsizetype end = start;
        while (end < size && data[end] != '\r')
            ++end;
        const qsizetype length = end - start;
        if (position == 0) {
            if (records.size() >= Datensatztabelle::kMaxDatensaetze)
                return std::nullopt;
            records.append(Datensatz{});
        }
        ++position;
        if (length > kMaxZeichen)
            return std::nullopt;
        if (length > 0) {
            QString text(length, Qt::Uninitialized);
            char16_t *out = reinterpret_cast<char16_t *>(text.data());
            for (qsizetype i = 0; i < length; ++i) {
                const auto byte = static_cast<unsigned char>(data[start + i]);
                if (byte < kKodierVersatz)
                    return std::nullopt;
                out[i] = tabelle.zeichen[byte];
            }
            records.last().feld(position) = std::move(text);
        }
        if (position == Datensatz::kFelder)
            position = 0;
        start = end + 1;
        if (end < size && start < size && data[start] == '\n')
            ++start;
    }
    return records;
}
