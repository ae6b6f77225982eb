#pragma once

#include "austauschformen.h"
#include "csvaustausch.h"
#include "datensatz.h"
#include "kvtmlaustausch.h"
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

class FileWriter;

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

// What the teacher chooses for a spreadsheet or KDE file.
struct Importwahl
{
    CsvWahl csv;
    KvtmlWahl kvtml;
    // Characters an exercise file cannot hold become their nearest letter,
    // or are left out where there is none.
    bool ersetzen = false;
};

// A file read for import: its format and bytes, and what it offers to
// choose from, with the guesses.
struct Importangebot
{
    QString pfad;
    Austauschformat format = Austauschformat::Text;
    // The file's bytes; empty for a KDE file, whose texts kvtml holds.
    QByteArray bytes;
    CsvVorschlag csv;
    KvtmlVorschlag kvtml;

    Importwahl vorschlag() const { return {csv.wahl, kvtml.wahl, false}; }
};

// Reads the file at path (a regular file, within the bound of its format)
// and guesses the choices; a failure with the reason when it cannot be read
// or is no file of its format.
Result importAnbieten(const QString &path, Importangebot &angebot);

// The records of the offered file with the choice, at most hoechstens (the
// import dialog's preview reads a few). Characters an exercise file cannot
// hold stay unless the choice replaces them.
Result importLesen(const Importangebot &angebot, const Importwahl &wahl, Importergebnis &ergebnis,
                   qsizetype hoechstens = kMax16Bit);

// Asks the teacher how to read a spreadsheet or KDE file: the import dialog.
class ImportWaehler
{
public:
    virtual ~ImportWaehler() = default;
    // The choice, starting from the guesses; nothing when cancelled.
    virtual std::optional<Importwahl> waehlen(const Importangebot &angebot, const Importwahl &vorschlag) = 0;
};

// The records to take into the table: as importLesen, but a failure naming
// them when characters an exercise file cannot hold remain.
Result importUebernehmen(const Importangebot &angebot, const Importwahl &wahl, Importergebnis &ergebnis);

// Reads and converts the file at path in the format its extension names into
// ergebnis, with the guessed choices; a failure, with its reason, when the
// file cannot be read, is refused by its format, or holds a character an
// exercise file cannot hold (ergebnis is then left as it was).
Result dateiImportieren(const QString &path, Importergebnis &ergebnis);

// Writes the export to path in the format its extension names ("tsv"
// exports as tab-separated values) through the writer as it is made; a
// failure when the format cannot hold the records or the file cannot be
// written, and the old file then stays as it was. On success umbrochen
// counts the fields whose line breaks were written as spaces (the text form
// only).
Result exportSchreiben(const QString &path, const QVector<Datensatz> &records, FileWriter &writer, int &umbrochen);
