/*
 * Records each text drawn while Messflaeche measures, keeping one list per page, so malen can
 * later replay any single page onto another surface.
 */
#include "seitenaufnahme.h"

// Starts with one empty page, so drawText always has a last page to append to.
Seitenaufnahme::Seitenaufnahme(PageSurface &messen) : Messflaeche(messen), m_seiten(1)
{}

void Seitenaufnahme::drawText(double x, double y, const QString &text, const Font &font)
{
    m_seiten.last().append(Text{x, y, text, font});
}

bool Seitenaufnahme::newPage()
{
    Messflaeche::newPage();
    m_seiten.emplaceBack();
    return true;
}

void Seitenaufnahme::malen(int index, PageSurface &ziel) const
{
    for (const Text &t : seite(index))
        ziel.drawText(t.x, t.y, t.text, t.font);
}
