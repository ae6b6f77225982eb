#include "filewriter.h"

#include "dateistrom.h"

#include <QFileInfo>
#include <QSaveFile>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#endif

Result writeAll(QIODevice &device, const char *data, qsizetype n)
{
    qsizetype done = 0;
    while (done < n) {
        const qint64 written = device.write(data + done, n - done);
        if (written <= 0)
            return Result::failure(QStringLiteral("Schreibfehler: %1").arg(device.errorString()));
        done += written;
    }
    return Result::success();
}

namespace {

// Bytes that are already whole, as a content.
Dateiinhalt fertig(const QByteArray &data)
{
    return [&data](Bytestrom &strom) {
        strom.durchreichen(data.constData(), data.size());
        return Result::success();
    };
}

} // namespace

Result FileWriter::writeFile(const QString &path, const QByteArray &data)
{
    return writeFrom(path, fertig(data));
}

Result AtomicFileWriter::writeBody(QIODevice &device, const char *data, qsizetype n)
{
    return writeAll(device, data, n);
}

Result AtomicFileWriter::schreibenUndUebernehmen(QSaveFile &file, const Dateiinhalt &inhalt)
{
    Result written = Result::success();
    {
        qint64 geschrieben = 0;
        Dateistrom strom([&](const char *data, qsizetype n) {
            Result r = writeBody(file, data, n);
#if defined(Q_OS_LINUX)
            // The disk starts on each piece at once, so that commit() waits
            // only for the last rather than for the whole file.
            if (r)
                ::sync_file_range(file.handle(), geschrieben, n, SYNC_FILE_RANGE_WRITE);
#endif
            geschrieben += n;
            return r;
        });
        // A failing content wins over a failing disk: it names what to change.
        written = inhalt(strom);
        if (written)
            written = strom.abschliessen();
    }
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

Result AtomicFileWriter::writeFrom(const QString &path, const Dateiinhalt &inhalt)
{
    if (path.isEmpty())
        return Result::failure(QStringLiteral("Kein Dateiname angegeben."));
    if (QFileInfo(path).isDir())
        return Result::failure(QStringLiteral("%1 ist ein Ordner.").arg(path));

    // Unbuffered, every byte reaches the disk before commit() or fails here:
    // a buffered tail would be written inside commit(), whose failure to
    // write it QSaveFile does not report, and the rename would go ahead.
    constexpr QIODevice::OpenMode kModus = QIODevice::WriteOnly | QIODevice::Unbuffered;
    {
        // The content goes straight into the temporary file; if it fails or
        // is cancelled half-way, the temporary file goes and the old file
        // stays.
        QSaveFile file(path);
        if (file.open(kModus))
            return schreibenUndUebernehmen(file, inhalt);
    }
    // A class folder may be read-only while its files are not: then the file
    // is written in place, as no temporary file can be made beside it. The
    // whole content is made first, so that a failing or cancelled content
    // never touches the old file.
    const Ergebnis<QByteArray> ganz = inhaltSammeln(inhalt);
    if (!ganz)
        return ganz.result();
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(kModus))
        return Result::failure(file.errorString());
    return schreibenUndUebernehmen(file, fertig(*ganz));
}
