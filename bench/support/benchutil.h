#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

// Best of several runs, in milliseconds.
inline double bestMs(const std::function<void()> &work, int runs = 7)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The floor: reading the file's bytes and nothing else.
inline double readFloorMs(const QString &path)
{
    return bestMs([&] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            (void)file.readAll();
    });
}

// Every line of the bytes, split at CR LF, made a string through a 256-entry
// table: the least a reader of line files does.
inline void zeilenDekodieren(const QByteArray &bytes, const char16_t (&table)[256], QList<QString> &lines)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    lines.reserve(std::count(bytes.cbegin(), bytes.cend(), '\r') + 1);
    qsizetype start = 0;
    while (start < size) {
        const void *cr = std::memchr(data + start, '\r', std::size_t(size - start));
        const qsizetype end = cr ? static_cast<const char *>(cr) - data : size;
        QString line(end - start, Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(line.data());
        for (qsizetype i = start; i < end; ++i)
            *out++ = table[static_cast<unsigned char>(data[i])];
        lines.append(std::move(line));
        start = end + 2;
    }
}

// The floor of reading an exercise file: its bytes read, split at CR LF and
// made into one string per line through a 256-entry table. Written here on
// purpose, not the programs' own decoder, so that it cannot move with it;
// the table maps each byte to the character one below (what the contents are
// does not change the speed).
inline double decodeFloorMs(const QString &path)
{
    char16_t table[256];
    for (int b = 0; b < 256; ++b)
        table[b] = char16_t(b > 0 ? b - 1 : 0xFFFD);
    QList<QString> vorige;
    return bestMs([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QList<QString> lines;
        zeilenDekodieren(file.readAll(), table, lines);
        // As a program replaces its table: the last run's lines go once the
        // new ones exist, and their freeing is timed too.
        vorige = std::move(lines);
    });
}

inline void reportFloor(const char *name, double floorMs)
{
    std::printf("%s: %.3f ms\n", name, floorMs);
    std::fflush(stdout);
}

inline void report(const char *name, double valueMs, double floorMs)
{
    std::printf("%s: %.3f ms (floor %.3f ms, ratio %.1f)\n", name, valueMs, floorMs,
                floorMs > 0 ? valueMs / floorMs : 0.0);
    std::fflush(stdout);
}
