#pragma once

#include <QListView>

class Fragenliste;
class Zeilenbreite;

// The visible record list: a list box over the display lines. The user picks
// another row but never leaves the list without one; the list scrolls across
// to its widest line, though the view measures a single row for all of them.
class Datensatzliste : public QListView
{
    Q_OBJECT
public:
    explicit Datensatzliste(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void breiteMessen(const Fragenliste &liste);

    Zeilenbreite *m_zeilen;
};
