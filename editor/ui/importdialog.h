#pragma once

#include "austausch.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

// The import dialog for spreadsheet and KDE files, as spreadsheet users know
// it: the guessed choices set, a preview of the first records exactly as they
// will be imported, and what will be read, skipped or taken as the header.
// Characters an exercise file cannot hold are named; OK takes them only once
// the teacher chose to replace them.
class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kVorschauZeilen = 20;

    ImportDialog(const Importangebot &angebot, const Importwahl &vorschlag, QWidget *parent = nullptr);

    Importwahl wahl() const;

    QComboBox *cboKodierung;
    QComboBox *cboTrenner;
    QCheckBox *chkKopfzeile;
    QCheckBox *chkSechsFelder;
    QComboBox *cboBegriff;
    QComboBox *cboUebersetzung;
    QComboBox *cboFormen;
    QTableWidget *tblVorschau;
    QLabel *lblZusammenfassung;
    QLabel *lblUnhaltbar;
    QCheckBox *chkErsetzen;
    QDialogButtonBox *buttons;

private:
    void spaltenFuellen();
    void aktualisieren();

    const Importangebot &m_angebot;
    Importwahl m_wahl;
};

// Asks through the import dialog; keeps the chosen way of splitting forms
// for the next import while the program runs (nothing is stored).
class QtImportWaehler : public ImportWaehler
{
public:
    explicit QtImportWaehler(QWidget *owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget *owner) { m_owner = owner; }
    std::optional<Importwahl> waehlen(const Importangebot &angebot, const Importwahl &vorschlag) override;

private:
    QWidget *m_owner;
    std::optional<Formtrenner> m_formen;
};
