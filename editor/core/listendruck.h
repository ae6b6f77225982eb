#pragma once

#include <QString>
#include <QStringList>

class Drucker;

// What a printout of the record list shows.
enum class Druckart { Liste, Testblatt };

// Layout of the printed record list, in millimetres of an A4 page.
inline constexpr double kDruckRand = 25;
inline constexpr double kDruckOben = 20;
inline constexpr double kDruckUmbruch = 170;
inline constexpr double kDruckSeitenende = 270;
inline constexpr double kDruckSchrift = 11;
// The test sheet's writing lines end at the right margin and are at least
// this long; a shorter rest of the line starts one below.
inline constexpr double kDruckRechts = 185;
inline constexpr double kDruckSchreiblinie = 50;

// Prints the head line (the file title, may be empty), an empty line and one
// entry per display line, wrapped at the first space past kDruckUmbruch; a
// word that would pass the page's right edge goes on on the next line.
// Does not end the document.
void listeDrucken(Drucker &drucker, const QString &titel, const QStringList &zeilen);

// The test sheet: the same head and page breaks, each entry the term side
// (anzeigeBegriff) followed by " - " and a line to write the translation on,
// then a blank line.
void testblattDrucken(Drucker &drucker, const QString &titel, const QStringList &begriffe);
