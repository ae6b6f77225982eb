#pragma once

#include "services.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <memory>

class QProgressDialog;
class QWidget;

// QProgressDialog, window-modal over the owner's window, shown once a run
// lasts half a second. Every step lets the events run; until the run ends,
// the window takes no input (clicks, keys, drops, closing), so no command of
// it starts again, even before the dialog shows.
class QtProgressService : public QObject, public ProgressService
{
    Q_OBJECT
public:
    static constexpr int kVerzoegerungMs = 500;

    QtProgressService();
    ~QtProgressService() override;

    void begin(QWidget *owner, const QString &title, int total) override;
    bool step(int value, const QString &text) override;
    void end() override;

    // The dialog of the running run, null otherwise.
    QProgressDialog *dialog() const { return m_dialog.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QPointer<QWidget> m_fenster;
};
