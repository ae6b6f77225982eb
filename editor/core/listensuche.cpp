/*
 * Searches the record list by display line. Listensuche::treffer keeps one line per record, folded
 * by grobeForm when grob is set, and returns the rows containing the text; naechsterTreffer then
 * picks the hit to move to, wrapping round the list.
 */
#include "listensuche.h"

#include <algorithm>

QString grobeForm(const QString &text)
{
    // Decomposed, an accent is a mark of its own that can be left out;
    // ß has no decomposition and stays.
    const QString zerlegt = text.normalized(QString::NormalizationForm_D);
    QString ohne;
    ohne.reserve(zerlegt.size());
    for (const QChar c : zerlegt) {
        if (c.category() != QChar::Mark_NonSpacing)
            ohne.append(c);
    }
    return ohne.toCaseFolded();
}

QVector<int> Listensuche::treffer(const QVector<Datensatz> &records, const QString &text, bool grob)
{
    if (text.isEmpty())
        return {};
    // The lines are rebuilt only when none are built, the mode changes or the record count
    // differs, so a same-size edit needs verwerfen first.
    if (!m_gebaut || m_grob != grob || m_zeilen.size() != records.size()) {
        m_zeilen.clear();
        m_zeilen.reserve(records.size());
        for (const Datensatz &record : records)
            m_zeilen.append(grob ? grobeForm(anzeigeZeile(record)) : anzeigeZeile(record));
        m_gebaut = true;
        m_grob = grob;
    }
    const QString gesucht = grob ? grobeForm(text) : text;
    QVector<int> rows;
    for (int i = 0; i < m_zeilen.size(); ++i) {
        if (m_zeilen.at(i).contains(gesucht))
            rows.append(i);
    }
    return rows;
}

int naechsterTreffer(const QVector<int> &treffer, int von, bool vorwaerts, bool mitVon)
{
    if (treffer.isEmpty())
        return -1;
    if (vorwaerts) {
        const auto it = mitVon ? std::lower_bound(treffer.begin(), treffer.end(), von)
                               : std::upper_bound(treffer.begin(), treffer.end(), von);
        return it == treffer.end() ? treffer.constFirst() : *it;
    }
    // With hits {2,5,9} and von 5 this gives 2; with von 1 it wraps to 9.
    const auto it = std::lower_bound(treffer.begin(), treffer.end(), von);
    return it == treffer.begin() ? treffer.constLast() : *(it - 1);
}
