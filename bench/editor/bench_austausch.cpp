#include "austausch.h"
#include "benchutil.h"
#include "editordokument.h"
#include "fakes.h"
#include "filewriter.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <csv.h>

#include <cstdio>

// Open, import, save and export of 32767 records through the editor's
// document, each measured in turns with its floor (the same bytes read or
// written with the least work), so that the ratio holds on a busy machine;
// and the memory each leaves resident against opening the same records.

namespace {

constexpr double kKWordQuizMs = 780.0; // its own load of the same KVTML file

QByteArray dateiBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// libcsv with one UTF-8 string per cell: the least a spreadsheet import does.
void csvFloor(const QString &path, char trenner)
{
    const QByteArray bytes = dateiBytes(path);
    QList<QString> cells;
    csv_parser parser;
    csv_init(&parser, CSV_APPEND_NULL);
    csv_set_delim(&parser, static_cast<unsigned char>(trenner));
    auto feld = [](void *s, size_t len, void *data) {
        static_cast<QList<QString> *>(data)->append(QString::fromUtf8(static_cast<const char *>(s), qsizetype(len)));
    };
    csv_parse(&parser, bytes.constData(), std::size_t(bytes.size()), feld, nullptr, &cells);
    csv_fini(&parser, feld, nullptr, &cells);
    csv_free(&parser);
}

// One pass of Qt's XML reader over the document, nothing kept.
void xmlFloor(const QString &path)
{
    const QByteArray bytes = dateiBytes(path);
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        xml.readNext();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype mitte = values.size() / 2;
    return values.size() % 2 ? values.at(mitte) : (values.at(mitte - 1) + values.at(mitte)) / 2;
}

struct Paar
{
    double a;
    double b;
};

// Spins for ns nanoseconds; a sleep could wake late.
void warten(qint64 ns)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.nsecsElapsed() < ns) {}
}

// A write that ends in a flush to the disk completes on a tick of the
// machine's disk clock (4 ms steps here). Runs started right after a write
// would all meet that tick in the same phase, so every pair of runs starts
// after its own share of a tick period, untimed and the same for A and B:
// each side then pays the wait for the tick as it comes on average.
constexpr qint64 kTaktNs = 4'000'000;

// A and B in turns, the median of each; every other pair runs B first, so
// that neither always follows the other.
Paar abwechselnd(const std::function<void()> &a, const std::function<void()> &b, int runs = 16)
{
    QList<double> as;
    QList<double> bs;
    for (int i = 0; i < runs; ++i) {
        const qint64 phase = kTaktNs * i / runs;
        auto lauf = [phase](const std::function<void()> &work, QList<double> &werte) {
            warten(phase);
            werte.append(bestMs(work, 1));
        };
        if (i % 2 == 0) {
            lauf(a, as);
            lauf(b, bs);
        } else {
            lauf(b, bs);
            lauf(a, as);
        }
    }
    return {median(as), median(bs)};
}

void reportPaar(const char *name, const Paar &p)
{
    report(name, p.a, p.b);
}

