#pragma once

#include "austausch.h"
#include "datensatztabelle.h"
#include "dokumentverlauf.h"
#include "filedialogmemory.h"
#include "fragenliste.h"
#include "listendruck.h"
#include "printer.h"
#include "result.h"
#include "services.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

// The document of the editor's main window: the record table, its list, the
// document state and every command of the window, asking through the services.
class Editordokument : public QObject
{
    Q_OBJECT
public:
    enum class Speichern { Gespeichert, Abgebrochen, Fehlgeschlagen };

    static const QString kTitel;

    // documentsFolder: where the file dialogs start, empty lets the system choose.
    Editordokument(const Services &services, QString documentsFolder, QObject *parent = nullptr);

    // State the window shows.
    const Datensatztabelle &tabelle() const { return m_inhalt.tabelle; }
    Fragenliste *lstFragen() { return &m_lstFragen; }
    const Fragenliste *lstFragen() const { return &m_lstFragen; }
    QString lblAnzahl() const { return m_lblAnzahl; }
    QString fensterTitel() const { return m_inhalt.fensterTitel; }
    bool blnGeaendert() const { return m_blnGeaendert; }
    QString strDateiPfad() const { return m_inhalt.strDateiPfad; }
    QString strDateiTitel() const { return m_inhalt.strDateiTitel; }
    // cmdDatensatzBearbeiten and cmdDatensatzLoeschen share their state.
    bool datensatzBefehleAktiv() const { return m_datensatzBefehle; }
    bool cmdExportAktiv() const { return m_inhalt.cmdExport; }
    int auswahl() const { return m_auswahl; }
    QString dokumentenOrdner() const { return m_ordner; }
    // The window the document's questions and messages belong to: the main window.
    void setFenster(QWidget *fenster) { m_fenster = fenster; }

    // The user selected a row (lstFragen_Click).
    void lstFragen_Click(int row);

    // The button and menu commands.
    void cmdNeu_Click();
    void cmdOeffnen_Click() { subOeffnen(); }
    void cmdSpeichern_Click() { subSpeichern(); }
    void cmdSpUnter_Click() { subDateiSpeichernUnter(); }
    void cmdImport_Click();
    void cmdExport_Click() { subExport(); }
    void cmdDrucken_Click();
    // Print from the preview: the chosen layout through the printer dialog.
    void druckenAls(Druckart art, QWidget *fenster);
    // Paints the record list as Print does, or its test sheet, and ends the
    // document; the print preview paints with it. A failure when the surface
    // failed. With a progress the pages are its steps, and it can cancel.
    Result druckenAuf(PageSurface &surface, Druckart art, ProgressService *progress = nullptr,
                      QWidget *fenster = nullptr) const;
    // True while a long command runs and lets events in; no other command
    // starts then.
    bool laeuft() const { return m_laeuft; }
    // The progress of long commands, null without one.
    ProgressService *progress() const { return m_services.progress; }
    void cmdDatensatzLoeschen_Click();
    // True when the program is to end now.
    bool cmdBeenden_Click() { return subBeenden(); }

    // Undo and redo of the changes to the record table.
    void rueckgaengig();
    void wiederherstellen();
    bool kannRueckgaengig() const { return m_verlauf.canUndo(); }
    bool kannWiederherstellen() const { return m_verlauf.canRedo(); }
    // "Rückgängig: Datensatz löschen", or "Rückgängig" when there is nothing to undo.
    QString rueckgaengigText() const;
    QString wiederherstellenText() const;
    const QUndoStack &verlauf() const { return m_verlauf; }

    // A file handed to the program (command line, drop): an exchange file is
    // imported as Import does, any other opened as Open does, without dialog.
    void dateiUebernehmen(const QString &path);

    // From the input form: a new record, or the record i changed.
    void datensatzSpeichern(const Datensatz &record);
    void datensatzAktualisieren(int i, const Datensatz &record);

    // The import dialog for spreadsheet and KDE files; without one, their
    // guessed choices are taken.
    void setImportWaehler(ImportWaehler *waehler) { m_waehler = waehler; }

    // Save as the Save command does, telling how it ended.
    Speichern subSpeichern();

    // A new document without a file holding these records, as after an
    // Import; false when the question about unsaved changes stopped it.
    bool neueUebung(const QVector<Datensatz> &records);

signals:
    // Title, count label, flags or button states changed.
    void zustandGeaendert();
    // The list lost its selection (rebuilt, row removed, new file, printed).
    void auswahlAufgehoben();

private:
    bool subNeu();
    void subOeffnen();
    Speichern subDateiSpeichernUnter();
    Result subDateiSchreiben();
    bool subBeenden();
    void subImport();
    void subExport();
    void subDrucken(Druckart art, QWidget *fenster);
    void subListeAufbauen();
    void importBefehl(const QString &path);
    void importLesen(const QString &path);
    void importSchritte(const QString &path);
    void dateiOeffnen(const FileChoice &choice);
    bool aenderungenSichern();
    std::optional<FileChoice> dateiWaehlen(FileDialogOptions options);
    Speichern unterNeuemNamenSchreiben(const FileChoice &choice);
    void auswahlAufheben();
    void setFensterTitel(const QString &title);
    void melden();
    void dateiStandMerken();
    void ausfuehren(Dokumentbefehl *befehl);
    void verlaufBeginnen();
    void nachVerlauf();
    bool fremdGeaendert() const;

    Services m_services;
    QWidget *m_fenster = nullptr;
    QString m_ordner;
    // dlgPfad, the one file dialog of all commands, and what it keeps.
    FileDialogMemory m_dlgPfad;

    // The table and the file it belongs to; the commands of m_verlauf change it.
    Dokumentinhalt m_inhalt;
    QUndoStack m_verlauf;
    Fragenliste m_lstFragen;
    QString m_lblAnzahl;
    bool m_blnGeaendert = false;
    bool m_datensatzBefehle = false;
    int m_auswahl = -1;
    ImportWaehler *m_waehler = nullptr;
    bool m_importAbgebrochen = false;
    // The last write was cancelled in its progress: no message, no change.
    bool m_schreibenAbgebrochen = false;
    bool m_importGelesen = false;
    // The records a complete import read, until they take the table's place.
    QVector<Datensatz> m_importiert;
    bool m_laeuft = false;
};
