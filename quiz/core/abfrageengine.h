#pragma once

#include "abfrageanzeige.h"
#include "holdabletimer.h"

#include "services.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class VokabelTabelle;
class VokListe;
struct mdlVariablen;

// The practice run behind the quiz screen frmAbfrage: poses tasks, checks
// every typed character, shows solutions, runs the clock and the two delays.
// The screen forwards its events here and renders anzeige() on every change.
class AbfrageEngine
{
public:
    static constexpr int kTastenAnzahl = 66;
    static constexpr int kLeertaste = 65;
    static constexpr int kTasteRuecktaste = 8;

    // Intervals in milliseconds: the clock's tick, how long the praise and
    // the solution stay before the next task.
    static constexpr int kTakt = 1000;
    static constexpr int kLobDauer = 2000;
    static constexpr int kLoesungDauer = 3000;

    // What the abort button leads to.
    enum class Abbruch { Nichts, ZurAuswahl, Protokoll };

    AbfrageEngine(VokabelTabelle &tabelle, mdlVariablen &variablen, const Services &services);
    ~AbfrageEngine();
    AbfrageEngine(const AbfrageEngine &) = delete;
    AbfrageEngine &operator=(const AbfrageEngine &) = delete;

    // Captions of cmdTast(0) to cmdTast(65); key 65 types a space.
    static const QStringList &tastenTabelle();

    // Starts the run and its clock and poses the first task.
    void Form_Load();
    // A typed character: the index of the key that takes it (for the focus),
    // or -1 when it is dropped.
    int Form_KeyPress(QChar c);
    // A mouse button down on key i.
    void cmdTast_MouseDown(int i);
    // Backspace takes back a wrong character; true when the key is consumed.
    // F1 is the screen's, as on every screen.
    bool Form_KeyDown(int keyCode);
    void cmdTausch_Click();
    void cmdWeissNicht_Click();
    // Asks whether to abort and says where the screen goes next.
    Abbruch cmdabbruch_Click();
    // The pupil closes the window: true when the program is to end. On No,
    // timer events held while the question was open wait for
    // fragenNachholen(), which the screen calls once its close event is over.
    bool Form_QueryUnload();
    void fragenNachholen();
    // Stops the run for good, its timers and held events with it; the
    // display stays as it was for the protocol.
    void beenden();

    // The timer events; the timers call them, tests may too.
    void tmrZeit_Timer();
    void tmrNaechsteAufg_Timer();
    void tmrLoesung_Timer();

    Timer &tmrZeit() { return *m_tmrZeit; }
    Timer &tmrNaechsteAufg() { return *m_tmrNaechsteAufg; }
    Timer &tmrLoesung() { return *m_tmrLoesung; }

    const AbfrageAnzeige &anzeige() const { return m_anzeige; }
    // True from Form_Load until the run ends or is aborted.
    bool laeuft() const { return m_laeuft; }

    // Called after every event that changed the display.
    void setOnChanged(std::function<void()> callback) { m_onChanged = std::move(callback); }
    // Called once when the run has ended by itself (time up, or no more
    // rounds wanted): the screen opens the protocol. Called last in the
    // event; as the call may come from one of the engine's own timers, the
    // screen should close itself deferred (deleteLater). The abort button
    // does not call it: cmdabbruch_Click's result says where to go.
    void setOnEnded(std::function<void()> callback) { m_onEnded = std::move(callback); }
    // The window the run's questions belong to: its screen.
    void setFenster(QWidget *fenster) { m_fenster = fenster; }

private:
    void subAufgabenstellung();
    void subLoesungLoeschen();
    void subKontrolle();
    void eingeben(QChar c);
    void loesungZeigen();
    void fehlerZeigen();
    void kastenGruen();
    void zaehlerErhoehen(VokListe &zaehler);
    void uebungBeenden();
    void uhrWeiter();
    void gehaltenesAnrechnen();
    bool fragen(const QString &text, const QString &titel);
    void nochmalFragen();
    void ausPoolEntfernen();
    void alleTimerStoppen();
    QString loesungsText() const;
    void fertig();

    VokabelTabelle &m_tabelle;
    mdlVariablen &m_var;
    MessageService &m_messages;
    RandomService &m_random;
    // Declared before the timers, which hold their events in it.
    TimerHold m_hold;
    std::unique_ptr<Timer> m_tmrZeit;
    std::unique_ptr<Timer> m_tmrNaechsteAufg;
    std::unique_ptr<Timer> m_tmrLoesung;
    AbfrageAnzeige m_anzeige;
    bool m_laeuft = false;
    bool m_endeMelden = false;
    std::function<void()> m_onChanged;
    std::function<void()> m_onEnded;
    QWidget *m_fenster = nullptr;
};
