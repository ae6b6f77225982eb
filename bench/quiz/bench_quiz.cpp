/*
 * Writes three exercise files of 32767, 32768 and 2 records. It then times loading the full file
 * against the decode floor, and the direction swap and the refusal of the oversize file against a
 * plain read. Last, it times the per-character check on the full table against the same check on 2
 * records. tabelle and var are shared throughout: each tabelleLaden refills them, so
 * zeichenPruefen measures whichever file was loaded last.
 */
#include "benchutil.h"

#include "abfrageengine.h"
#include "fakes.h"
#include "grenzen.h"
#include "mdlvariablen.h"
#include "services.h"
#include "tabelleladen.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

QVector<Datensatz> saetze(int n)
{
    QVector<Datensatz> liste;
    liste.reserve(n);
    for (int i = 0; i < n; ++i) {
        Datensatz d;
        d.Spr1A = QStringLiteral("Wörterbuch %1").arg(i);
        // Spr1B is set on every third record and Spr2C on every fifth, so record 15 gets both and
        // record 1 neither.
        d.Spr1B = (i % 3 == 0) ? QStringLiteral("Lexikon %1").arg(i) : QString();
        d.Spr2A = QStringLiteral("dictionary %1").arg(i);
        d.Spr2C = (i % 5 == 0) ? QStringLiteral("wordbook") : QString();
        liste.append(d);
    }
    return liste;
}

QString schreiben(const QTemporaryDir &dir, int n)
{
    const QString pfad = dir.filePath(QStringLiteral("uebung%1.wlq").arg(n));
    // A failed write is only printed; the path is still returned.
    if (!uebungAnlegen(pfad, saetze(n)).ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
    return pfad;
}

// Time for 1000 typed characters, a wrong one and a right one alternately.
double zeichenPruefen(VokabelTabelle &tabelle, mdlVariablen &var, FakeServices &dienste)
{
    AbfrageEngine engine(tabelle, var, dienste.services());
    engine.Form_Load();
    // The right key is the first character of the first solution.
    const QChar richtig = var.strLoesungen[0].at(0);
    constexpr int kRunden = 20000;
    // The best time covers 40000 keys; scaled by 1000/40000, a best of 8 ms gives 0.2 ms per 1000
    // characters.
    return bestMs([&] {
               for (int i = 0; i < kRunden; ++i) {
                   engine.Form_KeyPress(QLatin1Char('Q'));
                   // intVersuche is reset after the wrong key and strEingabe after the right one,
                   // so every round starts from the same state.
                   var.intVersuche = 0;
                   engine.Form_KeyPress(richtig);
                   var.strEingabe.clear();
               }
           })
        * 1000.0 / (2.0 * kRunden);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString voll = schreiben(dir, kMax16Bit);
    // 32768 records, one above kMax16Bit; the report's 196608 lines are six per record.
    const QString zuGross = schreiben(dir, kMax16Bit + 1);
    const QString klein = schreiben(dir, 2);
    // The test fakes: timers that never fire by themselves, a fixed draw.
    FakeServices dienste;
    dienste.random.setFallback(0.5);

    VokabelTabelle tabelle;
    mdlVariablen var;
    const double boden = decodeFloorMs(voll);
    reportFloor("decode_floor_32767", boden);
    report("quiz_load_32767", bestMs([&] { (void)tabelleLaden(voll, tabelle, var); }), boden);

    {
        AbfrageEngine engine(tabelle, var, dienste.services());
        engine.Form_Load();
        // The swap is measured against a plain read of the file rather than the decode floor.
        report("direction swap on 32767 records", bestMs([&] { engine.cmdTausch_Click(); }), readFloorMs(voll));
    }

    report("refuse 32768 records (196608 lines)", bestMs([&] { (void)tabelleLaden(zuGross, tabelle, var); }),
           readFloorMs(zuGross));

    (void)tabelleLaden(klein, tabelle, var);
    const double kleinMs = zeichenPruefen(tabelle, var, dienste);
    (void)tabelleLaden(voll, tabelle, var);
    const double grossMs = zeichenPruefen(tabelle, var, dienste);
    report("check 1000 typed characters, 32767 records (floor: same on 2 records)", grossMs, kleinMs);
    return 0;
}
