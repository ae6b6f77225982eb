#pragma once

#include "datensatz.h"

#include <QString>
#include <QStringList>

#include <array>

// One list of the table: ordered strings with a current position (-1 = none).
class VokListe
{
public:
    void clear();
    void append(const QString &text) { m_items.append(text); }
    // Puts the text at i; the items from i on move up by one.
    void insert(int i, const QString &text);
    void removeAt(int i);
    // Replaces item i in place; the same effect as removing it and inserting
    // the new text at i, without moving the rest.
    void setItem(int i, const QString &text) { m_items[i] = text; }
    const QString &item(int i) const { return m_items.at(i); }
    int count() const { return int(m_items.size()); }

    int listIndex() const { return m_listIndex; }
    void setListIndex(int i) { m_listIndex = i; }

    const QStringList &items() const { return m_items; }
    void reserve(int n) { m_items.reserve(n); }
    // Takes the items as a whole, as if cleared and appended one by one.
    void setItems(QStringList items)
    {
        m_items = std::move(items);
        m_listIndex = -1;
    }

    // Exchanges the contents of two lists; both lose their current position,
    // as after moving the items through a scratch list.
    void tauschen(VokListe &other);

private:
    QStringList m_items;
    int m_listIndex = -1;
};

// The quiz's vocabulary table, the lists lstVok(0) to lstVok(20):
// 0-5 pool (question side A, B, C, answer side A, B, C), 6-11 master copy in
// the same layout, 12 typo counters, 13 solution counters (both by master
// position), 14-19 ask-again queue, 20 scratch.
class VokabelTabelle
{
public:
    static constexpr int kListen = 21;
    static constexpr int kPool = 0;
    static constexpr int kStamm = kPool + Datensatz::kFelder;
    static constexpr int kTippfehler = kStamm + Datensatz::kFelder;
    static constexpr int kLoesungen = 13;
    static constexpr int kWarteschlange = 14;
    static constexpr int kAblage = 20;

    // Any of the 21 lists by its number; code that means one role uses the
    // named accessors below.
    VokListe &lstVok(int i) { return m_listen[std::size_t(i)]; }
    const VokListe &lstVok(int i) const { return m_listen[std::size_t(i)]; }

    // The pool, the master copy and the ask-again queue, list k of each:
    // 0 to 2 the question side's forms A, B, C, 3 to 5 the answer side's.
    VokListe &pool(int k) { return lstVok(kPool + k); }
    const VokListe &pool(int k) const { return lstVok(kPool + k); }
    VokListe &stamm(int k) { return lstVok(kStamm + k); }
    const VokListe &stamm(int k) const { return lstVok(kStamm + k); }
    VokListe &warteschlange(int k) { return lstVok(kWarteschlange + k); }
    const VokListe &warteschlange(int k) const { return lstVok(kWarteschlange + k); }

    // Counters by master position, one item per file line.
    VokListe &tippfehlerZaehler() { return lstVok(kTippfehler); }
    const VokListe &tippfehlerZaehler() const { return lstVok(kTippfehler); }
    VokListe &loesungsZaehler() { return lstVok(kLoesungen); }
    const VokListe &loesungsZaehler() const { return lstVok(kLoesungen); }

    VokListe &ablage() { return lstVok(kAblage); }
    const VokListe &ablage() const { return lstVok(kAblage); }

    // Clears lists 0 to 20 in order.
    void clearAll();

private:
    std::array<VokListe, kListen> m_listen;
};
