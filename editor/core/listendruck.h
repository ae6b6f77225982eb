#pragma once

#include <QString>
#include <QStringList>

class Drucker;

// Layout of the printed record list, in millimetres of an A4 page.
inline constexpr double kDruckRand = 25;
inline constexpr double kDruckOben = 20;
inline constexpr double kDruckUmbruch = 170;
inline constexpr double kDruckSeitenende = 270;
inline constexpr double kDruckSchrift = 11;

// Prints the head line (the file title, may be empty), an empty line and one
// entry per display line, wrapped at the first space past kDruckUmbruch; a
// word that would pass the page's right edge goes on on the next line.
// Does not end the document.
void listeDrucken(Drucker &drucker, const QString &titel, const QStringList &zeilen);
