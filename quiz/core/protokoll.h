#pragma once

#include "result.h"

#include <QString>

class FileWriter;
class QDate;
class QLocale;
class VokabelTabelle;
struct mdlVariablen;

// The practice protocol as the protocol screen shows it, lines ending in CR LF.
// The three label texts are those the quiz screen showed last.
QString protokollText(const mdlVariablen &variablen, const VokabelTabelle &tabelle, const QString &datum,
                      const QString &lblZeit, const QString &lblAufgNr, const QString &lblFehler);

// A date in the short format of the locale, a two-digit year written with
// four digits; under the C locale, which nobody chose, the German dd.MM.yyyy.
QString kurzesDatum(const QDate &datum, const QLocale &locale);

// Writes the protocol text to path in Windows-1252; a failure naming the
// first character the code page lacks, or the writer's reason.
Result protokollSpeichern(const QString &text, const QString &path, FileWriter &writer);
