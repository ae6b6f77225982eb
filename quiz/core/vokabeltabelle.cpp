/*
 * Keeps each list's current position on the same item as items are inserted, removed or exchanged,
 * or sets it to -1 when that item is gone.
 */
#include "vokabeltabelle.h"

void VokListe::clear()
{
    m_items.clear();
    m_listIndex = -1;
}

void VokListe::insert(int i, const QString &text)
{
    m_items.insert(i, text);
    if (m_listIndex >= i)
        ++m_listIndex;
}

void VokListe::removeAt(int i)
{
    m_items.removeAt(i);
    if (m_listIndex == i)
        m_listIndex = -1;
    else if (m_listIndex > i)
        --m_listIndex;
}

void VokListe::tauschen(VokListe &other)
{
    m_items.swap(other.m_items);
    m_listIndex = -1;
    other.m_listIndex = -1;
}

void VokabelTabelle::clearAll()
{
    for (VokListe &liste : m_listen)
        liste.clear();
}
