#pragma once

#include "abfrageengine.h"
#include "fakes.h"
#include "mdlvariablen.h"
#include "tabelleladen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

#include <QStringList>
#include <QTest>
#include <QVector>

#include <memory>
#include <optional>

// A practice run without a window: the table loaded from records, the engine
// on fake services, draws and answers scripted by the test.
struct Lauf
{
    FakeServices fakes;
    VokabelTabelle tabelle;
    mdlVariablen var;
    std::unique_ptr<AbfrageEngine> engine;
    int beendet = 0;

    explicit Lauf(const QVector<Datensatz> &saetze, int minuten = 0)
    {
        // A fixture that cannot load fails the test, in release builds too;
        // the run goes on with what was loaded, as the failure is recorded.
        const Ergebnis<QByteArray> bytes = DateiKodieren(saetze);
        if (!bytes) {
            QTest::qFail("fixture: the records cannot be written as an exercise file", __FILE__, __LINE__);
        } else if (const Result geladen = tabelleLadenBytes(*bytes, tabelle, var); !geladen) {
            QTest::qFail(qPrintable(QStringLiteral("fixture: loading failed: ") + geladen.error), __FILE__, __LINE__);
        }
        var.intUebungszeit = static_cast<std::int16_t>(minuten);
        engine = std::make_unique<AbfrageEngine>(tabelle, var, fakes.services());
        engine->setOnEnded([this] { ++beendet; });
    }

    // Opens the screen; r picks the first task.
    void start(double r)
    {
        fakes.random.push(r);
        engine->Form_Load();
    }
    void tippen(const QString &text)
    {
        for (const QChar c : text)
            engine->Form_KeyPress(c);
    }
    // Lets the praise delay run out; r picks the next task.
    bool lobEnde(double r)
    {
        fakes.random.push(r);
        return fakes.timers.fire(AbfrageEngine::kLobDauer);
    }
    bool lobEndeOhneZiehung() { return fakes.timers.fire(AbfrageEngine::kLobDauer); }
    bool loesungEnde(double r)
    {
        fakes.random.push(r);
        return fakes.timers.fire(AbfrageEngine::kLoesungDauer);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            fakes.timers.fire(AbfrageEngine::kTakt);
    }
    const AbfrageAnzeige &a() const { return engine->anzeige(); }
};

// A record from the forms of its two sides, missing forms empty.
inline Datensatz satz(const QStringList &seite1, const QStringList &seite2)
{
    Datensatz d;
    for (int k = 0; k < 3; ++k) {
        d.feld(1 + k) = seite1.value(k);
        d.feld(4 + k) = seite2.value(k);
    }
    return d;
}
