#pragma once

#include "quizfenster.h"

#include "einrichtungsregeln.h"

#include <QList>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;

// The practice time: nine presets, no time limit, or free minutes up to 60.
// Stays loaded between runs and keeps its choice; only "Abbrechen" unloads it.
class frmZeit : public QuizFenster
{
    Q_OBJECT
public:
    frmZeit(MessageService &messages, QWidget *parent);

    QLabel *lblZeit;
    QList<QRadioButton *> optZeit;
    QLineEdit *txtMinuten;
    QPushButton *cmdweiter;
    QPushButton *cmdZurueck;
    QPushButton *cmdAbbrechen;

    void optZeit_Click(int index);
    void txtMinuten_Change();
    void cmdweiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();

    // The practice time in minutes as the screen's choice stands, 0 for none.
    int uebungszeit() const { return m_uebungszeit; }

signals:
    // The choice changed the practice time.
    void uebungszeitGeaendert(int minuten);
    // "Weiter" with the minutes to practise.
    void weiterGewaehlt(int minuten);
    void zurueckGewaehlt();

protected:
    // The close box unloads the screen, as "Abbrechen" does.
    bool schliessenDurchNutzer() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int wert() const;
    void zustandZeigen(const Zeitzustand &zustand);
    void optionSetzen(int index, bool an);

    QButtonGroup *m_gruppe;
    int m_uebungszeit = 0;
};
