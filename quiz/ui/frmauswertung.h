#pragma once

#include "quizfenster.h"

#include <QPointer>

class Druckvorschau;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The protocol screen: composes the practice protocol when it loads (and
// closes the quiz screen), then offers print, save, a new run and exit.
class frmAuswertung : public QuizFenster
{
    Q_OBJECT
public:
    frmAuswertung(QuizApp &app, QWidget *parent);

    QPlainTextEdit *txtProtokoll;
    QPushButton *cmdAuswahl;
    QPushButton *cmdEnde;
    QPushButton *cmdSpeichern;
    QPushButton *cmdDrucken;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;

    // The protocol as it stands in the box, lines ending in CR LF.
    QString protokoll() const;

    void cmdDrucken_Click();
    void cmdSpeichern_Click();
    void cmdAuswahl_Click();
    void cmdEnde_Click();
    // Ctrl+Shift+P: the protocol's print preview; its controls stay as they are.
    void druckvorschauZeigen();
    Druckvorschau *vorschau() const;

protected:
    bool formKeyDown(QKeyEvent *event) override;

private:
    void Form_Load();
    QPointer<Druckvorschau> m_vorschau;

    // Where this screen saved the protocol last; null before the first save.
    QString m_gespeichertAls;
};
