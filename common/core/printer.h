#pragma once

#include "pagesurface.h"
#include "result.h"

#include <QString>

#include <functional>

class Fortschritt;
class ProgressService;
class QWidget;

// The printer object the layouts are written against: a current position,
// a font, text output with or without line end, new page and end of document.
class Drucker
{
public:
    static constexpr double kSeitenbreite = 210;
    static constexpr double kSeitenhoehe = 297;

    explicit Drucker(PageSurface &surface);

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    void setFontName(const QString &name) { m_font.family = name; }
    void setFontSize(double points) { m_font.pointSize = points; }
    const PageSurface::Font &font() const { return m_font; }

    // Prints text at the current position; the position moves right by its
    // width. A CR in the text, and the line end when asked for, move to the
    // start of the next line (x = 0, y plus one line height); a LF moves
    // nothing and prints nothing.
    void print(const QString &text, bool lineEnd);
    void newPage();
    bool endDoc();

    double lineHeight() const;
    // Width of the text in the current font.
    double textWidth(const QString &text) const;
    bool isValid() const { return !m_abgebrochen && m_surface.isValid(); }

    // Each new page is a step of the progress, "Seite 2 von 9"; a cancel
    // there aborts the surface, so the layout's next validity test stops it.
    void setFortschritt(Fortschritt *fortschritt);
    bool abgebrochen() const { return m_abgebrochen; }

private:
    void drawRun(const QString &run);
    void lineFeed();

    PageSurface &m_surface;
    PageSurface::Font m_font{QStringLiteral("Arial"), 10};
    double m_x = 0;
    double m_y = 0;
    Fortschritt *m_fortschritt = nullptr;
    int m_seite = 1;
    bool m_abgebrochen = false;
};

// "Seite 212 von 577"
QString seitenText(int seite, int seiten);

// A layout that prints the whole document onto the printer, without ending it.
using Drucklayout = std::function<void(Drucker &)>;

// The pages the layout fills on this surface, found without drawing.
int seitenZaehlen(PageSurface &surface, const Drucklayout &layout);

// Prints the layout and ends the document. With a progress service the pages
// are counted first, each page is a step and a cancel aborts the surface
// (the result is then cancelled). owner: the window the progress belongs to.
Result drucken(PageSurface &surface, const Drucklayout &layout, ProgressService *progress, QWidget *owner,
               const QString &titel = QStringLiteral("Drucken"));
