#include "printer.h"

#include "fortschritt.h"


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
    ++m_seite;
    if (m_fortschritt && !m_abgebrochen && !m_fortschritt->schritt(m_seite, seitenText(m_seite, m_fortschritt->gesamt()))) {
        m_abgebrochen = true;
        m_surface.abort();
    }
}

void Drucker::setFortschritt(Fortschritt *fortschritt)
{
    m_fortschritt = fortschritt;
    if (m_fortschritt && !m_fortschritt->schritt(m_seite, seitenText(m_seite, m_fortschritt->gesamt()))) {
        m_abgebrochen = true;
        m_surface.abort();
    }
}

QString seitenText(int seite, int seiten)
{
    return QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten);
}

Messflaeche::Messflaeche(PageSurface &messen)
    : m_messen(messen)
{
}

// The layouts measure one character at a time, so those widths are kept per
// font: a pass then costs a fraction of the printout.
double Messflaeche::textWidth(const QString &text, const Font &font)
{
    if (text.size() != 1)
        return m_messen.textWidth(text, font);
    if (font.family != m_font.family || font.pointSize != m_font.pointSize) {
        m_font = font;
        m_breiten.clear();
    }
    auto it = m_breiten.constFind(text.at(0));
    if (it == m_breiten.cend())
        it = m_breiten.insert(text.at(0), m_messen.textWidth(text, font));
    return *it;
}

double Messflaeche::lineHeight(const Font &font)
{
    return m_messen.lineHeight(font);
}

bool Messflaeche::newPage()
{
    ++m_seiten;
    return true;
}

int seitenZaehlen(PageSurface &surface, const Drucklayout &layout)
{
    Messflaeche zaehler(surface);
    Drucker drucker(zaehler);
    layout(drucker);
    return zaehler.seiten();
}

Result drucken(PageSurface &surface, const Drucklayout &layout, ProgressService *progress, const QString &titel)
{
    const int seiten = progress ? seitenZaehlen(surface, layout) : 0;
    Fortschritt fortschritt(progress, titel, seiten);
    Drucker drucker(surface);
    if (progress)
        drucker.setFortschritt(&fortschritt);
    if (!drucker.abgebrochen())
        layout(drucker);
    if (drucker.abgebrochen())
        return Result::cancelled();
    return drucker.endDoc() ? Result::success() : Result::failure(QStringLiteral("der Drucker hat eine Seite abgelehnt"));
}

bool Drucker::endDoc()
{
    return m_surface.finish() && m_surface.isValid();
}
