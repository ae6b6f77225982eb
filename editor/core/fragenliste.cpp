#include "fragenliste.h"

#include "datensatztabelle.h"

int Fragenliste::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant Fragenliste::data(const QModelIndex &index, int role) const
{
    // The table may already have shrunk while the list awaits its rebuild.
    if (!index.isValid() || index.row() >= m_count || index.row() >= m_records->size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        QString text = zeile(index.row());
        // One row stays one line high; a line break inside a field shows as a mark.
        text.replace(QLatin1String("\r\n"), QStringLiteral("¶"));
        text.replace(QLatin1Char('\r'), QStringLiteral("¶"));
        text.replace(QLatin1Char('\n'), QStringLiteral("¶"));
        return text;
    }
    return {};
}

QString Fragenliste::zeile(int row) const
{
    return anzeigeZeile(m_records->at(row));
}

QStringList Fragenliste::zeilen() const
{
    QStringList lines;
    lines.reserve(m_count);
    for (int row = 0; row < m_count; ++row)
        lines.append(zeile(row));
    return lines;
}

void Fragenliste::neuAufbauen(const QVector<Datensatz> &records)
{
    beginResetModel();
    m_records = &records;
    m_count = int(records.size());
    endResetModel();
}

void Fragenliste::entfernen(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    --m_count;
    endRemoveRows();
}
