#include "fragenliste.h"

#include "datensatztabelle.h"

int Fragenliste::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

QVariant Fragenliste::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        QString text = m_zeilen.at(index.row());
        // One row stays one line high; a line break inside a field shows as a mark.
        text.replace(QLatin1String("\r\n"), QStringLiteral("¶"));
        text.replace(QLatin1Char('\r'), QStringLiteral("¶"));
        text.replace(QLatin1Char('\n'), QStringLiteral("¶"));
        return text;
    }
    return {};
}

void Fragenliste::neuAufbauen(const QVector<Datensatz> &records)
{
    beginResetModel();
    m_zeilen.clear();
    m_zeilen.reserve(records.size());
    for (const Datensatz &record : records)
        m_zeilen.append(anzeigeZeile(record));
    endResetModel();
}

void Fragenliste::entfernen(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_zeilen.removeAt(row);
    endRemoveRows();
}
