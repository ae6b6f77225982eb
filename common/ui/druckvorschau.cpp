/*
 * Builds the print preview dialog: a row of buttons and an optional variant choice above a
 * Seitenansicht that shows pages recorded into a Seitenaufnahme. The constructor sets up an A4
 * printer used for measuring and a QPrinterSurface over it. aufnehmen runs the painter callback
 * once onto a fresh recording made over that surface, hands the recording to the view and keeps
 * it; it runs at construction and again whenever the variant changes. anzeigen refreshes the page
 * label whenever the view reports a page change, and the event filter passes page keys from the
 * variant choice on to the view.
 */
#include "druckvorschau.h"

#include "beschaeftigt.h"
#include "dateilog.h"
#include "printer.h"
#include "qprintersurface.h"
#include "seitenansicht.h"
#include "seitenaufnahme.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

namespace {

// High resolution, A4 and portrait are the same settings forPdf uses, so text measured here gets
// the same metrics as a PDF printout.
std::unique_ptr<QPrinter> a4Drucker()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

// Auto-default is off, so in this dialog a focused button never becomes the default that Enter
// presses. name is the accessible name, given without the & mnemonic marker that the text carries.
QPushButton *knopf(const QString &text, const QString &name, QWidget *parent)
{
    auto *k = new QPushButton(text, parent);
    k->setAccessibleName(name);
    k->setAutoDefault(false);
    return k;
}

} // namespace

