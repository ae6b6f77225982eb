#pragma once

#include "austauschformen.h"
#include "bytestrom.h"
#include "grenzen.h"
#include "result.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <optional>

// Spreadsheet files (CSV and TSV).
//
// Reading is as lenient as spreadsheet programs are: quoted cells, doubled
// quotes, separators and line breaks inside quotes; a quote inside an
// unquoted cell is text, and a quote left open takes the rest of its line as
// text (the line goes to the log). Trailing empty cells and further columns
// never refuse a file.

enum class Kodierung { Utf8, Utf16, Windows1252 };

// How a spreadsheet file is read: what the import dialog lets the teacher
// choose, guessed by csvAnalysieren.
struct CsvWahl
{
    Kodierung kodierung = Kodierung::Utf8;
    char trenner = ';';
    bool kopfzeile = false;
    // Columns, counted from 0, of term and translation.
    int begriff = 0;
    int uebersetzung = 1;
    // Six columns in record order, as the editor's own export writes them;
    // then nothing is split into forms.
    bool sechsFelder = false;
    Formtrenner formen = Formtrenner::LeerStrichLeer;
};

struct CsvVorschlag
{
    CsvWahl wahl;
    // The most cells a row has, and the first row's cells as read with the
    // guessed choice (for naming the columns).
    int spalten = 0;
    QStringList ersteZeile;
};

// The guesses for the bytes: encoding by byte order mark (UTF-16, UTF-8),
// then valid UTF-8, else Windows-1252; the separator (";", ",", tab, "|")
// that gives the most rows of two or more cells; a first row that names the
// columns; the first two columns that hold text; six fields for the editor's
// own export.
CsvVorschlag csvAnalysieren(const QByteArray &bytes);

// The records of the bytes read with the choice: at most hoechstens (zuViele
// tells that an exercise file could not hold every row), rows with both sides
// empty skipped and counted, control characters other than line breaks
// dropped and counted. A failure only for a cell longer than the 16-bit
// counters handle; characters an exercise file cannot hold are left in the
// records for the caller to name.
Result csvImportieren(const QByteArray &bytes, const CsvWahl &wahl, Importergebnis &ergebnis,
                      qsizetype hoechstens = kMax16Bit);

// The records with the guessed choice; nothing when that fails, more rows
// than an exercise file holds, or a character it cannot hold.
std::optional<Importergebnis> csvImportieren(const QByteArray &bytes);

// Six columns separated by trenner (";" for CSV, tab for TSV), a first row
// naming them, cells quoted where needed, CR LF line ends, UTF-8 with a byte
// order mark so that spreadsheet programs show umlauts.
void csvExportieren(const QVector<Datensatz> &records, char trenner, Bytestrom &strom);
// The same bytes in memory.
QByteArray csvExportieren(const QVector<Datensatz> &records, char trenner = ';');

// True when the cells name columns ("Deutsch", "Englisch", "Begriff",
// "Übersetzung 2" and the like) rather than hold a record.
bool istKopfzeile(const QStringList &cells);
