/*
 * Implements QuizApp's screen flow: each screen is created under the hidden m_wurzel widget, and
 * its signals are connected to lambdas here that call the session or show the next screen. The
 * path runs selection, name, time, quiz, protocol, with abort and back routes leading to a fresh
 * selection screen. Screens are held in QPointer fields, so a screen deleted after unloading reads
 * as null. The name and time screens are made once and reused; the selection, quiz and protocol
 * screens are unloaded and made afresh each time. Every connection uses the screen itself as
 * context object, so it goes when that screen is deleted.
 */
#include "quizapp.h"

#include "appsetup.h"
#include "beschaeftigt.h"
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
    // winId() forces a native window, so windowHandle() is not null when the transient parent is
    // set below.
    fenster->winId();
    // With no selection screen the transient parent stays null and the screen is tied to no
    // window.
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

// m_tasten reads m_services.help, which works because m_services is declared, and therefore
// initialised, before m_tasten; m_sitzung gets the services as passed in, not the required set.
QuizApp::QuizApp(const Services &services)
    : m_services(services.require(Services::Messages | Services::Files | Services::Random | Services::Help
                                      | Services::Timers | Services::Clock | Services::Writer | Services::Progress,
                                  "QuizApp")),
      m_vokabelOrdner(dataFolder(QStringLiteral("vokabeln"))),
      // Without a documents folder, the home folder: never the program's own
      // folder, which an installed program cannot write.
      m_dlgAusgabe(fktSpezialordner().isEmpty() ? QDir::homePath() : fktSpezialordner()), m_sitzung(services),
      m_tasten(*m_services.help)
{}

// Members go in reverse order: first the QPointers, then m_wurzel with every screen under it, and
// only then m_tasten and m_sitzung, so no screen outlives the session it was given.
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

// A selection screen made later takes the folder from m_vokabelOrdner when it is constructed.
void QuizApp::setVokabelOrdner(const QString &ordner)
{
    m_vokabelOrdner = ordner;
    if (m_auswahl)
        m_auswahl->setVokabelOrdner(ordner);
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
    // From here m_auswahl names the new screen; the old one may still exist hidden until a modal
    // box of it returns, as entladen defers the close then.
    m_auswahl = new frmAuswahl(*m_services.messages, *m_services.files, m_sitzung, m_vokabelOrdner, &m_wurzel);
    QObject::connect(m_auswahl, &frmAuswahl::dateiGewaehlt, m_auswahl,
                     [this](const FileChoice &choice) { dateiLaden(choice); });
    QObject::connect(m_auswahl, &frmAuswahl::weiterGewaehlt, m_auswahl, [this] { frmNameZeigen(); });
    // Activating the selection screen while a set-up screen is open hands the keyboard back to
    // that set-up screen.
    QObject::connect(m_auswahl, &frmAuswahl::aktiviert, m_auswahl, [this] { einrichtungAktivieren(); });
    QObject::connect(m_auswahl, &QuizFenster::programmEndeGewaehlt, m_auswahl, [this] { programmBeenden(); });
    m_auswahl->show();
    m_auswahl->activateWindow();
    return m_auswahl;
}

void QuizApp::dateiLaden(const FileChoice &choice)
{
    // The Beschaeftigt object lives only for the load, as the immediately invoked lambda scopes
    // it; the lambda also lets the result stay const.
    const Result geladen = [&] {
        const Beschaeftigt beschaeftigt;
        return m_sitzung.dateiLaden(choice.path);
    }();
    // The selection screen may have gone while the file loaded; the QPointer then reads null and
    // the result is dropped.
    if (m_auswahl)
        m_auswahl->dateiGeladen(choice, geladen);
}

void QuizApp::frmNameZeigen()
{
    // Loaded once: later calls show the same screen with what was typed before.
    if (!m_name) {
        m_name = new frmName(*m_services.messages, m_sitzung.variablen(), &m_wurzel);
        QObject::connect(m_name, &frmName::weiterGewaehlt, m_name, [this](const QString &name, const QString &klasse) {
            m_sitzung.nameSpeichern(name, klasse, true);
            frmZeitZeigen();
        });
        // Back stores name and class too, with false as the third argument; no other screen is
        // opened here.
        QObject::connect(m_name, &frmName::zurueckGewaehlt, m_name, [this](const QString &name, const QString &klasse) {
            m_sitzung.nameSpeichern(name, klasse, false);
        });
    }
    ueberAuswahlZeigen(m_name, m_auswahl);
}

