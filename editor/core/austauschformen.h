#pragma once

#include "datensatz.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// What the exchange formats share: the result of an import, and the forms of
// one side kept in one text as spreadsheets and KDE's programs keep them.

struct Importergebnis
{
    QVector<Datensatz> records;
    // Rows or entries whose term and translation are both empty, left out.
    int leer = 0;
    // The first row was taken as the header.
    bool kopfzeile = false;
    // The file holds more than an exercise file can: the first 32767 were read.
    bool zuViele = false;
    // Control characters other than line breaks, dropped from the texts.
    int steuerzeichen = 0;
};

// Where a cell or text holds more than one form.
enum class Formtrenner {
    LeerStrichLeer, // "a / b / c", as the editor and KDE's programs write them
    Strich,         // "a/b/c"
    Komma,          // "a, b, c"
    Keine,          // one form
};

// The characters of the records that an exercise file cannot hold, each
// once in order of first use, and how many records hold one.
struct Unhaltbar
{
    QStringList zeichen;
    int saetze = 0;
    bool leer() const { return zeichen.isEmpty(); }
};
Unhaltbar unhaltbareZeichen(const QVector<Datensatz> &records);

// Every such character replaced by its nearest letter, or left out where
// there is none.
void unhaltbareErsetzen(QVector<Datensatz> &records);

// The text without control characters other than CR and LF (what a broken
// export leaves: NUL, form feed, escape); adds how many went to gezaehlt.
QString steuerzeichenEntfernen(const QString &text, int &gezaehlt);

// The alternative forms of one side in one text, as spreadsheets and KDE's
// programs keep them: "a / b / c"; trailing absent forms are left out, so
// that splitting the text gives the forms back.
QString formenVerbinden(const QString &a, const QString &b, const QString &c);

// A text split at the separator into at most three forms, each trimmed; a
// third form keeps any further separator of the text.
std::array<QString, 3> formenTeilen(const QString &text, Formtrenner trenner = Formtrenner::LeerStrichLeer);

// False when a record holds a character that an exercise file cannot hold.
bool uebungsdateiTauglich(const QVector<Datensatz> &records);
