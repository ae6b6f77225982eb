/*
 * Drucker keeps a position and font over a PageSurface and turns print calls into drawn runs and
 * line feeds. With a progress service, drucken first runs the layout on a Messflaeche to count
 * pages. It then runs the layout again on the real surface, reporting each page as a step. Unless
 * cancelled, it ends the document.
 */
#include "printer.h"

#include "fortschritt.h"
#include "messflaeche.h"

Drucker::Drucker(PageSurface &surface) : m_surface(surface)
{}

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
    // x moves by the run's width, so the next print continues on the same line.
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
    // "ab\r\ncd" draws "ab", feeds a line, drops the LF, then draws "cd".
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
    // setFortschritt reports page 1 and each new page reports its own number. After a cancel no
    // further steps are sent and the surface is aborted only once.
    if (m_fortschritt && !m_abgebrochen
        && !m_fortschritt->schritt(m_seite, seitenText(m_seite, m_fortschritt->gesamt()))) {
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

int seitenZaehlen(PageSurface &surface, const Drucklayout &layout)
{
    Messflaeche zaehler(surface);
    Drucker drucker(zaehler);
    layout(drucker);
    return zaehler.seiten();
}

Result drucken(PageSurface &surface, const Drucklayout &layout, ProgressService *progress, QWidget *owner,
               const QString &titel)
{
    // Without progress the pages are not counted, and the layout runs only once.
    const int seiten = progress ? seitenZaehlen(surface, layout) : 0;
    Fortschritt fortschritt(progress, owner, titel, seiten);
    Drucker drucker(surface);
    if (progress)
        drucker.setFortschritt(&fortschritt);
    // A cancel at the first report skips the layout entirely.
    if (!drucker.abgebrochen())
        layout(drucker);
    if (drucker.abgebrochen())
        return Result::cancelled();
    return drucker.endDoc() ? Result::success()
                            : Result::failure(QStringLiteral("der Drucker hat eine Seite abgelehnt"));
}

bool Drucker::endDoc()
{
    // Both must hold: a successful finish still fails when an earlier step left the surface
    // invalid.
    return m_surface.finish() && m_surface.isValid();
}
