#pragma once

#include "programmtasten.h"
#include "services.h"
#include "twips.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QKeyEvent;

// What every screen of the quiz shares: a fixed size, the background picture,
// its help topic for F1, keys seen before the controls, and the end question
// when the pupil closes the window (a close by the program asks nothing).
// A screen knows no other screen: it shows what it is given and signals
// what the pupil did.
class QuizFenster : public QWidget, public Tastenvorschau
{
    Q_OBJECT
public:
    QuizFenster(MessageService &messages, QString hilfeThema, QWidget *parent);

    // Closes the window as the program does; a window that is unloaded goes away.
    void entladen();

    // The program's key filter hands over the keys of this window.
    bool tasteVorab(QWidget *widget, QKeyEvent *key) override;

signals:
    // The pupil ended the program (the end question answered Yes).
    void programmEndeGewaehlt();

protected:
    void festeGroesse(int breitePx, int hoehePx);
    void hintergrundSetzen(const QString &bild);
    // The name and time screens: dialogs without a title bar, modal.
    void einrichtungsSchirm();

    // Keys reach the screen before its controls; true consumes the key.
    virtual bool formKeyDown(QKeyEvent *event);
    virtual bool formKeyRelease(QKeyEvent *event);
    // The pupil closes the window: true lets it close. The default asks
    // whether to end the program and ends it on Yes.
    virtual bool schliessenDurchNutzer();
    // The window is going away, by the program or the pupil.
    virtual void beimSchliessen() {}
    // The end question, owned by this window; true on Yes.
    bool beendenFragen();

    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    MessageService &m_messages;

private:
    QString m_hintergrund;
    QImage m_bild;
    bool m_durchProgramm = false;
    bool m_rahmen = false;
};
