#pragma once

#include "quizfenster.h"
#include "services.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The exercise selection screen: opens an exercise file into the vocabulary
// table and leads on to the name screen.
class frmAuswahl : public QuizFenster
{
    Q_OBJECT
public:
    frmAuswahl(QuizApp &app, QWidget *parent);

    static const QString kTextStart;
    static const QString kTextGut;
    static const QString kTextZuWenig;

    QLabel *Label1;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *imgEule;
    QLabel *imgBuecher;
    QLabel *imgSprechblase;
    QLabel *lblSprechen;
    QGroupBox *fraInfos;
    QLabel *Label2;
    QLabel *lblDatei;
    QLabel *Label6;
    QLabel *lblAnzahl;
    QPushButton *cmdDat;
    QPushButton *cmdWeiter;

    void cmdDat_Click();
    void cmdWeiter_Click();

    // Loads an exercise file as if it had been chosen in the open dialog:
    // the dialog's choice, a file given on the command line or dropped here.
    void dateiOeffnen(const FileChoice &choice);
    // After a practice run the screen names no file and offers no "Weiter".
    void keineDateiGeoeffnet();

protected:
    bool event(QEvent *event) override;
};
