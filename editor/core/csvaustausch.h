#pragma once

#include "austauschformen.h"

#include <QByteArray>
#include <QVector>

#include <optional>

// Spreadsheet files (CSV and TSV), read and written with libcsv.
//
// Reading follows RFC 4180: quoted cells, doubled quotes, separators and line
// breaks inside quotes; a quote in an unquoted cell or a quote left open is
// malformed and refuses the file. The separator (";", "," or tab) is found
// from the file. Text is UTF-8 when the bytes are valid UTF-8 (a byte order
// mark is dropped), Windows-1252 otherwise. A row of two cells is term and
// translation, each split at "/" into at most three trimmed forms; a row of
// six cells is the six fields in record order. Blank rows are skipped, rows of
// other lengths are skipped and counted; a first row that names the columns
// is no record. Nothing when the file is malformed, holds more records or
// longer fields than the editor's 16-bit counters can handle, or a character
// that an exercise file cannot hold.
std::optional<Importergebnis> csvImportieren(const QByteArray &bytes);

// Six columns separated by ";", a first row naming them, cells quoted where
// needed, CR LF line ends, UTF-8 with a byte order mark so that spreadsheet
// programs show umlauts.
QByteArray csvExportieren(const QVector<Datensatz> &records);

// True when the cells name columns ("Deutsch", "Englisch", "Begriff",
// "Übersetzung 2" and the like) rather than hold a record.
bool istKopfzeile(const QStringList &cells);
