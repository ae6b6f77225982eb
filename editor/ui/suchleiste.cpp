/*
 * A find bar that is built hidden and opened over the bottom strip of the record list, whose
 * height it takes away and later gives back. Hits come from Listensuche over the document's
 * records and are cached in m_treffer. Any change to the list model drops them, so the next step
 * searches again. The window-wide Esc shortcut is enabled only while the bar is shown.
 */
#include "suchleiste.h"

#include "editordokument.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>

Suchleiste::Suchleiste(Editordokument &dokument, QListView *liste, QWidget *parent)
    : QWidget(parent), m_dokument(dokument), m_liste(liste)
{
    setObjectName(QStringLiteral("Suchleiste"));
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    auto *lblSuche = new QLabel(QStringLiteral("&Suchen:"), this);
    txtSuche = new QLineEdit(this);
    txtSuche->setObjectName(QStringLiteral("txtSuche"));
    txtSuche->setAccessibleName(QStringLiteral("Suchen"));
    lblSuche->setBuddy(txtSuche);
    chkGrob = new QCheckBox(QStringLiteral("&Groß/klein, Akzente egal"), this);
    chkGrob->setObjectName(QStringLiteral("chkGrob"));
    chkGrob->setChecked(true);
    lblTreffer = new QLabel(this);
    lblTreffer->setObjectName(QStringLiteral("lblTreffer"));
    // Room for a five-digit count keeps the label, and the controls after it, from shifting as the
    // count changes.
    lblTreffer->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000 Treffer")));
    cmdZurueck = new QPushButton(QStringLiteral("▲"), this);
    cmdZurueck->setObjectName(QStringLiteral("cmdZurueck"));
    cmdZurueck->setAccessibleName(QStringLiteral("Vorheriger Treffer (Umschalt+F3)"));
    cmdWeiter = new QPushButton(QStringLiteral("▼"), this);
    cmdWeiter->setObjectName(QStringLiteral("cmdWeiter"));
    cmdWeiter->setAccessibleName(QStringLiteral("Nächster Treffer (F3)"));
    cmdSchliessen = new QPushButton(QStringLiteral("✕"), this);
    cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    cmdSchliessen->setAccessibleName(QStringLiteral("Suche schließen (Esc)"));
    for (QPushButton *knopf : {cmdZurueck, cmdWeiter, cmdSchliessen}) {
        knopf->setToolTip(knopf->accessibleName());
        // Square buttons: the width is set to the hint's height.
        knopf->setFixedWidth(knopf->sizeHint().height());
    }
    layout->addWidget(lblSuche);
    layout->addWidget(txtSuche, 1);
    layout->addWidget(cmdZurueck);
    layout->addWidget(cmdWeiter);
    layout->addWidget(lblTreffer);
    layout->addWidget(chkGrob);
    layout->addWidget(cmdSchliessen);

    connect(txtSuche, &QLineEdit::textEdited, this, &Suchleiste::suchen);
    connect(chkGrob, &QCheckBox::toggled, this, &Suchleiste::suchen);
    connect(cmdWeiter, &QPushButton::clicked, this, [this] { weiter(true); });
    connect(cmdZurueck, &QPushButton::clicked, this, [this] { weiter(false); });
    connect(cmdSchliessen, &QPushButton::clicked, this, &Suchleiste::schliessen);
    // A changed list has other lines and rows.
    const auto verwerfen = [this] {
        m_suche.verwerfen();
        m_treffer.clear();
        if (isVisible())
            lblTreffer->clear();
    };
    QAbstractItemModel *modell = m_dokument.lstFragen();
    connect(modell, &QAbstractItemModel::modelReset, this, verwerfen);
    connect(modell, &QAbstractItemModel::rowsRemoved, this, verwerfen);
    connect(modell, &QAbstractItemModel::rowsInserted, this, verwerfen);
    connect(modell, &QAbstractItemModel::dataChanged, this, verwerfen);
    // Sits on the top-level window so Esc works whatever has focus; parent must not be null.
    m_esc = new QShortcut(QKeySequence(Qt::Key_Escape), parent->window());
    m_esc->setEnabled(false);
    connect(m_esc, &QShortcut::activated, this, &Suchleiste::schliessen);
    hide();
}

void Suchleiste::oeffnen()
{
    if (!isVisible()) {
        // The list height is saved only when opening from hidden, so a second oeffnen does not
        // save the already shrunk height. Example: a list 300 high and a bar 30 high leave the
        // list at 270, with the bar at list y + 270.
        const int hoehe = sizeHint().height();
        m_listenHoehe = m_liste->height();
        m_liste->resize(m_liste->width(), m_listenHoehe - hoehe);
        setGeometry(m_liste->x(), m_liste->y() + m_listenHoehe - hoehe, m_liste->width(), hoehe);
        show();
        raise();
        m_esc->setEnabled(true);
    }
    // Selecting all lets new typing replace the old term; an existing term is searched again,
    // since the records may have changed.
    txtSuche->setFocus(Qt::ShortcutFocusReason);
    txtSuche->selectAll();
    if (!txtSuche->text().isEmpty())
        suchen();
}

void Suchleiste::schliessen()
{
    if (!isVisible())
        return;
    hide();
    m_esc->setEnabled(false);
    // Gives back the height saved in oeffnen.
    m_liste->resize(m_liste->width(), m_listenHoehe);
    m_liste->setFocus(Qt::OtherFocusReason);
}

int Suchleiste::aktuelleZeile() const
{
    return m_dokument.auswahl();
}

void Suchleiste::suchen()
{
    m_treffer = m_suche.treffer(m_dokument.tabelle().records(), txtSuche->text(), chkGrob->isChecked());
    if (txtSuche->text().isEmpty())
        lblTreffer->clear();
    else if (m_treffer.isEmpty())
        lblTreffer->setText(QStringLiteral("keine Treffer"));
    else
        lblTreffer->setText(QStringLiteral("%1 Treffer").arg(m_treffer.size()));
    // Typing keeps a record that still holds the longer text.
    gehen(naechsterTreffer(m_treffer, qMax(0, aktuelleZeile()), true, true));
}

void Suchleiste::weiter(bool vorwaerts)
{
    // When hidden, or with nothing to look for, the first press only opens the bar; oeffnen
    // searches again if text is left.
    if (!isVisible() || txtSuche->text().isEmpty()) {
        oeffnen();
        return;
    }
    // Hits cleared by a model change are computed again here.
    if (m_treffer.isEmpty())
        m_treffer = m_suche.treffer(m_dokument.tabelle().records(), txtSuche->text(), chkGrob->isChecked());
    const int von = aktuelleZeile();
    gehen(
        naechsterTreffer(m_treffer, von < 0 ? (vorwaerts ? -1 : m_dokument.tabelle().count()) : von, vorwaerts, false));
}

void Suchleiste::gehen(int zeile)
{
    // A negative row means no hit, and the selection stays as it was.
    if (zeile < 0)
        return;
    const QModelIndex index = m_liste->model()->index(zeile, 0);
    // ClearAndSelect makes the hit the only selected and current row.
    m_liste->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_liste->scrollTo(index);
}

void Suchleiste::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        schliessen();
        return;
    }
    // Return in the box goes on as F3 does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Shift+Return goes backwards, as Shift+F3 does.
        weiter(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QWidget::keyPressEvent(event);
}
