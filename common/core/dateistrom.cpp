/*
 * Passes pieces to a writer thread through a single slot, m_data, guarded by m_mutex. ablegen
 * waits on m_frei until the slot is empty, fills it and signals m_neu. The thread writes outside
 * the lock, stores the result in m_letztes and empties the slot again.
 */
#include "dateistrom.h"

Dateistrom::Dateistrom(Ablage ablage) : m_ablage(std::move(ablage))
{}

Dateistrom::~Dateistrom()
{
    // Also when the maker was cancelled half-way: the piece being written
    // is finished before the file goes.
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // schreiben checks m_data before m_schluss, so a piece still in the slot is written before
        // the thread ends.
        m_schluss = true;
    }
    m_neu.notify_one();
    if (m_schreiber.joinable())
        m_schreiber.join();
}

Result Dateistrom::ablegen(const char *data, qsizetype n)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // At most one piece is in flight, so the buffer the base class reuses next is no longer being
    // written.
    m_frei.wait(lock, [this] { return m_data == nullptr; });
    if (!m_letztes)
        return m_letztes;
    // The last or already whole bytes are written on the caller's thread, after the slot is free.
    if (zuletzt()) {
        lock.unlock();
        return m_ablage(data, n);
    }
    if (!m_schreiber.joinable())
        m_schreiber = std::thread([this] { schreiben(); });
    m_data = data;
    m_n = n;
    lock.unlock();
    m_neu.notify_one();
    return Result::success();
}

Result Dateistrom::abwarten()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_frei.wait(lock, [this] { return m_data == nullptr; });
    return m_letztes;
}

void Dateistrom::schreiben()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_neu.wait(lock, [this] { return m_data != nullptr || m_schluss; });
        if (m_data == nullptr)
            return;
        lock.unlock();
        Result geschrieben = m_ablage(m_data, m_n);
        lock.lock();
        m_letztes = std::move(geschrieben);
        m_data = nullptr;
        m_frei.notify_one();
    }
}
