/*
 * Measures for page counting, caching single-character widths per font and counting pages instead
 * of drawing.
 */
#include "messflaeche.h"

double Messflaeche::textWidth(const QString &text, const Font &font)
{
    if (text.size() != 1)
        return m_messen.textWidth(text, font);
    // A different family or size empties the cache, because every cached width belongs to one
    // font.
    if (font.family != m_font.family || font.pointSize != m_font.pointSize) {
        m_font = font;
        m_breiten.clear();
    }
    auto it = m_breiten.constFind(text.at(0));
    if (it == m_breiten.cend())
        it = m_breiten.insert(text.at(0), m_messen.textWidth(text, font));
    return *it;
}

bool Messflaeche::newPage()
{
    ++m_seiten;
    return true;
}
