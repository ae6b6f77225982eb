#include "bytestrom.h"

#include <vector>

namespace {

// Pieces of the usual size kept for the next file, so that each file does
// not have fresh memory supplied for its pieces and given back after.
thread_local std::vector<std::unique_ptr<char[]>> t_vorrat;
constexpr std::size_t kVorrat = 2;

} // namespace

Bytestrom::Bytestrom(qsizetype stueck)
{
    for (Puffer &puffer : m_puffer) {
        if (stueck == kStueck && !t_vorrat.empty()) {
            puffer.daten = std::move(t_vorrat.back());
            t_vorrat.pop_back();
        } else {
            puffer.daten.reset(new char[std::size_t(stueck)]);
        }
        puffer.groesse = stueck;
    }
    fuellen(m_puffer[0]);
}

Bytestrom::~Bytestrom()
{
    for (Puffer &puffer : m_puffer) {
        if (puffer.groesse == kStueck && t_vorrat.size() < kVorrat)
            t_vorrat.push_back(std::move(puffer.daten));
    }
}

void Bytestrom::fuellen(Puffer &puffer)
{
    m_anfang = puffer.daten.get();
    m_pos = m_anfang;
    m_ende = m_anfang + puffer.groesse;
}

void Bytestrom::leeren()
{
    const qsizetype n = m_pos - m_anfang;
    if (n == 0)
        return;
    if (m_ergebnis)
        m_ergebnis = ablegen(m_anfang, n);
    // The other piece was taken before this one was handed on.
    m_aktiv = 1 - m_aktiv;
    fuellen(m_puffer[m_aktiv]);
}

void Bytestrom::nachschieben(qsizetype n)
{
    leeren();
    Puffer &puffer = m_puffer[m_aktiv];
    if (n > puffer.groesse) {
        // One piece larger than usual: a long field written in one step.
        puffer.daten.reset(new char[std::size_t(n)]);
        puffer.groesse = n;
        fuellen(puffer);
    }
}

void Bytestrom::durchreichen(const char *data, qsizetype n)
{
    leeren();
    m_zuletzt = true;
    if (n > 0 && m_ergebnis)
        m_ergebnis = ablegen(data, n);
    m_zuletzt = false;
}

Result Bytestrom::abschliessen()
{
    m_zuletzt = true;
    leeren();
    m_zuletzt = false;
    const Result letztes = abwarten();
    if (m_ergebnis)
        m_ergebnis = letztes;
    return m_ergebnis;
}

namespace {

class Speicherstrom : public Bytestrom
{
public:
    QByteArray bytes;

protected:
    Result ablegen(const char *data, qsizetype n) override
    {
        bytes.append(data, n);
        return Result::success();
    }
};

} // namespace

Ergebnis<QByteArray> inhaltSammeln(const Dateiinhalt &inhalt)
{
    Speicherstrom strom;
    if (const Result r = inhalt(strom); !r)
        return Ergebnis<QByteArray>::failure(r.error);
    if (const Result r = strom.abschliessen(); !r)
        return Ergebnis<QByteArray>::failure(r.error);
    return std::move(strom.bytes);
}
