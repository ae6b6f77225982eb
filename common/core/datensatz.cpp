/*
 * Gives positional access to a record's six fields through a table of member pointers, and joins
 * and splits the forms of one side.
 */
#include "datensatz.h"

#include <QtGlobal>

const QString &Datensatz::feld(int position) const
{
    // Reuses the range check and lookup of the non-const overload and hands back a const
    // reference.
    return const_cast<Datensatz *>(this)->feld(position);
}

QString Datensatz::*const Datensatz::kFeldFolge[Datensatz::kFelder] = {
    &Datensatz::Spr1A, &Datensatz::Spr1B, &Datensatz::Spr1C, &Datensatz::Spr2A, &Datensatz::Spr2B, &Datensatz::Spr2C,
};

QString &Datensatz::feld(int position)
{
    // Positions count from 1 as in the file; any other value ends the program instead of returning
    // a field.
    if (position < 1 || position > kFelder)
        qFatal("Datensatz::feld: position %d outside 1..6", position);
    return this->*kFeldFolge[position - 1];
}

QString formenZeigen(const QString &a, const QString &b, const QString &c)
{
    QString line = a;
    // Each empty form is skipped on its own, so a, empty, c shows as "a / c".
    if (!b.isEmpty())
        line += kFormTrenner + b;
    if (!c.isEmpty())
        line += kFormTrenner + c;
    return line;
}

QString anzeigeBegriff(const Datensatz &record)
{
    return formenZeigen(record.Spr1A, record.Spr1B, record.Spr1C);
}

QString anzeigeZeile(const Datensatz &record)
{
    return anzeigeBegriff(record) + kSeitenTrenner + formenZeigen(record.Spr2A, record.Spr2B, record.Spr2C);
}

QString formenVerbinden(const QString &a, const QString &b, const QString &c)
{
    // An empty b is kept when c is present, so positions survive. "x /  / z" splits back into x,
    // an empty form and z, because the second separator is found right at index 4.
    if (!c.isEmpty())
        return a + kFormTrenner + b + kFormTrenner + c;
    if (!b.isEmpty())
        return a + kFormTrenner + b;
    return a;
}

std::array<QString, 3> formenTeilen(const QString &text, Formtrenner trenner)
{
    std::array<QString, 3> forms;
    QString zeichen;
    switch (trenner) {
    case Formtrenner::LeerStrichLeer:
        zeichen = kFormTrenner;
        break;
    case Formtrenner::Strich:
        zeichen = QStringLiteral("/");
        break;
    case Formtrenner::Komma:
        zeichen = QStringLiteral(",");
        break;
    // With no separator the whole text is the first form.
    case Formtrenner::Keine:
        forms[0] = text.trimmed();
        return forms;
    }
    // Only the first two separators split: with Strich, "a/b/c/d" gives a, b and "c/d".
    const qsizetype first = text.indexOf(zeichen);
    if (first < 0) {
        forms[0] = text.trimmed();
        return forms;
    }
    forms[0] = text.left(first).trimmed();
    const qsizetype rest = first + zeichen.size();
    const qsizetype second = text.indexOf(zeichen, rest);
    if (second < 0) {
        forms[1] = text.mid(rest).trimmed();
        return forms;
    }
    forms[1] = text.mid(rest, second - rest).trimmed();
    forms[2] = text.mid(second + zeichen.size()).trimmed();
    return forms;
}
