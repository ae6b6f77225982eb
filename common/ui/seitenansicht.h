#pragma once

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <QRectF>

class Seitenaufnahme;

// The pages of a printout one below the other, each painted only when it
// comes into view and kept in a small cache. Page Up/Down, Home and End move
// by whole pages.
class Seitenansicht : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr double kMinZoom = 0.1;
    static constexpr double kMaxZoom = 5.0;

    // druckbereich: where the printable area lies on the sheet, in mm.
    Seitenansicht(const QRectF &druckbereich, QWidget *parent = nullptr);

    void setAufnahme(const Seitenaufnahme *aufnahme);
    int seitenAnzahl() const;
    // The page at the top third of the view, counted from 0.
    int seite() const;
    void zuSeite(int seite);

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void vergroessern();
    void verkleinern();
    // The whole page in view; stays so as the window is resized.
    void einpassen();
    bool eingepasst() const { return m_eingepasst; }

    // Pages painted so far: shows that only what is seen gets painted.
    int gemalt() const { return m_gemalt; }

signals:
    void seiteGeaendert(int seite);
    void zoomGeaendert(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double pixelProMm() const;
    QSize seitenGroesse() const;
    int schritt() const;
    void bereicheSetzen();
    const QImage &bild(int seite);
    void zoomSetzen(double zoom, bool eingepasst);
    double passenderZoom() const;

    const Seitenaufnahme *m_aufnahme = nullptr;
    QRectF m_druckbereich;
    double m_zoom = 1;
    bool m_eingepasst = true;
    int m_seite = -1;
    int m_gemalt = 0;
    QCache<int, QImage> m_bilder;
};
