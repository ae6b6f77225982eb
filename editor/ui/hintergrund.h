#pragma once

#include "twips.h"

#include <QRect>
#include <QWidget>

class QSvgRenderer;

// The client area of the editor's windows: 792 by 566 pixels with the
// background picture drawn from the top left corner.
class Hintergrund : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBreite = 792;
    static constexpr int kHoehe = 566;

    explicit Hintergrund(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_bild;
};
