#include "druckvorschau.h"

#include "dateilog.h"
#include "qprintersurface.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace {

std::unique_ptr<QPrinter> a4Drucker()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

} // namespace

Druckvorschau::Druckvorschau(Maler maler, const QStringList &varianten, QWidget *parent)
    : Druckvorschau(a4Drucker(), std::move(maler), varianten, parent)
{
}

Druckvorschau::Druckvorschau(std::unique_ptr<QPrinter> printer, Maler maler, const QStringList &varianten,
                             QWidget *parent)
    : QPrintPreviewDialog(printer.get(), parent)
    , m_printer(std::move(printer))
    , m_maler(std::move(maler))
{
    setObjectName(QStringLiteral("Druckvorschau"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    setAccessibleName(QStringLiteral("Druckvorschau"));
    m_vorschau = findChild<QPrintPreviewWidget *>();
    if (m_vorschau) {
        m_vorschau->setAccessibleName(QStringLiteral("Seiten"));
        // The pages take the focus, so the keys scroll them at once and the
        // toolbar's mnemonic is in reach.
        if (auto *seiten = m_vorschau->findChild<QGraphicsView *>()) {
            seiten->setAccessibleName(QStringLiteral("Seiten"));
            seiten->setFocus();
        }
    }
    // The choice gets a row of its own above the toolbar: at the toolbar's
    // end a narrow window would fold it away.
    auto *spalte = qobject_cast<QBoxLayout *>(layout());
    if (varianten.size() > 1 && spalte) {
        auto *zeile = new QWidget(this);
        auto *reihe = new QHBoxLayout(zeile);
        reihe->setContentsMargins(6, 0, 6, 0);
        auto *beschriftung = new QLabel(QStringLiteral("&Druckart:"), zeile);
        m_druckart = new QComboBox(zeile);
        m_druckart->setObjectName(QStringLiteral("druckart"));
        m_druckart->setAccessibleName(QStringLiteral("Druckart"));
        m_druckart->addItems(varianten);
        beschriftung->setBuddy(m_druckart);
        reihe->addWidget(beschriftung);
        reihe->addWidget(m_druckart);
        reihe->addStretch();
        spalte->insertWidget(0, zeile);
        connect(m_druckart, &QComboBox::currentIndexChanged, this, [this] {
            if (m_vorschau)
                m_vorschau->updatePreview();
        });
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this, &Druckvorschau::malen);

    // Wide enough for the whole toolbar and tall enough for a page; never
    // larger than the screen.
    const QToolBar *leiste = findChild<QToolBar *>();
    QSize groesse(leiste ? leiste->sizeHint().width() + 40 : 800, 800);
    if (const QScreen *schirm = parent ? parent->screen() : QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 0.9);
    resize(groesse);
}

Druckvorschau::~Druckvorschau() = default;

int Druckvorschau::seitenAnzahl() const
{
    return m_vorschau ? m_vorschau->pageCount() : 0;
}

// Each request paints the whole document: the preview's pages, or the
// printout when the preview's print button is used.
void Druckvorschau::malen(QPrinter *printer)
{
    QPrinterSurface surface(*printer);
    if (!m_maler(surface, m_druckart ? m_druckart->currentIndex() : 0))
        qCWarning(lcDruck, "Painting the preview failed: the printer refused a page");
}
