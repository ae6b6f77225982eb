#pragma once

#include "quizfenster.h"

#include <QPointer>

class Druckvorschau;
class FileDialogMemory;
class QuizSitzung;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The protocol screen: composes the practice protocol when it loads, then
// offers print, save, a new run and exit.
class frmAuswertung : public QuizFenster
{
    Q_OBJECT
public:
    // The protocol of the session's run, dated datum; dlgAusgabe keeps the
    // save dialog's folder from run to run.
    frmAuswertung(const Services &services, const QuizSitzung &sitzung, const QString &datum,
                  FileDialogMemory &dlgAusgabe, QWidget *parent);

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
    // fenster: the window that asks, this screen or its preview.
    void drucken(QWidget *fenster);
    void cmdSpeichern_Click();
    void cmdAuswahl_Click();
    void cmdEnde_Click();
    // Ctrl+Shift+P: the protocol's print preview; its controls stay as they are.
    void druckvorschauZeigen();
    Druckvorschau *vorschau() const;

signals:
    void zurueckZurAuswahlGewaehlt();

protected:
    bool formKeyDown(QKeyEvent *event) override;

private:
    void Form_Load(const QString &text);
    // Files, writer and progress; the messages are the screen's own.
    const Services m_services;
    FileDialogMemory &m_dlgAusgabe;
    QPointer<Druckvorschau> m_vorschau;

    // Where this screen saved the protocol last; null before the first save.
    QString m_gespeichertAls;
};
