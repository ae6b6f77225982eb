#include "quizstart.h"

#include "appsetup.h"
#include "bilder.h"
#include "frmbegruessung.h"

#include <QApplication>

QuizStart::QuizStart(QApplication &app)
{
    setUpApplication(app);
    // Only the end question ends the program: windows come and go between
    // the screens, and a hidden screen is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);

    m_qtServices = std::make_unique<QtServices>(dataFolder(QStringLiteral("KALDO_Hilfe")));
    m_quiz = std::make_unique<QuizApp>(m_qtServices->services(), [] { QApplication::exit(0); });

    // The splash deletes itself when it closes.
    m_splash = new frmBegruessung(bilder::kBegruessung, false, m_qtServices->timers,
                                  [this] { m_quiz->frmAuswahlZeigen(); });
    zentrieren(*m_splash);
    m_splash->show();
}

QuizStart::~QuizStart()
{
    // Still there when the program ends before the splash closed.
    delete m_splash;
}
