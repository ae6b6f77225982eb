#pragma once

#include "protokollauswertung.h"

#include <QAbstractTableModel>

// The table of the protocol evaluation: one row per record of the document,
// in document order. Counts are numbers, so a sort orders them by value.
class Auswertungsmodell : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Spalte { Nr, Zeile, Loesungsprotokolle, Tippfehlerprotokolle, Loesungen, Tippfehler, Schueler, Spalten };

    explicit Auswertungsmodell(const Protokollauswertung &auswertung, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const Protokollauswertung &m_auswertung;
};
