#pragma once

#include "fakes.h"
#include "services.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <random>

// Seeded randomness for the random sessions. The number of seeds is small in
// the ordinary test run; WORTELLO_SEEDS raises it for a stress run, and
// WORTELLO_SEED replays a single seed.

// Plays every seed of the run, or the one to replay, until one fails: that
// failure naming its seed, or nothing.
inline QString seedsSpielen(int normal, const std::function<QString(unsigned)> &spielen)
{
    bool ok = false;
    const int einzeln = qEnvironmentVariableIntValue("WORTELLO_SEED", &ok);
    const bool wiederholen = ok && einzeln >= 0;
    const int viele = qEnvironmentVariableIntValue("WORTELLO_SEEDS");
    const int anzahl = wiederholen ? 1 : (viele > 0 ? viele : normal);
    for (int i = 0; i < anzahl; ++i) {
        const unsigned seed = wiederholen ? unsigned(einzeln) : unsigned(i);
        const QString fehler = spielen(seed);
        if (!fehler.isEmpty())
            return QStringLiteral("seed %1 (replay with WORTELLO_SEED=%1): %2").arg(seed).arg(fehler);
    }
    return {};
}

// The dice of a session: the choices of the test itself, and through the
// fakes (wuerfeln) the random draws of the program and the answers to its
// questions.
struct Wuerfel
{
    explicit Wuerfel(unsigned seed) : engine(seed) {}
    int zahl(int below) { return std::uniform_int_distribution<int>(0, below - 1)(engine); }
    bool chance(int percent) { return zahl(100) < percent; }
    // Uniform in [0, 1), as the program's random service.
    double next() { return double(engine() >> 11) * 0x1.0p-53; }

    // The fakes of a session on these dice: draws from them, Yes to three
    // questions in five.
    void wuerfeln(FakeServices &fakes)
    {
        fakes.random.setSource([this] { return next(); });
        fakes.messages.answerWith([this](const FakeMessageService::Call &) { return chance(60); });
    }

    std::mt19937_64 engine;
};
