/*
 * Implements the page surface over a QPrinter, either owned or borrowed. Painting begins at the
 * first draw, page break or finish, and any failure clears m_valid for good. Positions and sizes
 * arrive in page units across the printable area and are scaled by device pixels per unit; text
 * metrics are cached for the last font asked for.
 */
#include "qprintersurface.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>

QPrinterSurface::QPrinterSurface(std::unique_ptr<QPrinter> printer)
    : m_eigener(std::move(printer)), m_printer(m_eigener.get())
{}

QPrinterSurface::QPrinterSurface(QPrinter &printer) : m_printer(&printer)
{}

QPrinterSurface::~QPrinterSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

std::unique_ptr<QPrinterSurface> QPrinterSurface::forPdf(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return std::make_unique<QPrinterSurface>(std::move(printer));
}

bool QPrinterSurface::ensureStarted()
{
    if (!m_started) {
        m_started = true;
        // begin is tried only once; after a failed begin every later call returns false at once.
        if (!m_painter.begin(m_printer))
            m_valid = false;
    }
    return m_valid;
}

// Device pixels per unit across and down.
double QPrinterSurface::unitsX() const
{
    // A printable width of 9600 device pixels over 210 units gives about 45.7 pixels per unit.
    return m_printer->pageRect(QPrinter::DevicePixel).width() / Drucker::kSeitenbreite;
}

double QPrinterSurface::unitsY() const
{
    return m_printer->pageRect(QPrinter::DevicePixel).height() / Drucker::kSeitenhoehe;
}

QFont QPrinterSurface::qfont(const Font &font) const
{
    QFont f(font.family);
    f.setPointSizeF(font.pointSize);
    return f;
}

const QFontMetricsF &QPrinterSurface::metrics(const Font &font)
{
    // The cache holds one font only, so alternating between two fonts rebuilds the metrics on each
    // switch.
    if (!m_metrik || font.family != m_metrikFont.family || font.pointSize != m_metrikFont.pointSize) {
        m_metrikFont = font;
        m_metrikQFont = qfont(font);
        // Metrics built on the printer as paint device are at the printer's resolution, matching
        // what the painter draws.
        m_metrik.emplace(*m_metrikQFont, m_printer);
    }
    return *m_metrik;
}

double QPrinterSurface::textWidth(const QString &text, const Font &font)
{
    return metrics(font).horizontalAdvance(text) / unitsX();
}

double QPrinterSurface::lineHeight(const Font &font)
{
    return metrics(font).lineSpacing() / unitsY();
}

void QPrinterSurface::drawText(double x, double y, const QString &text, const Font &font)
{
    if (!ensureStarted())
        return;
    // metrics() is called first so that m_metrikQFont holds this font. The ascent is added because
    // y is the top of the line, while QPainter::drawText takes the baseline.
    const double ascent = metrics(font).ascent();
    if (m_painter.font() != *m_metrikQFont)
        m_painter.setFont(*m_metrikQFont);
    m_painter.drawText(QPointF(x * unitsX(), y * unitsY() + ascent), text);
}

bool QPrinterSurface::newPage()
{
    if (!ensureStarted())
        return false;
    if (!m_printer->newPage())
        m_valid = false;
    return m_valid;
}

bool QPrinterSurface::finish()
{
    // An empty document still yields a page, as a printer would.
    if (!ensureStarted())
        return false;
    if (!m_painter.end())
        m_valid = false;
    return m_valid;
}

void QPrinterSurface::abort()
{
    m_valid = false;
    // A printer that can drop its job does; the PDF engine cannot, so the
    // file it began is ended and removed, never left looking like a printout.
    m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
    const QString datei = m_printer->outputFileName();
    // A file is removed only once painting began and an output file name is set; a real printer
    // has no file name.
    if (m_started && !datei.isEmpty())
        QFile::remove(datei);
}
