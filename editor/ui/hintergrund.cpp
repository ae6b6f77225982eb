#include "hintergrund.h"

#include <QPainter>
#include <QSvgRenderer>

Hintergrund::Hintergrund(QWidget *parent)
    : QWidget(parent), m_bild(new QSvgRenderer(QStringLiteral(":/editor/hintergrund.svg"), this))
{
    setFixedSize(kBreite, kHoehe);
}

void Hintergrund::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture is 794 by 570 pixels, a little more than the client area.
    m_bild->render(&painter, QRectF(0, 0, 794, 570));
}
