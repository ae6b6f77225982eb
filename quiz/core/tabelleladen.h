#pragma once

#include "lesekette.h"
#include "result.h"

#include <QByteArray>
#include <QString>

class VokabelTabelle;
struct mdlVariablen;

// Loads an exercise file into the table: clears all 21 lists, reads the file
// through the reading chain, fills pool and master copy from its records and
// the two counter lists with one "0" per line read, and sets intFragenanzahl.
// On failure intFragenanzahl stays 0: a file beyond the 16-bit limits (more
// than kMax16Bit records) leaves the table empty, one that fails to decode
// keeps the lines read before. A last record that the file ends inside of is
// completed with empty fields.
Result tabelleLaden(const QString &path, VokabelTabelle &tabelle, mdlVariablen &variablen);
Result tabelleLadenBytes(const QByteArray &bytes, VokabelTabelle &tabelle, mdlVariablen &variablen);
// The last step of both: the table from what the chain read.
Result tabelleFuellen(Leseergebnis gelesen, VokabelTabelle &tabelle, mdlVariablen &variablen);
