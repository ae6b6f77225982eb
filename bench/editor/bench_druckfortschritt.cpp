#include "editordokument.h"
#include "fakes.h"
#include "qprintersurface.h"
#include "qtprogressservice.h"
#include "wachhund.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

// Printing the full list to a PDF through the real progress dialog, watched
// by an event-loop watchdog: the whole time, and the longest time the event
// loop was blocked once the dialog shows (and over the whole run).

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    FakeServices fakes;
    QtProgressService progress;
    Services services = fakes.services();
    services.progress = &progress;
    Editordokument doc(services, dir.path());
    for (int i = 0; i < kMax16Bit; ++i)
        doc.datensatzSpeichern({QStringLiteral("Begriff Nummer %1").arg(i), QStringLiteral("Form B"), QString(),
                                QStringLiteral("Übersetzung %1").arg(i), QString(), QStringLiteral("Form C")});
    QWidget fenster;
    fenster.show();
    fenster.activateWindow();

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
