#pragma once

#include "datensatz.h"

#include <QWidget>

class Editordokument;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The record input form: a new record, or the record of a row being edited.
// Opened afresh each time; while it is open the main window is hidden.
class frmEingabe : public QWidget
{
    Q_OBJECT
public:
    // row -1: a new record; otherwise the record of that row is edited.
    frmEingabe(Editordokument &dokument, int row, QWidget *mainWindow);

    QPlainTextEdit *txtSpr1A, *txtSpr1B, *txtSpr1C, *txtSpr2A, *txtSpr2B, *txtSpr2C;
    QLabel *lblZeichenLinks, *lblZeichenRechts;
    QPushButton *cmdSatzSpeichern, *cmdSatzAktualisieren, *cmdAbbrechen;

    // The six texts as they stand: what was not edited exactly as the record
    // held it, a typed line break as CR LF.
    Datensatz datensatz() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The box of a field, 1 (Spr1A) to 6 (Spr2C).
    QPlainTextEdit *feld(int position) const;
    QPlainTextEdit *textfeld(const QString &name, const QRect &where);
    QLabel *beschriftung(const QString &name, const QString &text, const QRect &where);
    void feldGeaendert();
    void pruefen();
    void cmdSatzSpeichern_Click();
    void cmdSatzAktualisieren_Click();

    Editordokument &m_dokument;
    int m_row;
    QWidget *m_mainWindow;
    bool m_zuweisung = false;
    // The record being edited; empty for a new one.
    Datensatz m_original;
};
