#pragma once

#include <QObject>
#include <QString>

class HelpService;
class QKeyEvent;
class QWidget;

// A window that sees the keys typed in it before its controls do, as forms
// with a key preview did.
class Tastenvorschau
{
public:
    virtual ~Tastenvorschau() = default;
    // A key pressed or released in one of the window's widgets; true
    // consumes it.
    virtual bool tasteVorab(QWidget *widget, QKeyEvent *key) = 0;
};

// The program's one application event filter: the keys the whole program
// handles, whichever window has the focus. F1 opens the help at the topic
// that the key's window names; a window that names none (the help window
// itself, a message box) keeps F1. Every other key goes first to a window
// with a key preview. Installed on the application while it lives.
class Programmtasten : public QObject
{
    Q_OBJECT
public:
    explicit Programmtasten(HelpService &help, QObject *parent = nullptr);
    ~Programmtasten() override;

    // The help topic F1 opens over this window.
    static void setHilfeThema(QWidget *fenster, const QString &thema);
    static QString hilfeThema(const QWidget *fenster);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HelpService &m_help;
};
