#pragma once

#include "pagesurface.h"

#include <QChar>
#include <QHash>

// Measures with the real surface and draws nothing. The layouts measure one
// character at a time, so those widths are kept per font: the count then
// costs a fraction of the printout.
class Seitenzaehler : public PageSurface
{
public:
    explicit Seitenzaehler(PageSurface &messen) : m_messen(messen) {}

    double textWidth(const QString &text, const Font &font) override;
    double lineHeight(const Font &font) override { return m_messen.lineHeight(font); }
    void drawText(double, double, const QString &, const Font &) override {}
    bool newPage() override;
    bool finish() override { return true; }
    bool isValid() const override { return true; }
    void abort() override {}

    // The pages begun so far.
    int seiten = 1;

private:
    PageSurface &m_messen;
    Font m_font;
    QHash<QChar, double> m_breiten;
};
