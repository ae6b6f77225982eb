#pragma once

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

// Positions are given in twips, 15 to the pixel.
inline QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}
