#pragma once

#include "listensuche.h"

#include <QWidget>

class Editordokument;
class QCheckBox;
class QLabel;
class QListView;
class QLineEdit;
class QPushButton;
class QShortcut;

// The find bar under the record list: typing selects the next record whose
// display line holds the text, F3 and Shift+F3 go on, Esc closes it. While
// open it takes the lowest part of the list's place, so the window keeps
// its size.
class Suchleiste : public QWidget
{
    Q_OBJECT
public:
    Suchleiste(Editordokument &dokument, QListView *liste, QWidget *parent);

    void oeffnen();
    void schliessen();
    // F3 and Shift+F3; opens the bar while there is nothing to look for.
    void weiter(bool vorwaerts);

    QLineEdit *txtSuche;
    QCheckBox *chkGrob;
    QLabel *lblTreffer;
    QPushButton *cmdZurueck, *cmdWeiter, *cmdSchliessen;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void suchen();
    void gehen(int trefferZeile);
    int aktuelleZeile() const;

    Editordokument &m_dokument;
    QListView *m_liste;
    Listensuche m_suche;
    QVector<int> m_treffer;
    int m_listenHoehe = 0;
    // Esc anywhere in the window while the bar is open.
    QShortcut *m_esc;
};
