#include "quizstart.h"

#include "appsetup.h"
#include "bilder.h"
#include "frmauswahl.h"
#include "frmbegruessung.h"

#include <QApplication>

QuizStart::QuizStart(QApplication &app) : m_start(app, QStringLiteral("wortello"), QStringLiteral("de.kaldo.Wortello"))
{
    // Only the end question ends the program: windows come and go between
    // the screens, and a hidden screen is no reason to stop.
    QApplication::setQuitOnLastWindowClosed(false);

    m_quiz = std::make_unique<QuizApp>(m_start.dienste().services());
    m_quiz->setVokabelOrdner(m_start.ordner().daten);
    m_start.endetMit(m_quiz.get(), &QuizApp::programmBeendet);

    // The splash deletes itself when it closes.
    const QString datei = m_start.startDatei();
    m_splash = new frmBegruessung(bilder::kBegruessung, false, m_start.dienste().timers, [this, datei] {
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
