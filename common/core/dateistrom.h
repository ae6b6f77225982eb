#pragma once

#include "bytestrom.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Hands each piece of a file to a thread of its own, which writes it while
// the next is made: making and writing a large file then take about as long
// as the longer of the two. Pieces are written in order, one at a time; the
// last, and bytes that are already whole, are written by the caller itself,
// so a small file needs no thread.
class Dateistrom : public Bytestrom
{
public:
    // Writes n bytes of the file; called for one piece at a time.
    using Ablage = std::function<Result(const char *data, qsizetype n)>;
    explicit Dateistrom(Ablage ablage);
    ~Dateistrom() override;

protected:
    Result ablegen(const char *data, qsizetype n) override;
    Result abwarten() override;

private:
    void schreiben();

    Ablage m_ablage;
    std::thread m_schreiber;
    std::mutex m_mutex;
    std::condition_variable m_neu;
    std::condition_variable m_frei;
    // The piece being written, null when there is none.
    const char *m_data = nullptr;
    qsizetype m_n = 0;
    Result m_letztes = Result::success();
    bool m_schluss = false;
};
