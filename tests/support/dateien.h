#pragma once

#include <QByteArray>
#include <QString>

// Files as a test sets them up and checks them, past every writer of the
// programs.

// The bytes of the file; "(unreadable)" when it cannot be read, so that a
// missing file never passes for an expected empty one.
QByteArray lesen(const QString &path);

// Writes the bytes as they are; false when that fails.
[[nodiscard]] bool schreiben(const QString &path, const QByteArray &bytes);
