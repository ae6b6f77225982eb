#include "quizfenster.h"

#include "bilder.h"

#include <QCloseEvent>
#include <QDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

QuizFenster::QuizFenster(MessageService &messages, QString hilfeThema, QWidget *parent)
    : QWidget(parent, Qt::Window), m_messages(messages)
{
    Programmtasten::setHilfeThema(this, hilfeThema);
}

void QuizFenster::entladen()
{
    // A message box of this window runs its own event loop; taking the window
    // from under it would take the box too. It goes once the box has returned.
    const QList<QDialog *> dialoge = findChildren<QDialog *>();
    for (QDialog *dialog : dialoge) {
        if (dialog->isVisible() && dialog->isModal()) {
            hide();
            connect(dialog, &QObject::destroyed, this, &QuizFenster::entladen, Qt::QueuedConnection);
            return;
        }
    }
    setAttribute(Qt::WA_DeleteOnClose);
    m_durchProgramm = true;
    close();
    m_durchProgramm = false;
}

void QuizFenster::festeGroesse(int breitePx, int hoehePx)
{
    setFixedSize(breitePx, hoehePx);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void QuizFenster::hintergrundSetzen(const QString &bild)
{
    m_hintergrund = bild;
}

void QuizFenster::einrichtungsSchirm()
{
    // A dialog without caption and window buttons. Window managers then drop
    // the border too, so the screen draws its own edge over the selection
    // screen's like background. QuizApp makes it transient for that screen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    m_rahmen = true;
    setWindowTitle(QString());
    setWindowModality(Qt::WindowModal);
    festeGroesse(tw(9000), tw(6750));
    hintergrundSetzen(bilder::kHintergrund);
}

bool QuizFenster::formKeyDown(QKeyEvent *)
{
    return false;
}

bool QuizFenster::formKeyRelease(QKeyEvent *)
{
    return false;
}

bool QuizFenster::beendenFragen()
{
    return m_messages.ask(this, QStringLiteral("Soll das Programm wirklich beendet werden?"),
                          QStringLiteral("Sicherheitsabfrage"));
}

bool QuizFenster::schliessenDurchNutzer()
{
    if (!beendenFragen())
        return false;
    emit programmEndeGewaehlt();
    return true;
}

bool QuizFenster::tasteVorab(QWidget *widget, QKeyEvent *key)
{
    // A key that a control ignores travels on to its parents and comes by
    // here again; the screens consume every key they act on.
    if (key->type() == QEvent::KeyRelease)
        return formKeyRelease(key);
    if (formKeyDown(key))
        return true;
    // Enter presses the focused command button, as it did on the desktops the
    // programs come from; Qt does that by itself only inside dialogs.
    auto *button = qobject_cast<QPushButton *>(widget);
    if (button && button->isEnabled() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    return false;
}

void QuizFenster::closeEvent(QCloseEvent *event)
{
    if (!m_durchProgramm && !schliessenDurchNutzer()) {
        event->ignore();
        return;
    }
    beimSchliessen();
    event->accept();
}

void QuizFenster::paintEvent(QPaintEvent *event)
{
    if (m_hintergrund.isEmpty())
        return QWidget::paintEvent(event);
    if (m_bild.size() != size()) {
        QImageReader reader(m_hintergrund);
        reader.setScaledSize(size());
        m_bild = reader.read();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_bild);
    if (m_rahmen)
        qDrawWinPanel(&painter, rect(), palette());
}
