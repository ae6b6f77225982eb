#pragma once

#include <QString>

#include <array>

// One vocabulary record: the term with two further accepted forms (side 1)
// and the translation with two further accepted forms (side 2).
// An empty string means the form is absent.
struct Datensatz
{
    QString Spr1A, Spr1B, Spr1C;
    QString Spr2A, Spr2B, Spr2C;

    static constexpr int kFelder = 6;
    // The fields in record and file order: term A, B, C, translation A, B, C.
    static QString Datensatz::*const kFeldFolge[kFelder];

    // Field by its position in the record and in the file, 1 to 6.
    const QString &feld(int position) const;
    QString &feld(int position);

    friend bool operator==(const Datensatz &a, const Datensatz &b)
    {
        return a.Spr1A == b.Spr1A && a.Spr1B == b.Spr1B && a.Spr1C == b.Spr1C && a.Spr2A == b.Spr2A
            && a.Spr2B == b.Spr2B && a.Spr2C == b.Spr2C;
    }
    friend bool operator!=(const Datensatz &a, const Datensatz &b) { return !(a == b); }
};

// Between the forms of one side, and between the sides of the display line.
inline const QString kFormTrenner = QStringLiteral(" / ");
inline const QString kSeitenTrenner = QStringLiteral(" - ");

// "a / b / c" with absent further forms left out: how a side is shown.
QString formenZeigen(const QString &a, const QString &b, const QString &c);

// "Spr1A / Spr1B / Spr1C", the term side of the display line.
QString anzeigeBegriff(const Datensatz &record);

// "Spr1A / Spr1B / Spr1C - Spr2A / Spr2B / Spr2C", absent B and C forms left
// out: the line of the editor's list and printout and of every record in the
// quiz's protocol, so that a protocol line names its record exactly.
QString anzeigeZeile(const Datensatz &record);

// Where a cell or text holds more than one form.
enum class Formtrenner {
    LeerStrichLeer, // "a / b / c", as the editor and KDE's programs write them
    Strich, // "a/b/c"
    Komma, // "a, b, c"
    Keine, // one form
};

// The alternative forms of one side in one text, as spreadsheets and KDE's
// programs keep them: "a / b / c"; trailing absent forms are left out, so
// that splitting the text gives the forms back.
QString formenVerbinden(const QString &a, const QString &b, const QString &c);

// A text split at the separator into at most three forms, each trimmed; a
// third form keeps any further separator of the text.
std::array<QString, 3> formenTeilen(const QString &text, Formtrenner trenner = Formtrenner::LeerStrichLeer);
