#include "eingaberegeln.h"

#include "zahltext.h"

Zaehlerstand seiteZaehlen(int n)
{
    if (n <= kSeitenGrenze)
        return {QStringLiteral("noch ") + textAusZahl(kSeitenGrenze - n) + QStringLiteral(" Zeichen"), false};
    return {textAusZahl(n - kSeitenGrenze) + QStringLiteral(" Zeichen zu viel"), true};
}

Eingabezustand eingabePruefen(const Datensatz &record)
{
    const int links = int(record.Spr1A.size() + record.Spr1B.size() + record.Spr1C.size());
    const int rechts = int(record.Spr2A.size() + record.Spr2B.size() + record.Spr2C.size());
    Eingabezustand state;
    state.links = seiteZaehlen(links);
    state.rechts = seiteZaehlen(rechts);
    const bool innerhalb = links <= kSeitenGrenze && rechts <= kSeitenGrenze;
    state.aktualisierenAktiv = innerhalb;
    state.speichernAktiv = innerhalb && !record.Spr1A.isEmpty() && !record.Spr2A.isEmpty();
    return state;
}
