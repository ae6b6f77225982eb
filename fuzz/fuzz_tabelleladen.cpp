// Fuzz target for the quiz's loading of an exercise file into its table:
// whatever the bytes, pool and master copy stay aligned, there is one counter
// per line read, and a file too long for the 16-bit counters leaves nothing.
#include "mdlvariablen.h"
#include "tabelleladen.h"
#include "vokabeltabelle.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    VokabelTabelle tabelle;
    mdlVariablen variablen;
    const Result result = tabelleLadenBytes(bytes, tabelle, variablen);

    const int saetze = tabelle.lstVok(0).count();
    for (int k = 1; k < 12; ++k) {
        if (tabelle.lstVok(k).count() != saetze)
            std::abort();
    }
    for (int k = 0; k < 6; ++k) {
        if (tabelle.lstVok(k).items() != tabelle.lstVok(k + 6).items())
            std::abort();
    }
    const int zaehler = tabelle.lstVok(VokabelTabelle::kTippfehler).count();
    if (tabelle.lstVok(VokabelTabelle::kLoesungen).count() != zaehler || zaehler > kMaxZeilen
        || zaehler > saetze * 6 || zaehler <= (saetze - 1) * 6)
        std::abort();
    for (int k : {VokabelTabelle::kTippfehler, VokabelTabelle::kLoesungen}) {
        for (const QString &item : tabelle.lstVok(k).items()) {
            if (item != QLatin1String("0"))
                std::abort();
        }
    }
    for (int k = 14; k < 21; ++k) {
        if (tabelle.lstVok(k).count() != 0)
            std::abort();
    }
    if (result.ok != (variablen.intFragenanzahl == saetze) && saetze > 0)
        std::abort();
    if (!result.ok && (result.error.isEmpty() || variablen.intFragenanzahl != 0))
        std::abort();
    return 0;
}
