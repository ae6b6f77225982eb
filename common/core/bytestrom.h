#pragma once

#include "result.h"

#include <QByteArray>

#include <algorithm>
#include <functional>
#include <memory>

// Takes a file's bytes as they are made and hands them on in pieces, so that
// writing a large file needs no buffer the size of the file, and the disk can
// take one piece while the next is made.
class Bytestrom
{
public:
    virtual ~Bytestrom();
    Bytestrom(const Bytestrom &) = delete;
    Bytestrom &operator=(const Bytestrom &) = delete;

    // Room for n more bytes, to be written from the pointer on; weiter()
    // takes the end of what was written.
    char *platz(qsizetype n)
    {
        if (m_ende - m_pos < n)
            nachschieben(n);
        return m_pos;
    }
    void weiter(char *ende) { m_pos = ende; }
    void anhaengen(const char *data, qsizetype n) { weiter(std::copy_n(data, n, platz(n))); }

    // Bytes that are already whole, handed on without a copy.
    void durchreichen(const char *data, qsizetype n);

    // Hands on what is left; the first failure of any piece.
    Result abschliessen();

protected:
    explicit Bytestrom(qsizetype stueck = kStueck);
    // Takes the next n bytes of the file. The bytes stay as they are until
    // the next call or abwarten(), so that a subclass may still be writing
    // them while the next piece is made. After a failure no more are handed
    // on: the file is lost anyway, and the maker runs to its end unhindered.
    virtual Result ablegen(const char *data, qsizetype n) = 0;
    // Waits until every piece handed on is taken; the failure of the last.
    virtual Result abwarten() { return Result::success(); }
    // True while the bytes handed on are the last, or already whole: no
    // more will be made while they are taken.
    bool zuletzt() const { return m_zuletzt; }

private:
    // Large enough that handing a piece on costs little against making it.
    static constexpr qsizetype kStueck = 512 * 1024;

    struct Puffer
    {
        std::unique_ptr<char[]> daten;
        qsizetype groesse = 0;
    };

    void leeren();
    void nachschieben(qsizetype n);
    void fuellen(Puffer &puffer);

    // One piece is made while the other may still be taken.
    Puffer m_puffer[2];
    int m_aktiv = 0;
    char *m_anfang = nullptr;
    char *m_pos = nullptr;
    char *m_ende = nullptr;
    Result m_ergebnis = Result::success();
    bool m_zuletzt = false;
};

// What makes a file: writes its bytes into the stream, or fails with the
// reason (a character the format cannot hold) and leaves the file unmade.
using Dateiinhalt = std::function<Result(Bytestrom &)>;

// The whole file in memory.
Ergebnis<QByteArray> inhaltSammeln(const Dateiinhalt &inhalt);
