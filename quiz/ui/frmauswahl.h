#pragma once

#include "quizfenster.h"
#include "result.h"
#include "services.h"

class QuizSitzung;

class QGroupBox;
class QLabel;
class QPushButton;

// The exercise selection screen: lets the pupil choose an exercise file,
// shows how loading it went and leads on to the name screen.
class frmAuswahl : public QuizFenster
{
    Q_OBJECT
public:
    // sitzung: the practice state the screen shows; vokabelOrdner: where the
    // open dialog starts.
    frmAuswahl(MessageService &messages, FileDialogService &files, const QuizSitzung &sitzung, QString vokabelOrdner,
               QWidget *parent);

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

    // Takes an exercise file as if it had been chosen in the open dialog:
    // the dialog's choice, a file given on the command line or dropped here.
    void dateiOeffnen(const FileChoice &choice);
    // How loading the chosen file went; the session holds what was read.
    void dateiGeladen(const FileChoice &choice, const Result &geladen);
    // After a practice run the screen names no file and offers no "Weiter".
    void keineDateiGeoeffnet();
    void setVokabelOrdner(const QString &ordner) { m_vokabelOrdner = ordner; }

signals:
    // An exercise file was chosen; dateiGeladen answers.
    void dateiGewaehlt(const FileChoice &choice);
    // "Weiter" with a file of enough questions.
    void weiterGewaehlt();
    // The screen became the active window.
    void aktiviert();

protected:
    bool event(QEvent *event) override;

private:
    FileDialogService &m_files;
    const QuizSitzung &m_sitzung;
    QString m_vokabelOrdner;
};
