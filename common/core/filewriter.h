#pragma once

#include "bytestrom.h"
#include "result.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class QSaveFile;

// Writes whole files. Every file the programs write goes through here, so that
// a failure never leaves a half-written file in place of the old one.
class FileWriter
{
public:
    virtual ~FileWriter() = default;
    // Writes the file the content makes as it makes it; when the content
    // fails, the file is not written either.
    virtual Result writeFrom(const QString &path, const Dateiinhalt &inhalt) = 0;
    Result writeFile(const QString &path, const QByteArray &data);
};

// Writes to a temporary file beside the target and renames it over the target
// only when every byte was written.
class AtomicFileWriter : public FileWriter
{
public:
    Result writeFrom(const QString &path, const Dateiinhalt &inhalt) override;

protected:
    // Writes the next piece to the open temporary file; a subclass may fail
    // here.
    virtual Result writeBody(QIODevice &device, const char *data, qsizetype n);

private:
    Result schreibenUndUebernehmen(QSaveFile &file, const Dateiinhalt &inhalt);
};

// Writes all n bytes to the device, checking every write.
Result writeAll(QIODevice &device, const char *data, qsizetype n);
inline Result writeAll(QIODevice &device, const QByteArray &data)
{
    return writeAll(device, data.constData(), data.size());
}
