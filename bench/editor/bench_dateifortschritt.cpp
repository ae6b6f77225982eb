/*
 * Each command runs inside messen, which starts a wall clock and an EventLoopWatchdog whose
 * callback reports whether the progress dialog is visible, so the watchdog's longestMs covers
 * blocks once the dialog shows and longestOverallMs covers the whole run. The save writes
 * liste.wlq first. The list is then exported to csv, kvtml and vok. The imports read back those
 * same exported files, so they depend on the exports having run first.
 */
#include "volleliste.h"
#include "wachhund.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <cstdio>
#include <functional>

// Saving, exporting and importing the full list through the real progress
// dialog, watched by an event-loop watchdog: the whole time, and the longest
// time the event loop was blocked once the dialog shows (and over the run).

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    VolleListe liste;
    Editordokument &doc = *liste.doc;
    FakeServices &fakes = liste.fakes;
    const QTemporaryDir &dir = liste.dir;
    QtProgressService &progress = liste.progress;

    const auto messen = [&](const char *name, const std::function<void()> &befehl) {
        bool gezeigt = false;
        EventLoopWatchdog wachhund([&] {
            const bool sichtbar = progress.dialog() && progress.dialog()->isVisible();
            // gezeigt latches on the first visible check, so a dialog that has closed again before
            // the command returns still counts as shown and selects the first report line.
            gezeigt = gezeigt || sichtbar;
            return sichtbar;
        });
        QElapsedTimer uhr;
        uhr.start();
        wachhund.start();
        befehl();
        wachhund.stop();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (gezeigt)
            std::printf(
                "%s_longest_block_32767: %.1f ms (once the progress shows; aim 100 ms; whole run %.1f ms of %.1f ms)\n",
                name, wachhund.longestMs(), wachhund.longestOverallMs(), ms);
        else
            std::printf("%s_longest_block_32767: no progress shown (whole run %.1f ms, longest block %.1f ms)\n", name,
                        ms, wachhund.longestOverallMs());
        std::fflush(stdout);
    };

    const QString wlq = dir.filePath(QStringLiteral("liste.wlq"));
    messen("editor_save", [&] {
        fakes.files.choose(wlq);
        doc.cmdSpUnter_Click();
    });
    for (const char *endung : {"csv", "kvtml", "vok"}) {
        const QString pfad = dir.filePath(QStringLiteral("liste.%1").arg(QLatin1String(endung)));
        messen(qPrintable(QStringLiteral("editor_export_%1").arg(QLatin1String(endung))), [&] {
            fakes.files.choose(pfad);
            doc.cmdExport_Click();
        });
    }
    for (const char *endung : {"csv", "kvtml", "vok"}) {
        const QString pfad = dir.filePath(QStringLiteral("liste.%1").arg(QLatin1String(endung)));
        messen(qPrintable(QStringLiteral("editor_import_%1").arg(QLatin1String(endung))), [&] {
            // When the document reports changes, one false answer is queued for the message the
            // import may raise, so the command is answered without a person.
            if (doc.blnGeaendert())
                fakes.messages.answer(false);
            fakes.files.choose(pfad);
            doc.cmdImport_Click();
        });
    }
    return 0;
}
