#include "programmtasten.h"

#include "hilfe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr char kThema[] = "wortelloHilfeThema";

} // namespace

Programmtasten::Programmtasten(HelpService &help, QObject *parent) : QObject(parent), m_help(help)
{
    qApp->installEventFilter(this);
}

Programmtasten::~Programmtasten()
{
    qApp->removeEventFilter(this);
}

void Programmtasten::setHilfeThema(QWidget *fenster, const QString &thema)
{
    fenster->setProperty(kThema, thema);
}

QString Programmtasten::hilfeThema(const QWidget *fenster)
{
    return fenster->property(kThema).toString();
}

bool Programmtasten::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    // A key that a control ignores travels on to its parents and comes by
    // here again; every key acted on here is consumed.
    QWidget *fenster = widget->window();
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F1) {
        const QVariant thema = fenster->property(kThema);
        if (!thema.isValid())
            return false;
        // No shortcut of a window takes F1 from the program.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (type == QEvent::KeyPress)
            subHilfeAnzeigen(m_help, thema.toString());
        return true;
    }
    if (type == QEvent::ShortcutOverride)
        return false;
    if (auto *vorschau = dynamic_cast<Tastenvorschau *>(fenster))
        return vorschau->tasteVorab(widget, key);
    return false;
}