qint64 statusKiB(const char *feld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray prefix = QByteArray(feld) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The child of the memory lines: opens or imports one file (or only reads
// it with Qt's XML reader) and prints its resident size and peak in KiB.
int speicherKind(const QString &path)
{
    if (path.startsWith(QLatin1String("xml:"))) {
        xmlFloor(path.mid(4));
    } else {
        FakeServices fakes;
        fakes.messages.answerWith([](const FakeMessageService::Call &) { return false; });
        Editordokument doc(fakes.services(), QFileInfo(path).path());
        fakes.files.choose(path);
        if (path.endsWith(QLatin1String(".wlq")))
            doc.cmdOeffnen_Click();
        else
            doc.cmdImport_Click();
        if (doc.tabelle().count() != kMax16Bit)
            return 1;
        std::printf("%lld %lld\n", statusKiB("VmRSS"), statusKiB("VmHWM"));
        return 0;
    }
    std::printf("%lld %lld\n", statusKiB("VmRSS"), statusKiB("VmHWM"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc == 3 && qstrcmp(argv[1], "--speicher") == 0)
        return speicherKind(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    auto pfad = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    QVector<Datensatz> records;
    for (int i = 0; i < kMax16Bit; ++i)
        records.append({QStringLiteral("Begriff Nummer %1").arg(i), QStringLiteral("Form B"), QString(),
                        QStringLiteral("Übersetzung %1").arg(i), QString(), QStringLiteral("Form C")});
    const QString wlq = pfad("voll.wlq");
    if (!uebungAnlegen(wlq, records))
        return 1;
    AtomicFileWriter writer;
    const char *endungen[] = {"vok", "csv", "tsv", "kvtml"};
    for (const char *endung : endungen) {
        const QString path = pfad(qPrintable(QStringLiteral("voll.%1").arg(QLatin1String(endung))));
        int umbrochen = 0;
        if (!exportSchreiben(path, records, writer, umbrochen))
            return 1;
    }

    FakeServices fakes;
    fakes.messages.answerWith([](const FakeMessageService::Call &) { return false; });
    Services services = fakes.services();
    services.writer = &writer;
    Editordokument doc(services, dir.path());
    auto oeffnen = [&](const QString &path) {
        fakes.files.choose(path);
        doc.cmdOeffnen_Click();
    };
    auto importieren = [&](const QString &path) {
        fakes.files.choose(path);
        doc.cmdImport_Click();
    };

    char16_t verschoben[256];
    char16_t latin1[256];
    for (int b = 0; b < 256; ++b) {
        verschoben[b] = char16_t(b > 0 ? b - 1 : 0xFFFD);
        latin1[b] = char16_t(b);
    }
    auto zeilenFloor = [&](const QString &path, const char16_t(&table)[256]) {
        QList<QString> lines;
        zeilenDekodieren(dateiBytes(path), table, lines);
    };

    reportPaar("open .wlq", abwechselnd([&] { oeffnen(wlq); }, [&] { zeilenFloor(wlq, verschoben); }));
    if (doc.tabelle().count() != kMax16Bit)
        return 1;
    reportPaar("import .vok",
               abwechselnd([&] { importieren(pfad("voll.vok")); }, [&] { zeilenFloor(pfad("voll.vok"), latin1); }));
    reportPaar("import .csv (floor: libcsv and decode)",
               abwechselnd([&] { importieren(pfad("voll.csv")); }, [&] { csvFloor(pfad("voll.csv"), ';'); }));
    reportPaar("import .tsv (floor: libcsv and decode)",
               abwechselnd([&] { importieren(pfad("voll.tsv")); }, [&] { csvFloor(pfad("voll.tsv"), '\t'); }));
    const Paar kvtml = abwechselnd([&] { importieren(pfad("voll.kvtml")); }, [&] { xmlFloor(pfad("voll.kvtml")); });
    if (doc.tabelle().count() != kMax16Bit)
        return 1;
    reportPaar("import .kvtml (floor: one QXmlStreamReader pass)", kvtml);
    std::printf("import .kvtml against KWordQuiz's own load: %.3f ms (KWordQuiz %.0f ms, %.1f times faster)\n", kvtml.a,
                kKWordQuizMs, kvtml.a > 0 ? kKWordQuizMs / kvtml.a : 0.0);

    // Saves and exports against writing their bytes through the same writer.
    oeffnen(wlq);
    const QString ziel = pfad("ziel.wlq");
    const QByteArray wlqBytes = dateiBytes(wlq);
    // A write waits for the disk, whose times vary most: twice the pairs.
    constexpr int kSchreibPaare = 32;
    reportPaar("save .wlq (floor: its bytes written)",
               abwechselnd([&] { (void)DateiSchreiben(ziel, doc.tabelle().records(), writer); },
                           [&] { (void)writer.writeFile(ziel, wlqBytes); }, kSchreibPaare));
    const char *exporte[] = {"txt", "csv", "tsv", "kvtml"};
    for (const char *endung : exporte) {
        const QString path = pfad(qPrintable(QStringLiteral("aus.%1").arg(QLatin1String(endung))));
        fakes.files.choose(path);
        doc.cmdExport_Click();
        const QByteArray bytes = dateiBytes(path);
        if (bytes.isEmpty())
            return 1;
        reportPaar(qPrintable(QStringLiteral("export .%1 (floor: its bytes written)").arg(QLatin1String(endung))),
                   abwechselnd(
                       [&] {
                           fakes.files.choose(path);
                           doc.cmdExport_Click();
                       },
                       [&] { (void)writer.writeFile(path, bytes); }, kSchreibPaare));
    }

    // Memory: each file opened or imported in a fresh process, resident
    // size afterwards and the peak, against opening the exercise file.
    auto kind = [&](const QString &path) {
        QProcess prozess;
        prozess.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--speicher"), path});
        prozess.waitForFinished(-1);
        const QList<QByteArray> werte = prozess.readAllStandardOutput().trimmed().split(' ');
        return Paar{werte.value(0).toDouble() / 1024.0, werte.value(1).toDouble() / 1024.0};
    };
    const Paar offen = kind(wlq);
    std::printf("memory open .wlq: %.1f MiB resident after, peak %.1f MiB\n", offen.a, offen.b);
    for (const char *endung : endungen) {
        const Paar importiert = kind(pfad(qPrintable(QStringLiteral("voll.%1").arg(QLatin1String(endung)))));
        std::printf("memory import .%s: %.1f MiB resident after (%+.1f against .wlq), peak %.1f MiB (%+.1f)\n", endung,
                    importiert.a, importiert.a - offen.a, importiert.b, importiert.b - offen.b);
    }
    const Paar xmlSpeicher = kind(QStringLiteral("xml:") + pfad("voll.kvtml"));
    std::printf("memory one QXmlStreamReader pass: %.1f MiB resident after, peak %.1f MiB (%+.1f against .wlq)\n",
                xmlSpeicher.a, xmlSpeicher.b, xmlSpeicher.b - offen.b);
    std::fflush(stdout);
    return 0;
}
