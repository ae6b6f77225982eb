#pragma once

#include "datensatzliste.h"
#include "frmeingabe.h"
#include "services.h"

#include <QMainWindow>
#include <QPointer>

class Druckvorschau;
class Editordokument;
class Protokollbefehl;
class Suchleiste;
class QAction;
class QLabel;
class QPushButton;

// The editor's main window: the record list, the file and record commands
// and the menu. The commands themselves are the document's.
class frmStart : public QMainWindow
{
    Q_OBJECT
public:
    frmStart(const Services &services, const QString &documentsFolder, QWidget *parent = nullptr);
    ~frmStart() override;

    Editordokument &dokument() { return *m_dokument; }
    // The input form while it is open.
    frmEingabe *eingabe() const { return m_eingabe; }
    // The print preview while it is open.
    Druckvorschau *vorschau() const;

    QPushButton *cmdNeu, *cmdOeffnen, *cmdSpeichern, *cmdSpUnter, *cmdImport, *cmdExport, *cmdDrucken, *cmdBeenden,
        *cmdDatensatzNeu, *cmdDatensatzBearbeiten, *cmdDatensatzLoeschen;
    Datensatzliste *lstFragen;
    QLabel *lblAnzahl;

    QAction *mnuNeu, *mnuOeffnen, *mnuSpeichern, *mnuSpeichernUnter, *mnuImport, *mnuExport, *mnuDrucken,
        *mnuDruckvorschau, *mnuBeenden, *mnuRueckgaengig, *mnuWiederherstellen, *mnuHilfethemen, *mnuProgInfos;

    QAction *mnuProtokolle;
    Protokollbefehl *protokolle;
    Suchleiste *suchleiste;

signals:
    // The exit command ended the program.
    void programmBeendet();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *knopf(const QString &name, const QString &text, const QRect &where);
    void menueAufbauen();
    void anzeigen();
    void auswahlLeeren();
    void cmdBeenden_Click();
    void eingabeOeffnen(bool bearbeiten);
    void druckvorschauZeigen();

    HelpService &m_hilfe;
    Editordokument *m_dokument;
    QPointer<frmEingabe> m_eingabe;
    QPointer<Druckvorschau> m_vorschau;
    bool m_beendet = false;
    bool m_leere = false;
};
