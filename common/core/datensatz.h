#pragma once

#include <QString>

// One vocabulary record: the term with two further accepted forms (side 1)
// and the translation with two further accepted forms (side 2).
// An empty string means the form is absent.
struct Datensatz
{
    QString Spr1A, Spr1B, Spr1C;
    QString Spr2A, Spr2B, Spr2C;

    static constexpr int kFelder = 6;

    // Field by its position in the record and in the file, 1 to 6.
    const QString &feld(int position) const;
    QString &feld(int position);

    friend bool operator==(const Datensatz &a, const Datensatz &b)
    {
        return a.Spr1A == b.Spr1A && a.Spr1B == b.Spr1B && a.Spr1C == b.Spr1C
            && a.Spr2A == b.Spr2A && a.Spr2B == b.Spr2B && a.Spr2C == b.Spr2C;
    }
    friend bool operator!=(const Datensatz &a, const Datensatz &b) { return !(a == b); }
};

// "Spr1A / Spr1B / Spr1C", the term side of the display line.
QString anzeigeBegriff(const Datensatz &record);

// "Spr1A / Spr1B / Spr1C - Spr2A / Spr2B / Spr2C", absent B and C forms left
// out: the line of the editor's list and printout and of every record in the
// quiz's protocol, so that a protocol line names its record exactly.
QString anzeigeZeile(const Datensatz &record);
