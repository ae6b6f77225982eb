#include "qtprogressservice.h"

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>

QtProgressService::QtProgressService() = default;

QtProgressService::~QtProgressService()
{
    end();
}

void QtProgressService::begin(QWidget *owner, const QString &title, int total)
{
    end();
    // The window whose command runs, not the active one (the help window may be).
    m_fenster = owner ? owner->window() : nullptr;
    m_dialog = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Abbrechen"), 0, total, m_fenster);
    m_dialog->setObjectName(QStringLiteral("Fortschritt"));
    m_dialog->setWindowTitle(title);
    m_dialog->setAccessibleName(title);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(kVerzoegerungMs);
    // The run ends it, not the last value: a count may end a page early.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
    qApp->installEventFilter(this);
}

bool QtProgressService::step(int value, const QString &text)
{
    if (!m_dialog)
        return true;
    m_dialog->setLabelText(text);
    // The same value again would restart the dialog's wait to show itself,
    // which a run of unknown length (always 0) reports at every step.
    if (value != m_dialog->value())
        m_dialog->setValue(value);
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void QtProgressService::end()
{
    if (!m_dialog)
        return;
    qApp->removeEventFilter(this);
    m_dialog.reset();
    m_fenster.clear();
}

bool QtProgressService::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close:
        break;
    default:
        return false;
    }
    // Only the window the run belongs to is held; the dialog and other
    // windows (help) go on as usual.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_fenster || widget->window() != m_fenster)
        return false;
    if (event->type() == QEvent::Close)
        event->ignore();
    return true;
}
