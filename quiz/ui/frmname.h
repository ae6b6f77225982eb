#pragma once

#include "quizfenster.h"

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The pupil's name and class, asked before a practice run. Stays loaded
// between runs and keeps its entries; only "Abbrechen" unloads it.
class frmName : public QuizFenster
{
    Q_OBJECT
public:
    frmName(QuizApp &app, QWidget *parent);

    QLabel *lblUeberschrift;
    QLineEdit *txtName;
    QLineEdit *txtKlasse;
    QFrame *fraKlasse;
    QList<QPushButton *> klassenstufe;
    QList<QPushButton *> optKlassengruppe;
    QPushButton *cmdWeiter;
    QPushButton *cmdZurueck;
    QPushButton *cmdAbbrechen;

    void subKlasse();
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();

protected:
    // The close box unloads the screen, as "Abbrechen" does.
    bool schliessenDurchNutzer() override;

private:
    void text_Change();
};
