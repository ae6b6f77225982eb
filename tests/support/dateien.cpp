/*
 * Reads and writes whole files for tests; a failed read yields a marker text, a failed write
 * false.
 */
#include "dateien.h"

#include <QFile>

QByteArray lesen(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool schreiben(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
