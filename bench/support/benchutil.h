#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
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

inline void report(const char *name, double valueMs, double floorMs)
{
    std::printf("%s: %.3f ms (floor %.3f ms, ratio %.1f)\n", name, valueMs, floorMs,
                floorMs > 0 ? valueMs / floorMs : 0.0);
    std::fflush(stdout);
}
