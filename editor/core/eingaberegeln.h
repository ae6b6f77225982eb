#pragma once

#include "datensatz.h"

#include <QString>

// The rules of the record input form, on the six texts alone.

// Characters a side may hold: the three fields together.
inline constexpr int kSeitenGrenze = 100;
// Characters a single text box takes by typing.
inline constexpr int kFeldGrenze = 200;

struct Zaehlerstand
{
    QString text;  // "noch 40 Zeichen" or "20 Zeichen zu viel"
    bool rot = false;
};

struct Eingabezustand
{
    Zaehlerstand links;
    Zaehlerstand rechts;
    bool speichernAktiv = false;     // cmdSatzSpeichern
    bool aktualisierenAktiv = false; // cmdSatzAktualisieren
};

// Counter of one side holding n characters.
Zaehlerstand seiteZaehlen(int n);

// A line break in a field is CR LF and counts two.
Eingabezustand eingabePruefen(const Datensatz &record);
