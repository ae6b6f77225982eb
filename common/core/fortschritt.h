#pragma once

#include "services.h"

// One run of a ProgressService, ended however the command ends. Without a
// service the steps are counted and never cancelled.
class Fortschritt
{
public:
    Fortschritt(ProgressService *service, const QString &titel, int gesamt)
        : m_service(service ? service : &m_still)
        , m_gesamt(gesamt)
    {
        m_service->begin(titel, gesamt);
    }
    ~Fortschritt() { m_service->end(); }
    Fortschritt(const Fortschritt &) = delete;
    Fortschritt &operator=(const Fortschritt &) = delete;

    // False once cancelled; every later step is false too.
    bool schritt(int wert, const QString &text)
    {
        if (!m_abgebrochen && !m_service->step(wert, text))
            m_abgebrochen = true;
        return !m_abgebrochen;
    }
    bool abgebrochen() const { return m_abgebrochen; }
    int gesamt() const { return m_gesamt; }

private:
    SilentProgress m_still;
    ProgressService *m_service;
    int m_gesamt;
    bool m_abgebrochen = false;
};
