#pragma once

#include "messflaeche.h"

#include <QList>

// The printout taken down once, measured as the real surface measures, so a
// preview can paint any single page later without running the layout again.
class Seitenaufnahme : public Messflaeche
{
public:
    struct Text
    {
        double x;
        double y;
        QString text;
        Font font;
    };

    explicit Seitenaufnahme(PageSurface &messen);

    void drawText(double x, double y, const QString &text, const Font &font) override;
    bool newPage() override;

    int anzahl() const { return int(m_seiten.size()); }
    const QList<Text> &seite(int index) const { return m_seiten.at(index); }
    // Paints one page onto the surface, at the places the layout chose.
    void malen(int index, PageSurface &ziel) const;

private:
    QList<QList<Text>> m_seiten;
};
