/*
 * Shows a recorded printout as A4 pages stacked top to bottom in a scroll area, where page k
 * starts at kAbstand + k * schritt() in scroll coordinates. paintEvent asks bild() for each page
 * that meets the viewport. bild() renders that page once through Bildflaeche into an image at the
 * current zoom and caches it; setAufnahme and every zoom change empty the cache. bereicheSetzen
 * must run again whenever the page count, zoom or viewport size changes. Scrolling reports the
 * page a third of the way down the view through seiteGeaendert.
 */
#include "seitenansicht.h"

#include "printer.h"
#include "seitenaufnahme.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAbstand = 12;
constexpr double kA4Breite = 210;
constexpr double kA4Hoehe = 297;

// One recorded page onto an image whose resolution is the zoom's, so fonts
// in points come out at their size on paper.
class Bildflaeche : public PageSurface
{
public:
    // bereichPx is the printable area on the image in pixels; drawText scales page coordinates,
    // which run up to Drucker::kSeitenbreite and kSeitenhoehe, into it.
    Bildflaeche(QImage &bild, const QRectF &bereichPx) : m_painter(&bild), m_bild(bild), m_bereich(bereichPx)
    {
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        m_painter.setPen(Qt::black);
    }

    double textWidth(const QString &, const Font &) override { return 0; }
    double lineHeight(const Font &) override { return 0; }
    void drawText(double x, double y, const QString &text, const Font &font) override
    {
        QFont f(font.family);
        f.setPointSizeF(font.pointSize);
        f.setHintingPreference(QFont::PreferNoHinting);
        if (m_painter.font() != f)
            m_painter.setFont(f);
        // The recorded y is the text's top; adding the ascent, measured at the image's own
        // resolution, gives the baseline that QPainter::drawText expects.
        const double ascent = QFontMetricsF(f, &m_bild).ascent();
        m_painter.drawText(QPointF(m_bereich.left() + x * m_bereich.width() / Drucker::kSeitenbreite,
                                   m_bereich.top() + y * m_bereich.height() / Drucker::kSeitenhoehe + ascent),
                           text);
    }
    bool newPage() override { return true; }
    bool finish() override { return true; }
    bool isValid() const override { return true; }
    void abort() override {}

private:
    QPainter m_painter;
    QImage &m_bild;
    QRectF m_bereich;
};

} // namespace

Seitenansicht::Seitenansicht(const QRectF &druckbereich, QWidget *parent)
    : QAbstractScrollArea(parent), m_druckbereich(druckbereich), m_bilder(16)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setAccessibleName(QStringLiteral("Seiten blättern"));
    horizontalScrollBar()->setAccessibleName(QStringLiteral("Seite seitlich verschieben"));
}

void Seitenansicht::setAufnahme(const Seitenaufnahme *aufnahme)
{
    m_aufnahme = aufnahme;
    m_bilder.clear();
    // -1 matches no page, so the scrollContentsBy call below always emits seiteGeaendert for the
    // new recording; it is called directly because setValue(0) scrolls nothing when the bar
    // already stands at 0.
    m_seite = -1;
    bereicheSetzen();
    verticalScrollBar()->setValue(0);
    scrollContentsBy(0, 0);
    viewport()->update();
}

int Seitenansicht::seitenAnzahl() const
{
    return m_aufnahme ? m_aufnahme->anzahl() : 0;
}

double Seitenansicht::pixelProMm() const
{
    return m_zoom * logicalDpiX() / 25.4;
}

QSize Seitenansicht::seitenGroesse() const
{
    const double px = pixelProMm();
    // Example: zoom 1 at 96 dpi gives 3.78 px per mm, so 794 x 1123 pixels; never below 1 x 1.
    return QSize(std::max(1, int(std::lround(kA4Breite * px))), std::max(1, int(std::lround(kA4Hoehe * px))));
}

int Seitenansicht::schritt() const
{
    return seitenGroesse().height() + kAbstand;
}

int Seitenansicht::seite() const
{
    if (seitenAnzahl() == 0)
        return 0;
    // Dividing the point a third down the view by schritt() gives the page slot it lies in; with
    // schritt 1135 and a 600-pixel view, value 1000 gives 1200 / 1135 = page 1.
    const int mitte = verticalScrollBar()->value() + viewport()->height() / 3;
    return std::clamp(mitte / schritt(), 0, seitenAnzahl() - 1);
}

void Seitenansicht::zuSeite(int seite)
{
    if (seitenAnzahl() == 0)
        return;
    // Puts the page's top kAbstand below the view's top; the scroll bar clamps the value, so the
    // last pages may stop lower.
    verticalScrollBar()->setValue(std::clamp(seite, 0, seitenAnzahl() - 1) * schritt());
}

