#include "quizstart.h"

#include "appsetup.h"
#include "bilder.h"
#include "frmauswahl.h"
#include "frmbegruessung.h"

#include <QApplication>

QuizStart::QuizStart(QApplication &app)
{
    // The window class names the desktop entry's StartupWMClass, also when the
    // program is started under another name; the desktop file name is what
    // Wayland docks group the windows by.
    app.setApplicationName(QStringLiteral("wortello"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kaldo.Wortello"));
    setUpApplication(app);
    // Only the end question ends the program: windows come and go between
    // the screens, and a hidden screen is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);

    m_qtServices = std::make_unique<QtServices>(dataFolder(QStringLiteral("KALDO_Hilfe")));
    m_quiz = std::make_unique<QuizApp>(m_qtServices->services(), [] { QApplication::exit(0); });

    // The splash deletes itself when it closes.
    const QString datei = startDatei(QApplication::arguments());
    m_splash = new frmBegruessung(bilder::kBegruessung, false, m_qtServices->timers, [this, datei] {
        frmAuswahl *auswahl = m_quiz->frmAuswahlZeigen();
        if (!datei.isEmpty())
            auswahl->dateiOeffnen(fileChoiceFor(datei));
    });
    zentrieren(*m_splash);
    m_splash->show();
}

QuizStart::~QuizStart()
{
    // Still there when the program ends before the splash closed.
    delete m_splash;
}
