#pragma once

#include "datensatz.h"
#include "lesekette.h"
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QIODevice;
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

// Bytes of one line without its line end back to the codes of one field.
// Fails when a byte is smaller than the offset.
std::optional<QByteArray> ZeileDekodieren(const QByteArray &line);

// The last step of the reading chain: the records of an exercise file's
// bytes, read as DateiLesen reads them, in one pass. Refused before anything
// is decoded when the lines are more than kMax16Bit records hold; a field
// longer than kMax16Bit characters is refused too, and neither leaves a
// record. A byte below the offset stops the reading and leaves the records
// begun before it.
Leseergebnis uebungsdateiLesen(const QByteArray &bytes);
Leseergebnis uebungsdateiLesen(QIODevice &device);
Leseergebnis uebungsdateiLesen(const QString &path);

// Receives every decoded field in file order: its position within the record
// (1 to 6) and its text. Returning false stops the reading, which then fails.
using FeldEmpfaenger = std::function<bool(int position, const QString &text)>;

// The records of uebungsdateiLesen handed over field by field, as many as
// were read: a record the file ends inside of reaches the receiver with its
// first fields only. The receiver keeps what it was handed before a failure.
Result DateiLesen(const QString &path, const FeldEmpfaenger &receiver);
Result DateiLesen(QIODevice &device, const FeldEmpfaenger &receiver);
Result DateiLesenBytes(const QByteArray &bytes, const FeldEmpfaenger &receiver);

// The complete file body for the records, or a failure naming the first
// character that the format cannot hold.
std::optional<QByteArray> DateiKodieren(const QVector<Datensatz> &records, QString *error = nullptr);

// Writes the records as an exercise file. The path overload replaces the file
// atomically: on any failure the old file stays as it was.
Result DateiSchreiben(QIODevice &device, const QVector<Datensatz> &records);
Result DateiSchreiben(const QString &path, const QVector<Datensatz> &records);
Result DateiSchreiben(const QString &path, const QVector<Datensatz> &records, FileWriter &writer);
