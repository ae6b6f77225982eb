#pragma once

#include "austauschformen.h"
#include "bytestrom.h"
#include "datensatz.h"
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// The plain text exchange file: six lines per record in field order, CR LF
// line ends, no codec.

// True when the bytes are valid UTF-8; the imports read such text as UTF-8
// and any other as Windows-1252.
bool istUtf8(const QByteArray &bytes);

// Records of a text file. Read as UTF-8 when the bytes are valid UTF-8 (a byte
// order mark is dropped), as Windows-1252 otherwise; an incomplete last record
// is completed with empty fields. Nothing when the file holds more records or
// longer lines than the editor's 16-bit counters can handle.
std::optional<QVector<Datensatz>> textImportieren(const QByteArray &bytes);

// The bytes of the text file, or a failure naming the first character that
// Windows-1252 cannot hold. Every line break of a field (CR LF, a lone CR or
// LF) is written as one space, so that each field stays one line and the
// file keeps six lines per record; umbrochen counts the fields that held one.
Result textExportieren(const QVector<Datensatz> &records, Bytestrom &strom, int &umbrochen);
// The same bytes in memory.
Ergebnis<Exportdaten> textExportieren(const QVector<Datensatz> &records);
