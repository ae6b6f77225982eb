#pragma once

#include <QString>

class VokabelTabelle;
struct mdlVariablen;

// The practice protocol as the protocol screen shows it, lines ending in CR LF.
// The three label texts are those the quiz screen showed last.
QString protokollText(const mdlVariablen &variablen, const VokabelTabelle &tabelle, const QString &datum,
                      const QString &lblZeit, const QString &lblAufgNr, const QString &lblFehler);

// Today in the user's short date format.
QString heutigesDatum();
