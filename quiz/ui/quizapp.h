#pragma once

#include "filedialogmemory.h"
#include "mdlvariablen.h"
#include "services.h"
#include "vokabeltabelle.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class frmAbfrage;
class frmAuswahl;
class frmAuswertung;
class frmName;
class frmZeit;

// The quiz program: the vocabulary table and practice state that all screens
// share, the loaded screens, and the ways from one screen to the next.
class QuizApp
{
public:
    // programmEnde ends the whole program; it is called at most once.
    QuizApp(const Services &services, std::function<void()> programmEnde);
    ~QuizApp();
    QuizApp(const QuizApp &) = delete;
    QuizApp &operator=(const QuizApp &) = delete;

    const Services &services() const { return m_services; }
    VokabelTabelle &tabelle() { return m_tabelle; }
    mdlVariablen &variablen() { return m_variablen; }

    // Today's date for the protocol, in the short format of the clock's locale.
    QString datum() const;
    // The start folder of the open dialog.
    void setVokabelOrdner(const QString &ordner) { m_vokabelOrdner = ordner; }
    QString vokabelOrdner() const { return m_vokabelOrdner; }
    // dlgAusgabe of the protocol screen keeps its folder and name from run to
    // run; it starts in the documents folder, which tests set to their own.
    FileDialogMemory &dlgAusgabe() { return m_dlgAusgabe; }
    void setDokumentenOrdner(const QString &ordner) { m_dlgAusgabe = FileDialogMemory(ordner); }

    // Loads the selection screen afresh and shows it.
    frmAuswahl *frmAuswahlZeigen();
    // The name screen, modal, loaded on first use.
    void frmNameZeigen();
    // The practice time screen, modal, loaded on first use.
    void frmZeitZeigen();
    // Opens the quiz screen, which starts a practice run.
    void frmAbfrageZeigen();
    // Opens the protocol screen, which closes the quiz screen.
    void frmAuswertungZeigen();

    // The end question; true on Yes.
    bool beendenFragen();
    void programmBeenden();
    bool beendet() const { return m_beendet; }

    // The loaded screens; null when unloaded.
    frmAuswahl *auswahl() const;
    frmName *name() const;
    frmZeit *zeit() const;
    frmAbfrage *abfrage() const;
    frmAuswertung *auswertung() const;

private:
    Services m_services;
    std::function<void()> m_programmEnde;
    QString m_vokabelOrdner;
    FileDialogMemory m_dlgAusgabe;
    bool m_beendet = false;
    VokabelTabelle m_tabelle;
    mdlVariablen m_variablen;
    // Every screen hangs off this hidden widget, so they go with the program.
    QWidget m_wurzel;
    QPointer<frmAuswahl> m_auswahl;
    QPointer<frmName> m_name;
    QPointer<frmZeit> m_zeit;
    QPointer<frmAbfrage> m_abfrage;
    QPointer<frmAuswertung> m_auswertung;
};
