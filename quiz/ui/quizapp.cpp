#include "quizapp.h"

#include "appsetup.h"
#include "frmabfrage.h"
#include "frmauswahl.h"
#include "frmauswertung.h"
#include "frmname.h"
#include "frmzeit.h"
#include "protokoll.h"

#include <QDir>
#include <QWindow>

namespace {

// Shows a set-up screen modal to the selection screen alone: a help window
// opened from the screen on top must stay usable beside it.
void ueberAuswahlZeigen(QWidget *fenster, frmAuswahl *auswahl)
{
    fenster->winId();
    QWindow *unten = nullptr;
    if (auswahl) {
        auswahl->winId();
        unten = auswahl->windowHandle();
    }
    fenster->windowHandle()->setTransientParent(unten);
    fenster->show();
    // Shown again after hiding, it would keep its place beneath a newer
    // selection screen.
    fenster->raise();
    fenster->activateWindow();
}

} // namespace

QuizApp::QuizApp(const Services &services, std::function<void()> programmEnde)
    : m_services(services.require(Services::Messages | Services::Files | Services::Random | Services::Help
                                      | Services::Timers | Services::Clock | Services::Writer | Services::Progress,
                                  "QuizApp"))
    , m_programmEnde(std::move(programmEnde))
    , m_vokabelOrdner(dataFolder(QStringLiteral("vokabeln")))
    // Without a documents folder, the home folder: never the program's own
    // folder, which an installed program cannot write.
    , m_dlgAusgabe(fktSpezialordner().isEmpty() ? QDir::homePath() : fktSpezialordner())
    , m_sitzung(services)
{
}

QuizApp::~QuizApp() = default;

frmAuswahl *QuizApp::auswahl() const
{
    return m_auswahl;
}

frmName *QuizApp::name() const
{
    return m_name;
}

frmZeit *QuizApp::zeit() const
{
    return m_zeit;
}

frmAbfrage *QuizApp::abfrage() const
{
    return m_abfrage;
}

frmAuswertung *QuizApp::auswertung() const
{
    return m_auswertung;
}

QString QuizApp::datum() const
{
    return kurzesDatum(m_services.clock->today(), m_services.clock->locale());
}

frmAuswahl *QuizApp::frmAuswahlZeigen()
{
    // A screen still loaded goes; the selection always starts from its design texts.
    if (m_auswahl)
        m_auswahl->entladen();
    m_auswahl = new frmAuswahl(*this, &m_wurzel);
    m_auswahl->show();
    m_auswahl->activateWindow();
    return m_auswahl;
}

void QuizApp::frmNameZeigen()
{
    if (!m_name)
        m_name = new frmName(*this, &m_wurzel);
    ueberAuswahlZeigen(m_name, m_auswahl);
}

void QuizApp::frmZeitZeigen()
{
    if (!m_zeit)
        m_zeit = new frmZeit(*this, &m_wurzel);
    ueberAuswahlZeigen(m_zeit, m_auswahl);
}

void QuizApp::einrichtungAktivieren()
{
    for (QWidget *oben : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_zeit)}) {
        if (oben && oben->isVisible()) {
            oben->activateWindow();
            return;
        }
    }
}

void QuizApp::frmAbfrageZeigen()
{
    for (QWidget *oben : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_zeit)}) {
        if (oben)
            oben->hide();
    }
    if (m_auswahl)
        m_auswahl->hide();
    if (m_abfrage)
        m_abfrage->entladen();
    m_abfrage = new frmAbfrage(*this, m_sitzung.laufAnlegen(), &m_wurzel);
    m_abfrage->show();
    m_abfrage->activateWindow();
    // The quiz screen's load closes the selection screen; the table stays.
    if (m_auswahl)
        m_auswahl->entladen();
    m_abfrage->Form_Load();
}

void QuizApp::laufZuEnde()
{
    // Not inside the timer event or click that ended the run: the protocol
    // screen is made, and the quiz screen closed, once that event is over.
    QMetaObject::invokeMethod(&m_wurzel, [this] {
        if (m_auswertung || !m_sitzung.lauf())
            return;
        frmAuswertungZeigen();
        if (m_abfrage)
            m_abfrage->entladen();
    }, Qt::QueuedConnection);
}

void QuizApp::abbruchZurAuswahl()
{
    frmAuswahlZeigen();
    if (m_abfrage)
        m_abfrage->entladen();
}

void QuizApp::zurueckZurAuswahl()
{
    m_sitzung.zurueckZurAuswahl();
    frmAuswahlZeigen()->keineDateiGeoeffnet();
    if (m_abfrage)
        m_abfrage->entladen();
    if (m_auswertung)
        m_auswertung->entladen();
}

void QuizApp::frmAuswertungZeigen()
{
    if (m_auswertung)
        m_auswertung->entladen();
    m_auswertung = new frmAuswertung(*this, &m_wurzel);
    m_auswertung->show();
    m_auswertung->activateWindow();
}

bool QuizApp::beendenFragen()
{
    return m_services.messages->ask(QStringLiteral("Soll das Programm wirklich beendet werden?"),
                                    QStringLiteral("Sicherheitsabfrage"));
}

void QuizApp::programmBeenden()
{
    if (m_beendet)
        return;
    m_beendet = true;
    if (m_programmEnde)
        m_programmEnde();
    emit programmBeendet();
}
