/*
 * Runs the application setup inside the initializer of m_app, so names, style and translations are
 * in place before the folders, services and start file are found.
 */
#include "programmstart.h"

#include "appsetup.h"

namespace {

QApplication &eingerichtet(QApplication &app, const QString &name, const QString &desktopDatei)
{
    app.setApplicationName(name);
    QGuiApplication::setDesktopFileName(desktopDatei);
    setUpApplication(app);
    return app;
}

} // namespace

Programmstart::Programmstart(QApplication &app, const QString &name, const QString &desktopDatei)
    : m_app(&eingerichtet(app, name, desktopDatei)), m_ordner{dataFolder(QStringLiteral("vokabeln")),
                                                              dataFolder(QStringLiteral("KALDO_Hilfe")),
                                                              fktSpezialordner()},
      m_dienste(m_ordner.hilfe), m_startDatei(::startDatei(QApplication::arguments()))
{}