// m_messen is built on *m_messdrucker, which is only valid because m_messdrucker is declared
// before m_messen; the surface borrows the printer and does not own it.
Druckvorschau::Druckvorschau(Maler maler, const QStringList &varianten, Druckbefehl drucken, QWidget *parent)
    : QDialog(parent), m_maler(std::move(maler)), m_druckbefehl(std::move(drucken)), m_messdrucker(a4Drucker()),
      m_messen(std::make_unique<QPrinterSurface>(*m_messdrucker))
{
    setObjectName(QStringLiteral("Druckvorschau"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    setAccessibleName(QStringLiteral("Druckvorschau"));

    // Where the printable area, which the layouts address as a whole A4
    // sheet, lies on the paper.
    const QPageLayout seite = m_messdrucker->pageLayout();
    const QRectF papier = seite.fullRect(QPageLayout::Millimeter);
    QRectF bereich = seite.paintRect(QPageLayout::Millimeter);
    // Shifting by the paper's corner makes the area relative to the sheet; with 5 mm margins all
    // round it would be the rectangle (5, 5, 200, 287).
    bereich.translate(-papier.topLeft());
    m_seiten = new Seitenansicht(bereich, this);
    m_seiten->setObjectName(QStringLiteral("seiten"));
    m_seiten->setAccessibleName(QStringLiteral("Seiten"));

    auto *leiste = new QHBoxLayout;
    m_drucken = knopf(QStringLiteral("Dr&ucken …"), QStringLiteral("Drucken"), this);
    // Without a print command the button stays hidden, and the click handler checks the command
    // again.
    m_drucken->setVisible(bool(m_druckbefehl));
    auto *kleiner = knopf(QStringLiteral("Ver&kleinern"), QStringLiteral("Verkleinern"), this);
    auto *groesser = knopf(QStringLiteral("&Vergrößern"), QStringLiteral("Vergrößern"), this);
    auto *ganz = knopf(QStringLiteral("&Ganze Seite"), QStringLiteral("Ganze Seite"), this);
    kleiner->setToolTip(QStringLiteral("Strg+-"));
    groesser->setToolTip(QStringLiteral("Strg++"));
    leiste->addWidget(m_drucken);
    leiste->addWidget(kleiner);
    leiste->addWidget(groesser);
    leiste->addWidget(ganz);
    // With one variant or none, m_druckart stays null and every variant index handed on is 0.
    if (varianten.size() > 1) {
        auto *beschriftung = new QLabel(QStringLiteral("&Druckart:"), this);
        m_druckart = new QComboBox(this);
        m_druckart->setObjectName(QStringLiteral("druckart"));
        m_druckart->setAccessibleName(QStringLiteral("Druckart"));
        m_druckart->addItems(varianten);
        beschriftung->setBuddy(m_druckart);
        leiste->addSpacing(12);
        leiste->addWidget(beschriftung);
        leiste->addWidget(m_druckart);
        // Each change of variant lays out the whole document again.
        connect(m_druckart, &QComboBox::currentIndexChanged, this, &Druckvorschau::aufnehmen);
        // The choice keeps the focus after it was made by keys; Page Up/Down,
        // Home and End would choose again instead of turning the pages.
        m_druckart->installEventFilter(this);
    }
    leiste->addStretch();
    m_anzeige = new QLabel(this);
    m_anzeige->setObjectName(QStringLiteral("seitenAnzeige"));
    leiste->addWidget(m_anzeige);
    auto *schliessen = knopf(QStringLiteral("Schließen"), QStringLiteral("Schließen"), this);
    leiste->addWidget(schliessen);

    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(m_seiten, 1);

    // Ctrl++ also as Ctrl+= where plus needs Shift.
    auto *vergroessern = new QAction(this);
    vergroessern->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    auto *verkleinern = new QAction(this);
    verkleinern->setShortcuts({QKeySequence::ZoomOut});
    addAction(vergroessern);
    addAction(verkleinern);
    connect(vergroessern, &QAction::triggered, m_seiten, &Seitenansicht::vergroessern);
    connect(verkleinern, &QAction::triggered, m_seiten, &Seitenansicht::verkleinern);
    connect(groesser, &QPushButton::clicked, m_seiten, &Seitenansicht::vergroessern);
    connect(kleiner, &QPushButton::clicked, m_seiten, &Seitenansicht::verkleinern);
    connect(ganz, &QPushButton::clicked, m_seiten, &Seitenansicht::einpassen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    // The variant index is read at the moment of the click, not when the dialog was built.
    connect(m_drucken, &QPushButton::clicked, this, [this] {
        if (m_druckbefehl)
            m_druckbefehl(m_druckart ? m_druckart->currentIndex() : 0, this);
    });
    connect(m_seiten, &Seitenansicht::seiteGeaendert, this, &Druckvorschau::anzeigen);

    // The first layout runs here so the dialog opens with its pages and the label filled in; it
    // needs m_seiten, m_anzeige and the connections above to exist already.
    aufnehmen();
    // The pages take the focus, so the keys turn them at once.
    m_seiten->setFocus();

    // The default size shrinks to 90% of the available screen in each direction; on a 1366 by 728
    // area the bound is 1229 by 655, giving 760 by 655.
    QSize groesse(760, 900);
    if (const QScreen *schirm = parent ? parent->screen() : QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 0.9);
    resize(groesse);
}

Druckvorschau::~Druckvorschau() = default;

// Zero until a first recording exists.
int Druckvorschau::seitenAnzahl() const
{
    return m_aufnahme ? m_aufnahme->anzahl() : 0;
}

// One pass of the layout, measured as the printer measures, finds every
// page's content; painting waits until a page is seen.
void Druckvorschau::aufnehmen()
{
    const Beschaeftigt beschaeftigt;
    auto aufnahme = std::make_unique<Seitenaufnahme>(*m_messen);
    // A failed layout is only logged; whatever was recorded up to the failure is still shown.
    if (!m_maler(*aufnahme, m_druckart ? m_druckart->currentIndex() : 0))
        qCWarning(lcDruck, "Laying out the preview failed");
    // The view gets the new recording before the assignment below destroys the old one, so the
    // view never holds a freed recording.
    m_seiten->setAufnahme(aufnahme.get());
    m_aufnahme = std::move(aufnahme);
    anzeigen();
}

bool Druckvorschau::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_druckart && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Only unmodified keys are passed on; with Shift or Ctrl the combo box handles them
            // itself. The copy is sent synchronously to the page view, and returning true keeps
            // the combo box from changing the variant.
            if (key->modifiers() == Qt::NoModifier) {
                QKeyEvent weiter(QEvent::KeyPress, key->key(), Qt::NoModifier);
                QCoreApplication::sendEvent(m_seiten, &weiter);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Druckvorschau::anzeigen()
{
    // seite() counts from zero, so the first of three pages gives seitenText(1, 3).
    m_anzeige->setText(seitenText(m_seiten->seite() + 1, seitenAnzahl()));
}
