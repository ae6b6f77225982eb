#include "austauschformen.h"

#include "cp1252.h"
#include "ersatzzeichen.h"
#include "uebungsdatei.h"

QString formenVerbinden(const QString &a, const QString &b, const QString &c)
{
    if (!c.isEmpty())
        return a + QStringLiteral(" / ") + b + QStringLiteral(" / ") + c;
    if (!b.isEmpty())
        return a + QStringLiteral(" / ") + b;
    return a;
}

std::array<QString, 3> formenTeilen(const QString &text, Formtrenner trenner)
{
    std::array<QString, 3> forms;
    QString zeichen;
    switch (trenner) {
    case Formtrenner::LeerStrichLeer:
        zeichen = QStringLiteral(" / ");
        break;
    case Formtrenner::Strich:
        zeichen = QStringLiteral("/");
        break;
    case Formtrenner::Komma:
        zeichen = QStringLiteral(",");
        break;
    case Formtrenner::Keine:
        forms[0] = text.trimmed();
        return forms;
    }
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

Unhaltbar unhaltbareZeichen(const QVector<Datensatz> &records)
{
    Unhaltbar unhaltbar;
    for (const Datensatz &record : records) {
        bool betroffen = false;
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const QString &text = record.feld(position);
            for (qsizetype i = 0; i < text.size(); ++i) {
                // Printable ASCII without a call: the common case.
                const char16_t u = text.at(i).unicode();
                if ((u >= 0x20 && u < 0x7F) || zeichenSpeicherbar(text.at(i)))
                    continue;
                betroffen = true;
                // A character beyond the first plane is one surrogate pair.
                const qsizetype laenge = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                const QString zeichen = text.mid(i, laenge);
                if (!unhaltbar.zeichen.contains(zeichen))
                    unhaltbar.zeichen.append(zeichen);
                i += laenge - 1;
            }
        }
        unhaltbar.saetze += betroffen ? 1 : 0;
    }
    return unhaltbar;
}

void unhaltbareErsetzen(QVector<Datensatz> &records)
{
    for (Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            QString &text = record.feld(position);
            for (const QChar c : std::as_const(text)) {
                if (!zeichenSpeicherbar(c)) {
                    text = anpassen(text, zeichenSpeicherbar).text;
                    break;
                }
            }
        }
    }
}

QString steuerzeichenEntfernen(const QString &text, int &gezaehlt)
{
    auto steuer = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\r' && u != u'\n') || u == 0x7F;
    };
    qsizetype i = 0;
    while (i < text.size() && !steuer(text.at(i)))
        ++i;
    if (i == text.size())
        return text;
    QString sauber = text.left(i);
    for (; i < text.size(); ++i) {
        if (steuer(text.at(i)))
            ++gezaehlt;
        else
            sauber.append(text.at(i));
    }
    return sauber;
}

bool uebungsdateiTauglich(const QVector<Datensatz> &records)
{
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            // Character by character, without a copy of the field.
            for (const QChar c : record.feld(position)) {
                const char16_t u = c.unicode();
                if (!(u >= 0x20 && u < 0x7F) && !zeichenSpeicherbar(c))
                    return false;
            }
        }
    }
    return true;
}
