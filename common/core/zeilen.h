#pragma once

#include <QByteArray>

#include <functional>

// Splits file bytes into lines the way both programs read them: a CR ends a
// line, a LF right after that CR belongs to the line end, a LF anywhere else
// is an ordinary byte. A last line without line end runs to the end of the
// bytes; the line end of the last line yields no further, empty line.
// The callback gets each line and returns false to stop early; the function
// returns false when it was stopped.
bool forEachLine(const QByteArray &bytes, const std::function<bool(const QByteArray &line)> &callback);
