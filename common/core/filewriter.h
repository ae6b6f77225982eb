#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes whole files. Every file the programs write goes through here, so that
// a failure never leaves a half-written file in place of the old one.
class FileWriter
{
public:
    virtual ~FileWriter() = default;
    virtual Result writeFile(const QString &path, const QByteArray &data) = 0;
};

// Writes to a temporary file beside the target and renames it over the target
// only when every byte was written.
class AtomicFileWriter : public FileWriter
{
public:
    Result writeFile(const QString &path, const QByteArray &data) override;

protected:
    // Writes the data to the open temporary file; a subclass may fail here.
    virtual Result writeBody(QIODevice &device, const QByteArray &data);
};

// Writes all of data to the device, checking every write.
Result writeAll(QIODevice &device, const QByteArray &data);
