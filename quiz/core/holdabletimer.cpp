/*
 * Queues timer events while a TimerHold is holding, then runs them or hands them over later. Each
 * HoldableTimer routes its inner timer's elapse to elapsed(), which either queues the timer or
 * fires at once.
 */
#include "holdabletimer.h"

void TimerHold::releaseAll()
{
    // The flag stops a release started from inside a fired event from running the queue a second
    // time within the first release.
    if (m_releasing)
        return;
    m_releasing = true;
    while (!isHolding() && !m_queue.isEmpty())
        m_queue.takeFirst()->fire();
    m_releasing = false;
}

QList<const Timer *> TimerHold::takeHeld()
{
    QList<const Timer *> held;
    for (const HoldableTimer *timer : std::as_const(m_queue))
        held << timer;
    m_queue.clear();
    return held;
}

HoldableTimer::HoldableTimer(std::unique_ptr<Timer> inner, TimerHold &hold) : m_inner(std::move(inner)), m_hold(hold)
{
    m_inner->setCallback([this] { elapsed(); });
}

HoldableTimer::~HoldableTimer()
{
    // Taking the timer out of the queue on destruction, start and stop keeps the queue from
    // pointing at a destroyed timer or replaying a stale event.
    m_hold.m_queue.removeAll(this);
}

void HoldableTimer::start(int intervalMs, bool repeating)
{
    m_hold.m_queue.removeAll(this);
    m_inner->start(intervalMs, repeating);
}

void HoldableTimer::stop()
{
    m_hold.m_queue.removeAll(this);
    m_inner->stop();
}

bool HoldableTimer::isActive() const
{
    return m_inner->isActive() || m_hold.m_queue.contains(this);
}

int HoldableTimer::interval() const
{
    return m_inner->interval();
}

void HoldableTimer::elapsed()
{
    if (m_hold.isHolding()) {
        m_hold.m_queue.append(this);
        return;
    }
    fire();
}
