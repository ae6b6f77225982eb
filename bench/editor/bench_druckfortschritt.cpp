#include "qprintersurface.h"
#include "volleliste.h"
#include "wachhund.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>

#include <cstdio>

// Printing the full list to a PDF through the real progress dialog, watched
// by an event-loop watchdog: the whole time, and the longest time the event
// loop was blocked once the dialog shows (and over the whole run).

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

    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    int seiten = 0;
    EventLoopWatchdog wachhund([&] {
        if (progress.dialog())
            seiten = progress.dialog()->maximum();
        return progress.dialog() && progress.dialog()->isVisible();
    });
    fakes.files.printTo(QPrinterSurface::forPdf(pdf));
    QElapsedTimer uhr;
    uhr.start();
    wachhund.start();
    doc.cmdDrucken_Click();
    wachhund.stop();
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    std::printf("editor_print_pdf_with_progress_32767: %.1f ms (%d pages, %lld bytes)\n", ms, seiten,
                static_cast<long long>(QFile(pdf).size()));
    std::printf("editor_print_longest_block_32767: %.1f ms (once the progress shows; aim 100 ms; whole run %.1f ms)\n",
                wachhund.longestMs(), wachhund.longestOverallMs());
    std::fflush(stdout);
    return 0;
}
