#pragma once

#include "austauschformen.h"
#include "datensatz.h"
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// The exchange files of the editor besides its own exercise file: the plain
// text form, spreadsheet files (CSV, TSV) and KDE vocabulary files (KVTML).
// Which one a path means is told by its extension alone.

enum class Austauschformat { Text, Csv, Kvtml };

// "csv" and "tsv" are spreadsheet files, "kvtml" KDE vocabulary files, any
// other extension the plain text form.
Austauschformat formatFuerPfad(const QString &path);

// True for the extensions the editor imports rather than opens as an
// exercise file: vok, txt, csv, tsv, kvtml.
bool istImportdatei(const QString &path);


// Reads and converts the file at path in the format its extension names into
// ergebnis; a failure, with its reason, when the file cannot be read or is
// refused by its format (ergebnis is then left as it was).
Result dateiImportieren(const QString &path, Importergebnis &ergebnis);

// The bytes of an export to path in the format its extension names, or
// nothing when the format cannot hold the records. *umbrochen, when given,
// counts the fields whose line breaks the format could not hold and that
// were written with spaces instead (the text form only).
std::optional<QByteArray> exportDaten(const QString &path, const QVector<Datensatz> &records, int *umbrochen = nullptr);
