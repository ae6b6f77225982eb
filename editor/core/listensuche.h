#pragma once

#include "datensatz.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Finding records in the list by their display line. The lines, folded
// when case and accents are ignored, are kept until the list changes, so
// each typed character costs one pass of plain substring tests.
class Listensuche
{
public:
    // The list changed; the next search builds the lines anew.
    void verwerfen()
    {
        m_zeilen.clear();
        m_gebaut = false;
    }

    // The rows whose display line contains text, in list order; none for
    // an empty text. grob: case and accents ignored.
    QVector<int> treffer(const QVector<Datensatz> &records, const QString &text, bool grob);

private:
    QStringList m_zeilen;
    bool m_gebaut = false;
    bool m_grob = false;
};

// The text without accents (é to e, ü to u) in case-folded form.
QString grobeForm(const QString &text);

// The hit to go to from row von: vorwaerts the first at or after it
// (mitVon) or after it, else the last before it; round the end of the
// list. -1 when there is none.
int naechsterTreffer(const QVector<int> &treffer, int von, bool vorwaerts, bool mitVon);
