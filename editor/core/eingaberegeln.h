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
    QString text; // "noch 40 Zeichen" or "20 Zeichen zu viel"
    bool rot = false;
};

struct Eingabezustand
{
    Zaehlerstand links;
    Zaehlerstand rechts;
    bool speichernAktiv = false; // cmdSatzSpeichern
    bool aktualisierenAktiv = false; // cmdSatzAktualisieren
};

// Counter of one side holding n characters.
Zaehlerstand seiteZaehlen(int n);

// A line break in a field is CR LF and counts two.
Eingabezustand eingabePruefen(const Datensatz &record);

// A field as its text box shows it: each line break (CR LF, a lone CR or a
// lone LF) is one LF, everything else as it is.
QString boxAnsicht(const QString &feld);

// The field back from its box after editing: what the teacher left as it was
// keeps its exact characters (a lone LF stays a lone LF), only the edited
// part is taken from the box, with each line break as CR LF. box is the
// box's raw text (a no-break space still one), lines ended by LF.
QString feldAusBox(const QString &feld, const QString &box);
