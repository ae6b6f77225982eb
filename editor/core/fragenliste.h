#pragma once

#include "datensatz.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVector>

#include <functional>

// The rows of the visible record list: one display line per record, made
// when a row is drawn. Rebuilt as a whole with a model reset, so a list of
// 32767 records stays quick.
class Fragenliste : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int count() const { return m_count; }
    // The display line as it is printed, line breaks included.
    QString zeile(int row) const;
    QStringList zeilen() const;

    // The rows whose shown lines have the most characters, at most n of
    // them, longest first; equal lengths in row order.
    QList<int> laengsteZeilen(int n) const;

    // The width of the widest shown line, as breite measures text, or at
    // most one unit more. Measuring every row would cost more than the
    // rebuild; a line is no wider than its characters measured one by one
    // (with the list's kerning off), so rows are measured by falling bound
    // until no bound left is more than one unit above the widest measured.
    qreal breitesteZeile(const std::function<qreal(const QString &)> &breite) const;

    // The list shows these records until the next rebuild; the table must
    // outlive it.
    void neuAufbauen(const QVector<Datensatz> &records);
    // The row of a record that the table has removed already.
    void entfernen(int row);

private:
    const QVector<Datensatz> *m_records = nullptr;
    int m_count = 0;
};
