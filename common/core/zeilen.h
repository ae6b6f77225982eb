#pragma once

#include <QByteArray>

#include <cstring>

// Splits file bytes into lines the way both programs read them: a CR ends a
// line, a LF right after that CR belongs to the line end, a LF anywhere else
// is an ordinary byte. A last line without line end runs to the end of the
// bytes; the line end of the last line yields no further, empty line.
// zeile(const char *begin, qsizetype length) gets each line in turn and
// returns false to stop early; the function returns false when it was stopped.
template<typename Zeile> bool zeilenTeilen(const QByteArray &bytes, Zeile &&zeile)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        const void *cr = std::memchr(data + start, '\r', static_cast<std::size_t>(size - start));
        const qsizetype end = cr ? static_cast<const char *>(cr) - data : size;
        if (!zeile(data + start, end - start))
            return false;
        if (!cr)
            break;
        start = end + 1;
        if (start < size && data[start] == '\n')
            ++start;
    }
    return true;
}

// The number of lines zeilenTeilen gives for the bytes, counted without
// splitting them, so that a file too long can be refused before it is read.
qsizetype zeilenZahl(const QByteArray &bytes);

// Splits bytes that hold no CR at all into lines at each LF, the way files
// from systems that end lines with LF alone are meant; as zeilenTeilen
// otherwise.
template<typename Zeile> bool lfZeilenTeilen(const QByteArray &bytes, Zeile &&zeile)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    for (qsizetype start = 0; start < size;) {
        const void *lf = std::memchr(data + start, '\n', static_cast<std::size_t>(size - start));
        const qsizetype end = lf ? static_cast<const char *>(lf) - data : size;
        if (!zeile(data + start, end - start))
            return false;
        start = end + 1;
    }
    return true;
}

// The number of lines lfZeilenTeilen gives.
qsizetype lfZeilenZahl(const QByteArray &bytes);
