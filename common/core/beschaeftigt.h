#pragma once

#include <QCursor>
#include <QGuiApplication>

// The busy cursor while a file is read or written, so that a long read never
// looks like a program that stopped; nothing without a screen.
class Beschaeftigt
{
public:
    Beschaeftigt() : m_aktiv(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_aktiv)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Beschaeftigt()
    {
        if (m_aktiv)
            QGuiApplication::restoreOverrideCursor();
    }
    Beschaeftigt(const Beschaeftigt &) = delete;
    Beschaeftigt &operator=(const Beschaeftigt &) = delete;

private:
    bool m_aktiv;
};
