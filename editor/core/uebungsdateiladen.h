#pragma once

#include "datensatz.h"

#include <QByteArray>
#include <QVector>

#include <optional>

// The records of an exercise file's bytes, read as DateiLesen reads them, in
// one pass without a call per field so a file of 32767 records opens at once.
// An incomplete last record is completed with empty fields. Nothing when a
// byte does not decode, or the file holds more records or longer fields than
// the 16-bit counters can handle.
std::optional<QVector<Datensatz>> uebungsdateiLaden(const QByteArray &bytes);
