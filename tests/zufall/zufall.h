#pragma once

#include "services.h"

#include <QByteArray>
#include <QtGlobal>

#include <random>

// Seeded randomness for the random sessions. The number of seeds is small in
// the ordinary test run; WORTELLO_SEEDS raises it for a stress run, and
// WORTELLO_SEED replays a single seed.
inline int seedCount(int normal)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("WORTELLO_SEEDS", &ok);
    return ok && n > 0 ? n : normal;
}

inline int firstSeed()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("WORTELLO_SEED", &ok);
    return ok ? n : -1;
}

struct Wuerfel : RandomService, MessageService
{
    explicit Wuerfel(unsigned seed) : engine(seed) {}
    int zahl(int below) { return std::uniform_int_distribution<int>(0, below - 1)(engine); }
    bool chance(int percent) { return zahl(100) < percent; }
    double next() override { return double(engine() >> 11) * 0x1.0p-53; }
    bool ask(const QString &, const QString &) override { ++fragen; return chance(60); }
    void inform(const QString &, const QString &) override { ++meldungen; }

    std::mt19937_64 engine;
    int fragen = 0;
    int meldungen = 0;
};
