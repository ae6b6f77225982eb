#pragma once

#include "datensatz.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// KDE's vocabulary files (*.kvtml), version 2.

// One record per entry: its translations of the first two identifiers are
// term and translation, each split at "/" into at most three forms. Elements
// the editor has no use for are skipped. Nothing when the XML is malformed,
// the document is no version-2 vocabulary file, or it holds more entries or
// longer texts than the editor's 16-bit counters can handle, or a character
// that an exercise file cannot hold.
std::optional<QVector<Datensatz>> kvtmlImportieren(const QByteArray &bytes);

// A version-2 document with the identifiers "Begriff" and "Übersetzung", one
// entry per record (forms joined by " / ") and one lesson named title that
// holds them all. Nothing when a field holds a character XML cannot carry.
std::optional<QByteArray> kvtmlExportieren(const QVector<Datensatz> &records, const QString &title);
