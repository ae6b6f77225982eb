#include "filewriter.h"

#include <QFileInfo>
#include <QSaveFile>

Result writeAll(QIODevice &device, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            return Result::failure(QStringLiteral("Schreibfehler: %1").arg(device.errorString()));
        done += n;
    }
    return Result::success();
}

Result AtomicFileWriter::writeBody(QIODevice &device, const QByteArray &data)
{
    return writeAll(device, data);
}

Result AtomicFileWriter::writeFile(const QString &path, const QByteArray &data)
{
    if (path.isEmpty())
        return Result::failure(QStringLiteral("Kein Dateiname angegeben."));
    if (QFileInfo(path).isDir())
        return Result::failure(QStringLiteral("%1 ist ein Ordner.").arg(path));

    QSaveFile file(path);
    // A class folder may be read-only while its files are not: then the file
    // is written in place, as no temporary file can be made beside it.
    file.setDirectWriteFallback(true);
    // Unbuffered, every byte reaches the disk before commit() or fails here:
    // a buffered tail would be written inside commit(), whose failure to
    // write it QSaveFile does not report, and the rename would go ahead.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Result::failure(file.errorString());
    Result written = writeBody(file, data);
    if (written && (!file.flush() || file.error() != QFileDevice::NoError))
        written = Result::failure(QStringLiteral("Schreibfehler: %1").arg(file.errorString()));
    if (!written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit())
        return Result::failure(file.errorString());
    return Result::success();
}
