#pragma once

#include "datensatz.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// What the exchange formats share: the result of an import, and the
// characters an exercise file cannot hold. Joining and splitting the forms of
// a side is record knowledge, in datensatz.h.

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

// False when a record holds a character that an exercise file cannot hold.
bool uebungsdateiTauglich(const QVector<Datensatz> &records);

// The bytes of an export.
struct Exportdaten
{
    QByteArray bytes;
    // Fields whose line breaks the format could not hold and that were
    // written with spaces instead (the text form only).
    int umbrochen = 0;
};
