#include "printer.h"

Drucker::Drucker(PageSurface &surface)
    : m_surface(surface)
{
}

double Drucker::lineHeight() const
{
    return m_surface.lineHeight(m_font);
}

double Drucker::textWidth(const QString &text) const
{
    return m_surface.textWidth(text, m_font);
}

void Drucker::drawRun(const QString &run)
{
    if (run.isEmpty())
        return;
    m_surface.drawText(m_x, m_y, run, m_font);
    m_x += m_surface.textWidth(run, m_font);
}

void Drucker::lineFeed()
{
    m_x = 0;
    m_y += lineHeight();
}

void Drucker::print(const QString &text, bool lineEnd)
{
    QString run;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\r')) {
            drawRun(run);
            run.clear();
            lineFeed();
        } else if (ch != QLatin1Char('\n')) {
            run += ch;
        }
    }
    drawRun(run);
    if (lineEnd)
        lineFeed();
}

void Drucker::newPage()
{
    m_surface.newPage();
    m_x = 0;
    m_y = 0;
}

bool Drucker::endDoc()
{
    return m_surface.finish() && m_surface.isValid();
}