void QuizApp::frmZeitZeigen()
{
    if (!m_zeit) {
        m_zeit = new frmZeit(*m_services.messages, &m_wurzel);
        // The session takes the time screen's starting choice at once, before any change signal,
        // so a run started without touching the screen uses the time shown.
        m_sitzung.uebungszeitSetzen(m_zeit->uebungszeit());
        QObject::connect(m_zeit, &frmZeit::uebungszeitGeaendert, m_zeit,
                         [this](int minuten) { m_sitzung.uebungszeitSetzen(minuten); });
        QObject::connect(m_zeit, &frmZeit::weiterGewaehlt, m_zeit, [this](int minuten) {
            m_sitzung.uebungszeitSetzen(minuten);
            frmAbfrageZeigen();
        });
        // Back reopens the name screen, which is still loaded and keeps its entries.
        QObject::connect(m_zeit, &frmZeit::zurueckGewaehlt, m_zeit, [this] { frmNameZeigen(); });
    }
    ueberAuswahlZeigen(m_zeit, m_auswahl);
}

void QuizApp::einrichtungAktivieren()
{
    // The name screen is checked before the time screen; only the first visible one is activated.
    for (QWidget *oben : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_zeit)}) {
        if (oben && oben->isVisible()) {
            oben->activateWindow();
            return;
        }
    }
}

void QuizApp::frmAbfrageZeigen()
{
    // The set-up screens are only hidden, not unloaded, so the next run finds their choices
    // unchanged.
    for (QWidget *oben : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_zeit)}) {
        if (oben)
            oben->hide();
    }
    if (m_auswahl)
        m_auswahl->hide();
    if (m_abfrage)
        m_abfrage->entladen();
    // The new quiz screen gets a run freshly created by the session.
    m_abfrage = new frmAbfrage(*m_services.messages, m_sitzung.laufAnlegen(), m_sitzung.variablen(), &m_wurzel);
    QObject::connect(m_abfrage, &frmAbfrage::zurAuswahlAbgebrochen, m_abfrage, [this] { abbruchZurAuswahl(); });
    QObject::connect(m_abfrage, &frmAbfrage::laufBeendet, m_abfrage, [this] { laufZuEnde(); });
    QObject::connect(m_abfrage, &QuizFenster::programmEndeGewaehlt, m_abfrage, [this] { programmBeenden(); });
    m_abfrage->show();
    m_abfrage->activateWindow();
    // The quiz screen's load closes the selection screen; the table stays.
    if (m_auswahl)
        m_auswahl->entladen();
    // Form_Load runs only after the signals are connected and the screen is shown, so any signal
    // it emits reaches the handlers above.
    m_abfrage->Form_Load();
}

void QuizApp::laufZuEnde()
{
    // Not inside the timer event or click that ended the run: the protocol
    // screen is made, and the quiz screen closed, once that event is over.
    QMetaObject::invokeMethod(
        &m_wurzel,
        [this] {
            // A second queued call, for instance after laufBeendet came twice before the queue
            // ran, finds m_auswertung set and does nothing; with no run in the session there is
            // nothing to record.
            if (m_auswertung || !m_sitzung.lauf())
                return;
            frmAuswertungZeigen();
            // The quiz screen is unloaded only after the protocol screen is up.
            if (m_abfrage)
                m_abfrage->entladen();
        },
        Qt::QueuedConnection);
}

void QuizApp::abbruchZurAuswahl()
{
    // The fresh selection screen comes first, then the quiz screen is unloaded.
    frmAuswahlZeigen();
    if (m_abfrage)
        m_abfrage->entladen();
}

void QuizApp::zurueckZurAuswahl()
{
    // The session is reset before the new selection screen is made; that screen is then told that
    // no file is open.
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
    // m_dlgAusgabe outlives each protocol screen, so the folder chosen in one save dialog is where
    // the next starts.
    m_auswertung = new frmAuswertung(m_services, m_sitzung, datum(), m_dlgAusgabe, &m_wurzel);
    QObject::connect(m_auswertung, &frmAuswertung::zurueckZurAuswahlGewaehlt, m_auswertung,
                     [this] { zurueckZurAuswahl(); });
    QObject::connect(m_auswertung, &QuizFenster::programmEndeGewaehlt, m_auswertung, [this] { programmBeenden(); });
    m_auswertung->show();
    m_auswertung->activateWindow();
}

void QuizApp::programmBeenden()
{
    // Several screens can request the end; only the first request emits programmBeendet.
    if (m_beendet)
        return;
    m_beendet = true;
    emit programmBeendet();
}