void Seitenansicht::bereicheSetzen()
{
    const QSize seite = seitenGroesse();
    const int hoehe = seitenAnzahl() * schritt() + kAbstand;
    const int breite = seite.width() + 2 * kAbstand;
    verticalScrollBar()->setRange(0, std::max(0, hoehe - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, seite.height() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, breite - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, seite.width() / 20));
}

void Seitenansicht::zoomSetzen(double zoom, bool eingepasst)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    m_eingepasst = eingepasst;
    // m_eingepasst is stored first, so a fit request at an unchanged zoom still turns fitting on;
    // no signal is sent then.
    if (zoom == m_zoom)
        return;
    // The page in view stays in view.
    const int seite = this->seite();
    m_zoom = zoom;
    m_bilder.clear();
    bereicheSetzen();
    zuSeite(seite);
    viewport()->update();
    emit zoomGeaendert(m_zoom);
}

void Seitenansicht::setZoom(double zoom)
{
    zoomSetzen(zoom, false);
}

void Seitenansicht::vergroessern()
{
    setZoom(m_zoom * 1.25);
}

void Seitenansicht::verkleinern()
{
    setZoom(m_zoom / 1.25);
}

double Seitenansicht::passenderZoom() const
{
    const double px = logicalDpiX() / 25.4;
    // Each quotient is the zoom at which the page fills that dimension less the margins; the
    // smaller fits both, and tiny views fall below kMinZoom, which zoomSetzen clamps.
    const double breit = (viewport()->width() - 2.0 * kAbstand) / (kA4Breite * px);
    const double hoch = (viewport()->height() - 2.0 * kAbstand) / (kA4Hoehe * px);
    return std::min(breit, hoch);
}

void Seitenansicht::einpassen()
{
    zoomSetzen(passenderZoom(), true);
}

void Seitenansicht::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_eingepasst)
        zoomSetzen(passenderZoom(), true);
    bereicheSetzen();
}

void Seitenansicht::scrollContentsBy(int, int)
{
    viewport()->update();
    const int seite = this->seite();
    if (seite != m_seite) {
        m_seite = seite;
        emit seiteGeaendert(seite);
    }
}

const QImage &Seitenansicht::bild(int seite)
{
    if (QImage *fertig = m_bilder.object(seite))
        return *fertig;
    const double px = pixelProMm();
    auto *neu = new QImage(seitenGroesse(), QImage::Format_RGB32);
    // Pixels per mm times 1000 are dots per meter (3.78 gives 3780), so point sizes measured on
    // the image come out at paper size.
    neu->setDotsPerMeterX(int(std::lround(px * 1000)));
    neu->setDotsPerMeterY(int(std::lround(px * 1000)));
    neu->fill(Qt::white);
    {
        Bildflaeche flaeche(*neu,
                            QRectF(m_druckbereich.left() * px, m_druckbereich.top() * px, m_druckbereich.width() * px,
                                   m_druckbereich.height() * px));
        m_aufnahme->malen(seite, flaeche);
    }
    ++m_gemalt;
    // The cache owns the image and may evict another page, so a returned reference holds only
    // until the next insertion; paintEvent draws each image at once.
    m_bilder.insert(seite, neu);
    return *m_bilder.object(seite);
}

void Seitenansicht::paintEvent(QPaintEvent *)
{
    if (seitenAnzahl() == 0)
        return;
    QPainter painter(viewport());
    const QSize groesse = seitenGroesse();
    const int y0 = verticalScrollBar()->value();
    const int x = std::max(kAbstand, (viewport()->width() - groesse.width()) / 2) - horizontalScrollBar()->value();
    // Starts with the page whose slot holds the view's top and stops at the first page starting
    // below the view, so only visible pages get rendered.
    for (int seite = std::max(0, (y0 - kAbstand) / schritt()); seite < seitenAnzahl(); ++seite) {
        const int oben = kAbstand + seite * schritt() - y0;
        if (oben >= viewport()->height())
            break;
        painter.drawImage(QPoint(x, oben), bild(seite));
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(QRect(QPoint(x - 1, oben - 1), groesse + QSize(1, 1)));
    }
}

void Seitenansicht::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        zuSeite(seite() - 1);
        break;
    case Qt::Key_PageDown:
        zuSeite(seite() + 1);
        break;
    case Qt::Key_Home:
        zuSeite(0);
        break;
    case Qt::Key_End:
        zuSeite(seitenAnzahl() - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}
