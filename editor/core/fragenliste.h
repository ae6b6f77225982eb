#pragma once

#include "datensatz.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVector>

#include <functional>

// The rows of the visible record list: one display line per record, made
// when a row is drawn. It shows a table it does not own; every change of that
// table runs through one of the calls below, so views hear of it before and
// after as Qt's model contract asks. Whole-table changes are one reset, so a
// list of 32767 records stays quick.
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

    // The list shows these records from now on; the table must outlive it.
    void neuAufbauen(const QVector<Datensatz> &records);

    // aendern changes the shown table: one record put in at row, one taken
    // out of row, or anything else (a reset). Inside a reset, nested changes
    // are covered by it and announce nothing of their own.
    void einfuegen(int row, const std::function<void()> &aendern);
    void entfernen(int row, const std::function<void()> &aendern);
    void ersetzen(const std::function<void()> &aendern);
    // The record at row was changed in place.
    void geaendert(int row);

private:
    const QVector<Datensatz> *m_records = nullptr;
    int m_count = 0;
    int m_reset = 0;
};
