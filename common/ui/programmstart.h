#pragma once

#include "qtservices.h"

#include <QApplication>
#include <QObject>
#include <QString>

// The folders a program works with, found once when it starts.
struct Programmordner
{
    // The sample exercises ("vokabeln"), where the open dialog starts.
    QString daten;
    // The help pages ("KALDO_Hilfe").
    QString hilfe;
    // The user's documents folder, or empty when there is none.
    QString dokumente;
};

// What both programs do first, between creating the application and building
// their windows: the names the desktop knows them by, style, palette and
// translations, the folders, the services over them, and the file named on
// the command line. The program ends when the signal named in endetMit comes.
class Programmstart
{
public:
    // name becomes the X11 window class, which the desktop entry declares as
    // StartupWMClass, also when the program is started under another name;
    // desktopDatei is what Wayland docks group the windows by.
    Programmstart(QApplication &app, const QString &name, const QString &desktopDatei);
    Programmstart(const Programmstart &) = delete;
    Programmstart &operator=(const Programmstart &) = delete;

    const Programmordner &ordner() const { return m_ordner; }
    QtServices &dienste() { return m_dienste; }
    // The file to open at once, or empty.
    const QString &startDatei() const { return m_startDatei; }

    // Queued, so that the command that ended the program finishes first.
    template<typename Sender, typename Signal> void endetMit(const Sender *sender, Signal signal) const
    {
        QObject::connect(sender, signal, m_app, &QCoreApplication::quit, Qt::QueuedConnection);
    }

private:
    QApplication *m_app;
    Programmordner m_ordner;
    QtServices m_dienste;
    QString m_startDatei;
};
