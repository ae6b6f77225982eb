#include "datensatzliste.h"

#include "fragenliste.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

// Every row gets the width of the widest line: with uniform item sizes the
// view measures one row (the last) for all, and its width is the scroll width.
class Zeilenbreite : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int textBreite = 0;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The row's own text gives way to the widest; the margins stay.
        const int eigene = option.fontMetrics.horizontalAdvance(index.data().toString());
        size.setWidth(std::max(size.width(), size.width() - eigene + textBreite));
        return size;
    }
};

Datensatzliste::Datensatzliste(QWidget *parent) : QListView(parent), m_zeilen(new Zeilenbreite(this))
{
    setItemDelegate(m_zeilen);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One height for all rows keeps a list of 32767 quick.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    // Without kerning a line is exactly as wide as its characters one by
    // one, which lets the widest line be found by measuring a few.
    QFont schrift = font();
    schrift.setKerning(false);
    setFont(schrift);
}

void Datensatzliste::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    auto *liste = qobject_cast<Fragenliste *>(model);
    if (!liste)
        return;
    // The view clears its item size on a reset and on rows put in or taken
    // out before these run; a record changed in place needs a new layout.
    const auto messen = [this, liste] { breiteMessen(*liste); };
    connect(liste, &QAbstractItemModel::modelReset, this, messen);
    connect(liste, &QAbstractItemModel::rowsInserted, this, messen);
    connect(liste, &QAbstractItemModel::rowsRemoved, this, messen);
    connect(liste, &QAbstractItemModel::dataChanged, this, [this, liste] {
        breiteMessen(*liste);
        scheduleDelayedItemsLayout();
    });
}

void Datensatzliste::breiteMessen(const Fragenliste &liste)
{
    // Fractional widths, so that rounding each character cannot make the
    // bounds fall short of a line.
    const QFontMetricsF metrics(font());
    const qreal breite = liste.breitesteZeile(
        [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
    m_zeilen->textBreite = int(std::ceil(breite));
}

// Like a list box, the list lets the user pick another row but never leave it
// without one; otherwise the record buttons would act on a row that no longer
// shows as selected.
QItemSelectionModel::SelectionFlags Datensatzliste::selectionCommand(const QModelIndex &index,
                                                                     const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void Datensatzliste::keyPressEvent(QKeyEvent *event)
{
    // Tab into the list puts the cursor on the first row without selecting
    // it; the first move selects that row instead of passing over it.
    const QModelIndex current = currentIndex();
    const bool pfeil = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (pfeil && current.isValid() && !selectionModel()->hasSelection()
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}
