#pragma once

#include "datensatz.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QVector>

// The rows of the visible record list: one display line per record. Rebuilt
// as a whole with a model reset, so a list of 32767 records stays quick.
class Fragenliste : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_zeilen.size()); }
    // The display line as it is printed, line breaks included.
    const QString &zeile(int row) const { return m_zeilen.at(row); }
    const QStringList &zeilen() const { return m_zeilen; }

    void neuAufbauen(const QVector<Datensatz> &records);
    void entfernen(int row);

private:
    QStringList m_zeilen;
};
