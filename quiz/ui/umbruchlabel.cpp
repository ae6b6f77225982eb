/*
 * Lays out and paints UmbruchLabel's text with QTextLayout instead of QLabel's own drawing. The
 * text is first broken at word boundaries, or anywhere inside a word too wide for the line; if
 * that is taller than the contents rectangle, it is broken anywhere instead. zeilen and paintEvent
 * build the same layout, so the returned lines match what is drawn.
 */
#include "umbruchlabel.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Lays the text out in lines of the width; returns the height it takes.
qreal auslegen(QTextLayout &layout, qreal breite, QTextOption::WrapMode umbruch)
{
    QTextOption option;
    option.setWrapMode(umbruch);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    // Each line takes the full width and sits right below the previous one; the sum of the line
    // heights is returned.
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, y));
        y += zeile.height();
    }
    layout.endLayout();
    return y;
}

// The layout of the label's text in its contents rectangle.
void auslegen(QTextLayout &layout, const QLabel &label)
{
    layout.setText(label.text());
    layout.setFont(label.font());
    const QRectF platz = label.contentsRect();
    // Example: three lines of 20 px in a 50 px high rectangle make 60 > 50, so the text is laid
    // out again with WrapAnywhere, which fills every line.
    if (auslegen(layout, platz.width(), QTextOption::WrapAtWordBoundaryOrAnywhere) > platz.height())
        auslegen(layout, platz.width(), QTextOption::WrapAnywhere);
}

} // namespace

UmbruchLabel::UmbruchLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QStringList UmbruchLabel::zeilen() const
{
    QTextLayout layout;
    auslegen(layout, *this);
    QStringList result;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine zeile = layout.lineAt(i);
        result << text().mid(zeile.textStart(), zeile.textLength());
    }
    return result;
}

void UmbruchLabel::paintEvent(QPaintEvent *)
{
    QTextLayout layout;
    auslegen(layout, *this);
    const QRectF platz = contentsRect();
    QPointF oben = platz.topLeft();
    if (alignment() & Qt::AlignVCenter)
        oben.ry() += std::max<qreal>(0, (platz.height() - layout.boundingRect().height()) / 2);
    QPainter painter(this);
    // The pen comes from the Active or Disabled colour group, so a disabled label draws like a
    // disabled QLabel.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, oben);
}
