#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

class VokabelTabelle;
struct mdlVariablen;

// The largest number of file lines the 16-bit counters can index.
inline constexpr int kMaxZeilen = 32767;

// Loads an exercise file into the table: clears all 21 lists, reads the file,
// fills pool, master copy and counters, and sets intFragenanzahl. On failure
// intFragenanzahl stays 0; a file of more than kMaxZeilen lines is refused
// with the table left empty. A last record that the file ends inside of is
// completed with empty fields.
Result tabelleLaden(const QString &path, VokabelTabelle &tabelle, mdlVariablen &variablen);
Result tabelleLadenBytes(const QByteArray &bytes, VokabelTabelle &tabelle, mdlVariablen &variablen);
