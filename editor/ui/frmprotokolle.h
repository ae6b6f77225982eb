#pragma once

#include "protokollauswertung.h"

#include <QDialog>

class Auswertungsmodell;
class Editordokument;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The evaluated protocols: what was read and skipped, the lines that named
// no record, and per record how often the class needed it. The selected
// records become a new exercise.
class frmProtokolle : public QDialog
{
    Q_OBJECT
public:
    frmProtokolle(Protokollauswertung auswertung, Editordokument &dokument, QWidget *parent = nullptr);

    // The document rows selected, in document order.
    QVector<int> ausgewaehlt() const;

    QLabel *lblGelesen;
    QListWidget *lstUebersprungen, *lstFremd;
    QTableView *tblAuswertung;
    // The sort by keys: the column heads take no focus.
    QComboBox *cmbSortierung;
    QPushButton *cmdUebernehmen, *cmdSchliessen;

private:
    void uebernehmen();
    QListWidget *hinweisListe(const QString &name, const QString &titel, const QStringList &zeilen);

    Protokollauswertung m_auswertung;
    Editordokument &m_dokument;
    Auswertungsmodell *m_modell;
    QSortFilterProxyModel *m_sortiert;
};
