// Fuzz target for the quiz's loading of an exercise file into its table:
// whatever the bytes, pool and master copy stay aligned, there is one counter
// per line read, and no more records than the 16-bit limit.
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

    const int saetze = tabelle.pool(0).count();
    for (int k = 0; k < 6; ++k) {
        if (tabelle.pool(k).count() != saetze || tabelle.stamm(k).items() != tabelle.pool(k).items())
            std::abort();
    }
    const int zaehler = tabelle.tippfehlerZaehler().count();
    if (tabelle.loesungsZaehler().count() != zaehler || saetze > kMax16Bit || zaehler > saetze * 6
        || zaehler <= (saetze - 1) * 6)
        std::abort();
    for (const VokListe *liste : {&tabelle.tippfehlerZaehler(), &tabelle.loesungsZaehler()}) {
        for (const QString &item : liste->items()) {
            if (item != QLatin1String("0"))
                std::abort();
        }
    }
    for (int k = 0; k < 6; ++k) {
        if (tabelle.warteschlange(k).count() != 0)
            std::abort();
    }
    if (tabelle.ablage().count() != 0)
        std::abort();
    if (result.ok != (variablen.intFragenanzahl == saetze) && saetze > 0)
        std::abort();
    if (!result.ok && (result.error.isEmpty() || variablen.intFragenanzahl != 0))
        std::abort();
    return 0;
}
