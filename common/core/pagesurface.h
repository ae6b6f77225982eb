#pragma once

#include <QString>

// A page to print on, addressed in millimetres of an A4 sheet: 210 across,
// 297 down, origin at the top left of the printable area.
class PageSurface
{
public:
    struct Font
    {
        QString family;
        double pointSize = 10;
    };

    virtual ~PageSurface() = default;
    virtual double textWidth(const QString &text, const Font &font) = 0;
    virtual double lineHeight(const Font &font) = 0;
    // Draws text with its top left corner at (x, y).
    virtual void drawText(double x, double y, const QString &text, const Font &font) = 0;
    virtual bool newPage() = 0;
    // Ends the document and sends it off; false when that failed.
    virtual bool finish() = 0;
    // False once any step failed.
    virtual bool isValid() const = 0;
    // Drops the document: a printer job is aborted where the printer can, a
    // file begun is removed. The surface is invalid afterwards.
    virtual void abort() = 0;
};
