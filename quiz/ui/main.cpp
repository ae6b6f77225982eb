#include "appsetup.h"
#include "bilder.h"
#include "frmbegruessung.h"
#include "quizapp.h"
#include "qtservices.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    // Only the end question ends the program: windows come and go between
    // the screens, and a hidden screen is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);

    QtServices qtServices(dataFolder(QStringLiteral("KALDO_Hilfe")));
    const Services services = qtServices.services();
    QuizApp quiz(services, [] { QApplication::exit(0); });

    // The splash deletes itself when it closes.
    auto *splash = new frmBegruessung(bilder::kBegruessung, false, qtServices.timers,
                                     [&quiz] { quiz.frmAuswahlZeigen(); });
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect rect(QPoint(), splash->size());
        rect.moveCenter(screen->availableGeometry().center());
        splash->move(rect.topLeft());
    }
    splash->show();
    return QApplication::exec();
}
