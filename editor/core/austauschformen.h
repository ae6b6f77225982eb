#pragma once

#include "datensatz.h"

#include <QString>
#include <QVector>

#include <array>

// What the exchange formats share: the result of an import, and the forms of
// one side kept in one text as spreadsheets and KDE's programs keep them.

struct Importergebnis
{
    QVector<Datensatz> records;
    // Rows of a spreadsheet file that were left out for their column count.
    int uebersprungen = 0;
};

// The alternative forms of one side in one text, as spreadsheets and KDE's
// programs keep them: "a / b / c"; trailing absent forms are left out, so
// that splitting the text gives the forms back.
QString formenVerbinden(const QString &a, const QString &b, const QString &c);

// A text split at "/" into at most three forms, each trimmed; a third form
// keeps any further "/" of the text.
std::array<QString, 3> formenTeilen(const QString &text);

// False when a record holds a character that an exercise file cannot hold.
bool uebungsdateiTauglich(const QVector<Datensatz> &records);
