#include "appsetup.h"
#include "filewriter.h"
#include "frmbegruessung.h"
#include "frmstart.h"
#include "qtservices.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include <memory>

namespace {

// The user's documents folder, or empty when there is none.
QString fktSpezialordner()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void zentrieren(QWidget &window)
{
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.frameGeometry().center() + window.pos());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Wortello-Eingabemodul"));
    setUpApplication(app);

    QtServices services(dataFolder(QStringLiteral("KALDO_Hilfe")));
    std::unique_ptr<frmStart> start;
    auto *splash = new frmBegruessung(QStringLiteral(":/editor/begruessung.svg"), true, services.timers, [&] {
        start = std::make_unique<frmStart>(services.services(), fktSpezialordner(), AtomicFileWriter::instance());
        QObject::connect(start.get(), &frmStart::programmBeendet, &app, &QApplication::quit, Qt::QueuedConnection);
        start->show();
        zentrieren(*start);
    });
    splash->show();
    zentrieren(*splash);
    return app.exec();
}
