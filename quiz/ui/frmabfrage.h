#pragma once

#include "quizfenster.h"
#include "umbruchlabel.h"

#include <QList>

#include <memory>

class AbfrageEngine;
class QFrame;
class QLabel;
class QPushButton;

class frmLoesung;
struct mdlVariablen;

// The quiz screen: question, answer line, the 66-key on-screen keyboard and
// the clock. It forwards every event to the practice engine and shows what
// the engine says.
class frmAbfrage : public QuizFenster
{
    Q_OBJECT
public:
    // The screen of one practice run; the session owns the run and var,
    // which the screen reads for the clock's spoken description.
    frmAbfrage(MessageService &messages, AbfrageEngine &engine, const mdlVariablen &var, QWidget *parent);
    ~frmAbfrage() override;

    // Starts the practice run; the selection screen goes.
    void Form_Load();

    AbfrageEngine &engine() { return m_engine; }

    QLabel *Label1;
    QLabel *Label2;
    UmbruchLabel *lblFrage;
    UmbruchLabel *lblAntwort;
    QList<QPushButton *> cmdTast;
    QLabel *imgLob;
    QPushButton *cmdTausch;
    QLabel *Label3;
    QList<QFrame *> pctFehler;
    QPushButton *cmdWeissNicht;
    QPushButton *cmdabbruch;
    QLabel *lblZeit;
    QLabel *lblUebZeit;
    QLabel *lblFragenanzahl;
    QLabel *lblAufgNr;
    QLabel *lblFehler;
    QList<QFrame *> Shape;
    frmLoesung *loesung() const { return m_loesung; }

    void cmdabbruch_Click();

signals:
    // Aborted during the first task: no protocol.
    void zurAuswahlAbgebrochen();
    // The run ended, or was aborted after its first task. Sent from the
    // run's own events.
    void laufBeendet();

protected:
    bool formKeyDown(QKeyEvent *event) override;
    bool formKeyRelease(QKeyEvent *event) override;
    bool schliessenDurchNutzer() override;
    void beimSchliessen() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tastaturAnlegen();
    void anzeigen();
    void uebungZuEnde();

    AbfrageEngine &m_engine;
    const mdlVariablen &m_var;
    frmLoesung *m_loesung;
    bool m_farbenGesetzt = false;
};
