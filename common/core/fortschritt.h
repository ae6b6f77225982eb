#pragma once

#include "services.h"

#include <algorithm>
#include <climits>

// One run of a ProgressService, ended however the command ends. Without a
// service the steps are counted and never cancelled.
class Fortschritt
{
public:
    Fortschritt(ProgressService *service, QWidget *owner, const QString &titel, int gesamt)
        : m_service(service ? service : &m_still), m_gesamt(gesamt)
    {
        m_service->begin(owner, titel, gesamt);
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

// Long file work (reading, writing, evaluating) reports at record-batch
// boundaries through a hook set for the command, so the readers and writers
// carry no progress parameter. A cancel unwinds the work by throwing
// Abbruch, which the command catches: nothing the work built survives it.
struct Abbruch
{};

class Stapelfortschritt
{
public:
    static constexpr qsizetype kStapel = 512;
    // total 0: the count is not known in advance.
    using Text = QString (*)(qsizetype erledigt, qsizetype gesamt);

    Stapelfortschritt(ProgressService *service, QWidget *owner, const QString &titel, qsizetype gesamt, Text text)
        : m_fortschritt(service, owner, titel, int(std::min<qsizetype>(gesamt, INT_MAX))), m_gesamt(gesamt),
          m_text(text), m_vorher(t_aktuell)
    {
        if (service)
            t_aktuell = this;
    }
    ~Stapelfortschritt() { t_aktuell = m_vorher; }
    Stapelfortschritt(const Stapelfortschritt &) = delete;
    Stapelfortschritt &operator=(const Stapelfortschritt &) = delete;

    // In a loop, once per record: at each batch boundary the events run;
    // throws Abbruch once the user cancelled.
    static void schritt(qsizetype erledigt)
    {
        if (t_aktuell && erledigt % kStapel == 0)
            t_aktuell->melden(erledigt);
    }
    bool abgebrochen() const { return m_fortschritt.abgebrochen(); }

private:
    void melden(qsizetype erledigt)
    {
        const int wert = int(std::min<qsizetype>(m_gesamt > 0 ? std::min(erledigt, m_gesamt) : erledigt, INT_MAX));
        if (!m_fortschritt.schritt(wert, m_text(erledigt, m_gesamt)))
            throw Abbruch{};
    }

    static inline thread_local Stapelfortschritt *t_aktuell = nullptr;
    Fortschritt m_fortschritt;
    qsizetype m_gesamt;
    Text m_text;
    Stapelfortschritt *m_vorher;
};
