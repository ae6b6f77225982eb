#include "editorstart.h"

#include "appsetup.h"
#include "editordokument.h"
#include "frmbegruessung.h"

#include <QApplication>

EditorStart::EditorStart(QApplication &app)
{
    // The window class names the desktop entry's StartupWMClass; the desktop
    // file name is what Wayland docks group the windows by.
    app.setApplicationName(QStringLiteral("Wortello-Eingabemodul"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kaldo.WortelloEingabemodul"));
    setUpApplication(app);

    m_services = std::make_unique<QtServices>(dataFolder(QStringLiteral("KALDO_Hilfe")));
    // The splash deletes itself when it closes.
    const QString datei = startDatei(QApplication::arguments());
    m_splash = new frmBegruessung(QStringLiteral(":/editor/begruessung.svg"), true, m_services->timers, [this, &app, datei] {
        m_start = std::make_unique<frmStart>(m_services->services(), fktSpezialordner());
        QObject::connect(m_start.get(), &frmStart::programmBeendet, &app, &QApplication::quit, Qt::QueuedConnection);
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
