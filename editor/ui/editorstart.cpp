/*
 * Builds the program's services, then shows the splash centred. The callback the splash runs when
 * it closes creates the main window, hands it the import chooser, shows and centres it, and opens
 * a file named at start.
 */
#include "editorstart.h"

#include "appsetup.h"
#include "editordokument.h"
#include "frmbegruessung.h"

#include <QApplication>

EditorStart::EditorStart(QApplication &app)
    : m_programm(app, QStringLiteral("Wortello-Eingabemodul"), QStringLiteral("de.kaldo.WortelloEingabemodul"))
{
    // The splash deletes itself when it closes.
    const QString datei = m_programm.startDatei();
    m_splash = new frmBegruessung(
        QStringLiteral(":/editor/begruessung.svg"), true, m_programm.dienste().timers, [this, datei] {
            m_start = std::make_unique<frmStart>(m_programm.dienste().services(), m_programm.ordner().dokumente);
            m_programm.endetMit(m_start.get(), &frmStart::programmBeendet);
            m_importWaehler.setOwner(m_start.get());
            m_start->dokument().setImportWaehler(&m_importWaehler);
            m_start->show();
            zentrieren(*m_start);
            if (!datei.isEmpty())
                m_start->dokument().dateiUebernehmen(datei);
        });
    m_splash->show();
    zentrieren(*m_splash);
}

EditorStart::~EditorStart()
{
    // Still there when the program ends before the splash closed.
    delete m_splash;
}
