#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

// An event-loop watchdog: a precise timer that ticks every few milliseconds
// and keeps the largest gap between two ticks, the longest time the event
// loop was blocked. Gaps are counted only while the condition holds, from a
// tick where it held already (e.g. once a progress dialog shows).
class EventLoopWatchdog : public QObject
{
public:
    explicit EventLoopWatchdog(
        std::function<bool()> condition = [] { return true; }, int intervalMs = 2)
        : m_condition(std::move(condition))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_longestOverall = 0;
        m_held = m_condition();
        m_timer.start();
    }
    // Ends the watch; the time since the last tick counts as a block too.
    void stop()
    {
        tick();
        m_timer.stop();
    }
    // Longest gap while the condition held, in milliseconds.
    double longestMs() const { return double(m_longest) / 1e6; }
    // Longest gap of the whole watch.
    double longestOverallMs() const { return double(m_longestOverall) / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 gap = now - m_last;
        m_longestOverall = std::max(m_longestOverall, gap);
        if (m_held)
            m_longest = std::max(m_longest, gap);
        m_held = m_condition();
        m_last = now;
    }

    std::function<bool()> m_condition;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_longestOverall = 0;
    bool m_held = false;
};
