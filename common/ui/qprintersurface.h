#pragma once

#include "printer.h"

#include <QFontMetricsF>
#include <QPainter>

#include <memory>
#include <optional>

class QPrinter;

// Prints onto a QPrinter, a real printer or a PDF file. The printable area is
// addressed as 210 by 297 millimetres.
class QPrinterSurface : public PageSurface
{
public:
    explicit QPrinterSurface(std::unique_ptr<QPrinter> printer);
    // Paints on a printer someone else owns, such as the print preview's.
    explicit QPrinterSurface(QPrinter &printer);
    ~QPrinterSurface() override;

    // A surface that writes a PDF file.
    static std::unique_ptr<QPrinterSurface> forPdf(const QString &path);

    double textWidth(const QString &text, const Font &font) override;
    double lineHeight(const Font &font) override;
    void drawText(double x, double y, const QString &text, const Font &font) override;
    bool newPage() override;
    bool finish() override;
    bool isValid() const override { return m_valid; }
    void abort() override;

private:
    bool ensureStarted();
    QFont qfont(const Font &font) const;
    // The metrics of the last font asked for; a list asks thousands of times.
    const QFontMetricsF &metrics(const Font &font);
    double unitsX() const;
    double unitsY() const;

    std::unique_ptr<QPrinter> m_eigener;
    QPrinter *m_printer;
    QPainter m_painter;
    bool m_started = false;
    bool m_valid = true;
    PageSurface::Font m_metrikFont;
    std::optional<QFont> m_metrikQFont;
    std::optional<QFontMetricsF> m_metrik;
};
