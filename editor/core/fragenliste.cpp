#include "fragenliste.h"

#include "datensatztabelle.h"

#include <algorithm>

namespace {

// The length of the display line, counted without building it. A line
// break counts with both its characters though the list shows one mark; the
// count only picks the rows worth measuring.
int zeilenLaenge(const Datensatz &record)
{
    auto weitere = [](const QString &field) { return field.isEmpty() ? 0 : 3 + int(field.size()); };
    return int(record.Spr1A.size()) + weitere(record.Spr1B) + weitere(record.Spr1C) + 3 + int(record.Spr2A.size())
        + weitere(record.Spr2B) + weitere(record.Spr2C);
}

} // namespace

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

QList<int> Fragenliste::laengsteZeilen(int n) const
{
    QList<int> rows;
    if (!m_records || n <= 0)
        return rows;
    const int count = std::min(m_count, int(m_records->size()));
    // Counting by length keeps this linear; it runs on every rebuild.
    QList<int> laengen(count);
    int laengste = 0;
    for (int row = 0; row < count; ++row) {
        laengen[row] = zeilenLaenge(m_records->at(row));
        laengste = std::max(laengste, laengen.at(row));
    }
    QList<int> jeLaenge(laengste + 1, 0);
    for (int laenge : laengen)
        ++jeLaenge[laenge];
    // The shortest length still taken, and how many rows of it.
    int grenze = laengste;
    int davor = 0;
    while (grenze > 0 && davor + jeLaenge.at(grenze) < n) {
        davor += jeLaenge.at(grenze);
        --grenze;
    }
    int vonGrenze = n - davor;
    for (int row = 0; row < count; ++row) {
        if (laengen.at(row) > grenze) {
            rows.append(row);
        } else if (laengen.at(row) == grenze && vonGrenze > 0) {
            rows.append(row);
            --vonGrenze;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return laengen.at(a) > laengen.at(b); });
    return rows;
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
