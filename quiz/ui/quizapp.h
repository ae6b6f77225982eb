#pragma once

#include "filedialogmemory.h"
#include "programmtasten.h"
#include "quizsitzung.h"
#include "services.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>


class frmAbfrage;
class frmAuswahl;
class frmAuswertung;
class frmName;
class frmZeit;

// The quiz program: the practice session all screens share, the loaded
// screens, and the ways from one screen to the next. Only this class knows
// the screens: each one shows the state it is given and signals what the
// pupil did; the answer (a session command, another screen) is made here.
class QuizApp : public QObject
{
    Q_OBJECT
public:
    // programmBeendet tells when the whole program is to end.
    explicit QuizApp(const Services &services);
    ~QuizApp();
    QuizApp(const QuizApp &) = delete;
    QuizApp &operator=(const QuizApp &) = delete;

signals:
    // The program is to end now; emitted at most once.
    void programmBeendet();

public:
    const VokabelTabelle &tabelle() const { return m_sitzung.tabelle(); }
    const mdlVariablen &variablen() const { return m_sitzung.variablen(); }

    // The start folder of the open dialog.
    void setVokabelOrdner(const QString &ordner);
    // The protocol's save dialog keeps its folder from run to run (the name
    // only for one protocol screen); it starts in the documents folder,
    // which tests set to their own.
    void setDokumentenOrdner(const QString &ordner) { m_dlgAusgabe = FileDialogMemory(ordner); }

    // Loads the selection screen afresh and shows it.
    frmAuswahl *frmAuswahlZeigen();
    // The name screen, modal, loaded on first use.
    void frmNameZeigen();
    // The practice time screen, modal, loaded on first use.
    void frmZeitZeigen();

    bool beendet() const { return m_beendet; }

    // The loaded screens; null when unloaded.
    frmAuswahl *auswahl() const;
    frmName *name() const;
    frmZeit *zeit() const;
    frmAbfrage *abfrage() const;
    frmAuswertung *auswertung() const;

private:
    // Today's date for the protocol, in the short format of the clock's locale.
    QString datum() const;
    void dateiLaden(const FileChoice &choice);
    // A name or time screen that stands over the selection screen takes the
    // keyboard back.
    void einrichtungAktivieren();
    // Starts a practice run on the quiz screen; the set-up screens stay
    // hidden and the selection screen goes.
    void frmAbfrageZeigen();
    // The run has ended or was aborted after its first task: the protocol
    // screen comes, the quiz screen goes. Called from the run's own events,
    // it acts once they are over.
    void laufZuEnde();
    // Aborted during the first task: a fresh selection screen, no protocol.
    void abbruchZurAuswahl();
    // "Zurück zur Auswahl" of the protocol screen: practice state and table
    // reset, a fresh selection screen that names no file.
    void zurueckZurAuswahl();
    void frmAuswertungZeigen();
    void programmBeenden();

    Services m_services;
    QString m_vokabelOrdner;
    FileDialogMemory m_dlgAusgabe;
    bool m_beendet = false;
    QuizSitzung m_sitzung;
    // The program's one application filter, for the keys of all its windows.
    Programmtasten m_tasten;
    // Every screen hangs off this hidden widget, so they go with the program.
    QWidget m_wurzel;
    QPointer<frmAuswahl> m_auswahl;
    QPointer<frmName> m_name;
    QPointer<frmZeit> m_zeit;
    QPointer<frmAbfrage> m_abfrage;
    QPointer<frmAuswertung> m_auswertung;
};
