#include "zeilen.h"

#include <algorithm>

qsizetype zeilenZahl(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    // Every CR ends one line; bytes after the last line end are one more.
    const qsizetype crs = std::count(bytes.cbegin(), bytes.cend(), '\r');
    qsizetype rest = bytes.lastIndexOf('\r') + 1;
    if (rest > 0 && rest < size && bytes.at(rest) == '\n')
        ++rest;
    return crs + (rest < size ? 1 : 0);
}
