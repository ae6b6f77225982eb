#pragma once

#include "pagesurface.h"

#include <QChar>
#include <QHash>

// Measures with a real surface and draws nothing; counts the pages. The
// layouts measure one character at a time, so those widths are kept per
// font: a pass then costs a fraction of the printout.
class Messflaeche : public PageSurface
{
public:
    explicit Messflaeche(PageSurface &messen) : m_messen(messen) {}

    double textWidth(const QString &text, const Font &font) override;
    double lineHeight(const Font &font) override { return m_messen.lineHeight(font); }
    void drawText(double, double, const QString &, const Font &) override {}
    bool newPage() override;
    bool finish() override { return true; }
    bool isValid() const override { return true; }
    void abort() override {}

    int seiten() const { return m_seiten; }

private:
    PageSurface &m_messen;
    Font m_font;
    QHash<QChar, double> m_breiten;
    int m_seiten = 1;
};
