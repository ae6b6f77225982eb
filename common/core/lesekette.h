#pragma once

#include "datensatz.h"
#include "grenzen.h"
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QIODevice;

// The one way every file is read: path -> device -> bytes -> records. The
// exercise file's last step is uebungsdateiLesen, the text import's
// textImportieren; both collect their fields with Satzfueller, which keeps
// the 16-bit limits.

// All bytes of the device, opened for reading unless it is open already.
Result bytesLesen(QIODevice &device, QByteArray &bytes);

// The most a format can hold. Reading stops as soon as a file is sure to pass
// it, so that a huge or endless file costs neither time nor memory. A line is
// counted by its CR, or by its LF while no CR was seen; its length is the run
// of bytes without CR or LF, which no line the format holds exceeds.
struct Lesegrenze
{
    qint64 zeilenLaenge = -1; // bytes of a line; -1 for any
    qint64 zeilen = -1; // lines; -1 for any
    qint64 bytes = -1; // the whole file; -1 for any

    // Exercise files: one byte per character, six lines per record.
    static Lesegrenze uebungsdatei();
    // Text read as UTF-8 or Windows-1252: up to three bytes per character.
    static Lesegrenze textdatei();
    // Formats without a line layout (CSV, KVTML): the size alone.
    static Lesegrenze austausch();
};

// How a file is read: up to ganzBis bytes in one go, as nearly every file
// is, larger ones in pieces of stueck bytes, each checked against the bound.
struct Lesestuecke
{
    qint64 ganzBis = 16 * 1024 * 1024;
    qint64 stueck = 4 * 1024 * 1024;
};

// All bytes of the regular file at path (links followed), within the bound.
// Fails with the reason for an empty path, a missing file, a folder, anything
// that is not a regular file (a FIFO, a device, a socket), a file that cannot
// be read, and a file beyond the bound.
Result bytesLesen(const QString &path, QByteArray &bytes, const Lesegrenze &grenze,
                  const Lesestuecke &stuecke = Lesestuecke());

// What reading a file of records gave.
struct Leseergebnis
{
    // The records read; one that the file ends inside of is completed with
    // empty fields. A file beyond the limits leaves none; a line that cannot
    // be decoded leaves those begun before it.
    QVector<Datensatz> records;
    // Lines (fields) read, the completed ones not counted.
    qsizetype zeilen = 0;
    Result result = Result::success();

    explicit operator bool() const { return result.ok; }
};

// Collects fields in file order into records, six fields each, within the
// 16-bit limits: at most kMax16Bit records, fields of at most kMax16Bit
// characters.
class Satzfueller
{
public:
    // Makes room for the records of this many lines; false when they would
    // be more than kMax16Bit records.
    bool vorbereiten(qsizetype zeilen);
    // The next field; false when it is longer than kMax16Bit characters or
    // beyond the lines prepared for.
    bool anhaengen(QString &&text)
    {
        if (text.size() > kMax16Bit || m_zeilen >= m_platz)
            return false;
        m_satz->*Datensatz::kFeldFolge[m_position] = std::move(text);
        ++m_zeilen;
        if (++m_position == Datensatz::kFelder) {
            m_position = 0;
            ++m_satz;
        }
        return true;
    }
    qsizetype zeilen() const { return m_zeilen; }
    // The records begun so far, a last one completed with empty fields.
    QVector<Datensatz> records();

private:
    QVector<Datensatz> m_records;
    Datensatz *m_satz = nullptr;
    int m_position = 0;
    qsizetype m_zeilen = 0;
    qsizetype m_platz = 0;
};
