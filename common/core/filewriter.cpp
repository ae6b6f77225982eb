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
    if (!file.open(QIODevice::WriteOnly))
        return Result::failure(file.errorString());
    Result written = writeBody(file, data);
    if (!written) {
        file.cancelWriting();
        return written;
    }
    if (!file.commit())
        return Result::failure(file.errorString());
    return Result::success();
}
