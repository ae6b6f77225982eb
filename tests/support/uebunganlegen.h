#pragma once

#include "filewriter.h"
#include "uebungsdatei.h"

// An exercise file as a test sets it up: written through the one door the
// programs write it by, with the atomic writer they use.
[[nodiscard]] inline Result uebungAnlegen(const QString &path, const QVector<Datensatz> &records)
{
    AtomicFileWriter writer;
    return DateiSchreiben(path, records, writer);
}
