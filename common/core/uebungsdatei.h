#pragma once

#include "datensatz.h"
#include "lesekette.h"
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

class QIODevice;
class Bytestrom;
class FileWriter;

// The exercise file (*.wlq): six lines per record, every byte of a field
// shifted by the codec offset, CR LF line ends, no header.

// Added to every character code on writing, subtracted on reading.
inline constexpr int kKodierVersatz = 1;

// Codes of one field (Windows-1252) to the bytes of one line without its line
// end. Fails when a code plus the offset leaves 0..255, or would give the CR
// byte that ends a line, which the format cannot escape.
std::optional<QByteArray> ZeileKodieren(const QByteArray &codes);

// True when a field may hold the character: Windows-1252 has it and its
// shifted byte is one that ZeileKodieren writes. The writer fails on exactly
// the characters this refuses, so the input form asks this and nothing else.
bool zeichenSpeicherbar(QChar ch);

// The one wording for a character that a file cannot store, as the user reads
// it in the details of a failed save: "das Zeichen U+0142 kann nicht
// gespeichert werden".
QString nichtSpeicherbar(QChar ch);
// The same for a field of a record, counted from 1: "Datensatz 2, Feld 4: das
// Zeichen U+0142 kann nicht gespeichert werden." naming the first character
// of the text that Windows-1252 lacks, else a control character.
QString nichtSpeicherbar(qsizetype satz, int feld, const QString &text);

// The last step of the reading chain: the records of an exercise file's
// bytes, in one pass. Refused before anything
// is decoded when the lines are more than kMax16Bit records hold; a field
// longer than kMax16Bit characters is refused too, and neither leaves a
// record. A byte below the offset stops the reading and leaves the records
// begun before it.
Leseergebnis uebungsdateiLesen(const QByteArray &bytes);
Leseergebnis uebungsdateiLesen(QIODevice &device);
Leseergebnis uebungsdateiLesen(const QString &path);

// The file body for the records, written into the stream, or a failure
// naming the first character that the format cannot hold.
Result DateiKodieren(const QVector<Datensatz> &records, Bytestrom &strom);
// The same body in memory.
Ergebnis<QByteArray> DateiKodieren(const QVector<Datensatz> &records);

// Writes the records as an exercise file through the writer, which with
// AtomicFileWriter keeps the old file as it was on any failure.
Result DateiSchreiben(const QString &path, const QVector<Datensatz> &records, FileWriter &writer);
