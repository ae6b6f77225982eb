#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class Timer;
class TimerFactory;

// The splash screen both programs start with: a picture and the version for
// three seconds, then the program's first working window.
class frmBegruessung : public QWidget
{
    Q_OBJECT
public:
    frmBegruessung(const QString &picture, bool whiteBackground, TimerFactory &timers,
                   std::function<void()> showNextWindow, QWidget *parent = nullptr);
    ~frmBegruessung() override;

    static constexpr int kAnzeigeMs = 3000;

    QLabel *Picture1;
    QLabel *lblVersion;
    Timer *timer() const { return m_timer.get(); }

private:
    void Timer1_Timer();

    std::unique_ptr<Timer> m_timer;
    std::function<void()> m_showNextWindow;
};
