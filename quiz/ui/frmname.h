#pragma once

#include "quizfenster.h"

#include <QList>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct mdlVariablen;

// The pupil's name and class, asked before a practice run. Stays loaded
// between runs and keeps its entries; only "Abbrechen" unloads it.
class frmName : public QuizFenster
{
    Q_OBJECT
public:
    // var: name and class as the session holds them, shown on loading.
    frmName(MessageService &messages, const mdlVariablen &var, QWidget *parent);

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

signals:
    // "Weiter": the entries go into the session with the protocol head.
    void weiterGewaehlt(const QString &name, const QString &klasse);
    // "Zurück": the entries are kept without the protocol head.
    void zurueckGewaehlt(const QString &name, const QString &klasse);

protected:
    // The close box unloads the screen, as "Abbrechen" does.
    bool schliessenDurchNutzer() override;

private:
    void text_Change();
};
