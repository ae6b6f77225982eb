#pragma once

#include "services.h"

#include <QList>

#include <memory>

class HoldableTimer;

// Holds back timer events. A message box runs a nested event loop in which
// timers go on firing; the practice run holds their events while a question
// is open and lets them act, in the order they came, once it has been
// answered, as if the question had returned at once.
class TimerHold
{
public:
    TimerHold() = default;
    TimerHold(const TimerHold &) = delete;
    TimerHold &operator=(const TimerHold &) = delete;

    bool isHolding() const { return m_depth > 0; }
    // Holds nest: a question asked while another is open.
    void begin() { ++m_depth; }
    void end() { --m_depth; }
    // Runs the held events in order while nothing holds them; an event that
    // asks a question holds the rest again.
    void releaseAll();
    int heldEvents() const { return int(m_queue.size()); }
    // Hands over the held events, in order, instead of running them: for a
    // run that ends and only records what they stand for.
    QList<const Timer *> takeHeld();

private:
    friend class HoldableTimer;
    int m_depth = 0;
    bool m_releasing = false;
    QList<HoldableTimer *> m_queue;
};

// A timer whose events wait in a TimerHold while it holds.
class HoldableTimer : public Timer
{
public:
    HoldableTimer(std::unique_ptr<Timer> inner, TimerHold &hold);
    ~HoldableTimer() override;

    // A restart or a stop drops the held events of this timer.
    void start(int intervalMs, bool repeating = false) override;
    void stop() override;
    // True while running or while an event of it is held.
    bool isActive() const override;
    int interval() const override;

private:
    friend class TimerHold;
    void elapsed();

    std::unique_ptr<Timer> m_inner;
    TimerHold &m_hold;
};
