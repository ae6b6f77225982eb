#include "benchutil.h"
#include "cp1252.h"
#include "listensuche.h"
#include "mdlvariablen.h"
#include "protokoll.h"
#include "protokollauswertung.h"
#include "tabelleladen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// A class folder of 30 protocols of the largest exercise, as the quiz writes
// them, read against it; and the find bar's search over the same records.
// The floor is reading and splitting the protocols' bytes.

namespace {

// 30 protocols in dir. voll: each pupil needed a quarter of the solutions
// and mistyped a third of the records, far more than a run of 45 minutes
// can ask; otherwise each missed and mistyped about 330 records, as a long
// lesson may. Every other pupil practised the other way round.
QStringList klassenordner(const QTemporaryDir &dir, const QVector<Datensatz> &records, bool voll)
{
    QStringList pfade;
    for (int p = 0; p < 30; ++p) {
        VokabelTabelle tabelle;
        mdlVariablen var;
        if (!tabelleLadenBytes(*DateiKodieren(records), tabelle, var))
            std::abort();
        for (int i = 0; i < records.size(); ++i) {
            if (voll ? (i + p) % 4 == 0 : (i + p) % 100 == 0)
                tabelle.loesungsZaehler().setItem(i, QString::number(1 + p % 3));
            if (voll ? (i + p) % 3 == 0 : (i + p) % 100 == 50)
                tabelle.tippfehlerZaehler().setItem(i, QStringLiteral("2"));
        }
        if (p % 2 == 1) {
            for (int k = 0; k < 3; ++k)
                tabelle.stamm(k).tauschen(tabelle.stamm(k + 3));
        }
        var.strProtokollKopf = QStringLiteral("Kind %1 7b\r\n\r\n").arg(p);
        const QString text = protokollText(var, tabelle, QStringLiteral("03.03.2026"), QStringLiteral("45:00"),
                                           QStringLiteral("900. Aufgabe"), QStringLiteral("80 Fehler"));
        const QString pfad = dir.filePath(QStringLiteral("%1%2.txt").arg(voll ? "voll" : "stunde").arg(p));
        QFile file(pfad);
        if (!file.open(QIODevice::WriteOnly) || file.write(*cp1252::encode(text + QStringLiteral("\r\n"))) < 0)
            std::abort();
        pfade.append(pfad);
    }
    return pfade;
}

double lesenMs(const QVector<Datensatz> &records, const QStringList &pfade)
{
    return bestMs([&] {
        Protokollauswertung auswertung(records);
        for (const QString &pfad : pfade)
            auswertung.dateiAuswerten(pfad);
        if (auswertung.gelesen() != pfade.size() || !auswertung.fremdzeilen().isEmpty())
            std::abort();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QVector<Datensatz> records;
    for (int i = 0; i < kMax16Bit; ++i)
        records.append({QStringLiteral("Begriff Nummer %1").arg(i), QStringLiteral("Form B"), QString(),
                        QStringLiteral("Übersetzung %1").arg(i), QString(), QStringLiteral("Form C")});

    for (const bool voll : {false, true}) {
        const QStringList pfade = klassenordner(dir, records, voll);
        double floor = 0;
        for (const QString &pfad : pfade)
            floor += decodeFloorMs(pfad);
        reportFloor(voll ? "decode_floor_30_full_protocols" : "decode_floor_30_lesson_protocols", floor);
        report(voll ? "editor_protocols_30_full_32767" : "editor_protocols_30_lesson_32767", lesenMs(records, pfade),
               floor);
    }

    // The find bar: the first character builds the folded lines, each
    // further one searches them. Floor: one pass building the plain lines.
    const double zeilen = bestMs([&] {
        for (const Datensatz &record : records)
            (void)anzeigeZeile(record);
    });
    reportFloor("display_lines_32767", zeilen);
    report("editor_find_first_key_32767", bestMs([&] {
               Listensuche suche;
               (void)suche.treffer(records, QStringLiteral("u"), true);
           }),
           zeilen);
    Listensuche suche;
    (void)suche.treffer(records, QStringLiteral("u"), true);
    report("editor_find_next_key_32767", bestMs([&] {
               if (suche.treffer(records, QStringLiteral("nummer 3276"), true).size() != 8)
                   std::abort();
           }),
           zeilen);
    return 0;
}
