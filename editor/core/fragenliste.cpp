#include "fragenliste.h"

#include "datensatztabelle.h"

#include <QHash>

#include <algorithm>
#include <array>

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
    if (!index.isValid() || index.row() >= m_count)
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

qreal Fragenliste::breitesteZeile(const std::function<qreal(const QString &)> &breite) const
{
    const int count = m_records ? std::min(m_count, int(m_records->size())) : 0;
    // Each character measured once; Windows-1252 text needs few.
    std::array<qreal, 256> latin1;
    latin1.fill(-1);
    QHash<char16_t, qreal> zeichenBreite;
    auto zeichen = [&](char16_t ch) {
        if (ch < 256) {
            if (latin1[ch] < 0)
                latin1[ch] = breite(QString(QChar(ch)));
            return latin1[ch];
        }
        auto it = zeichenBreite.constFind(ch);
        if (it == zeichenBreite.constEnd())
            it = zeichenBreite.insert(ch, breite(QString(QChar(ch))));
        return it.value();
    };
    auto feld = [&](const QString &text) {
        qreal summe = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char16_t ch = text.at(i).unicode();
            // A line break shows as one mark, CR LF included.
            if (ch == u'\r' || ch == u'\n') {
                if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                ch = u'\u00B6';
            }
            summe += zeichen(ch);
        }
        return summe;
    };
    const qreal schraeg = 2 * zeichen(u' ') + zeichen(u'/');
    const qreal strich = 2 * zeichen(u' ') + zeichen(u'-');
    auto weitere = [&](const QString &text) { return text.isEmpty() ? 0 : schraeg + feld(text); };
    // A line is no wider than its characters measured one by one.
    QList<qreal> grenzen(count);
    QList<int> rows(count);
    for (int row = 0; row < count; ++row) {
        const Datensatz &r = m_records->at(row);
        grenzen[row] = feld(r.Spr1A) + weitere(r.Spr1B) + weitere(r.Spr1C) + strich + feld(r.Spr2A) + weitere(r.Spr2B)
            + weitere(r.Spr2C);
        rows[row] = row;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return grenzen.at(a) > grenzen.at(b); });
    // Ligatures and rounding make a measured line a fraction narrower than its
    // bound; lines within a pixel of the widest are not measured one by one,
    // their bound counts instead, so that no line is ever cut.
    qreal breiteste = 0;
    for (const int row : std::as_const(rows)) {
        if (grenzen.at(row) <= breiteste + 1)
            return std::max(breiteste, grenzen.at(row));
        breiteste = std::max(breiteste, breite(data(index(row)).toString()));
    }
    return breiteste;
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
    ersetzen([&] { m_records = &records; });
}

void Fragenliste::einfuegen(int row, const std::function<void()> &aendern)
{
    if (m_reset > 0) {
        aendern();
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    aendern();
    m_count = int(m_records->size());
    endInsertRows();
}

void Fragenliste::entfernen(int row, const std::function<void()> &aendern)
{
    if (m_reset > 0) {
        aendern();
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    aendern();
    m_count = int(m_records->size());
    endRemoveRows();
}

void Fragenliste::ersetzen(const std::function<void()> &aendern)
{
    if (m_reset++ == 0)
        beginResetModel();
    aendern();
    if (--m_reset == 0) {
        m_count = m_records ? int(m_records->size()) : 0;
        endResetModel();
    }
}

void Fragenliste::geaendert(int row)
{
    if (m_reset > 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}
