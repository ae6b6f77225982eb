/*
 * Finds, replaces or rejects the characters in records that an exercise file cannot hold, and
 * strips control characters from imported text. Each function walks every field of every record,
 * positions 1 to Datensatz::kFelder. Printable ASCII is accepted at once, and any other character
 * is put to zeichenSpeicherbar. unhaltbareZeichen gathers the characters for a message,
 * unhaltbareErsetzen rewrites the affected fields, and uebungsdateiTauglich only answers yes or
 * no.
 */
#include "austauschformen.h"

#include "cp1252.h"
#include "ersatzzeichen.h"
#include "uebungsdatei.h"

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
                // Steps over the low surrogate as well, so a pair is collected once as one
                // character rather than as two halves.
                i += laenge - 1;
            }
        }
        // A record counts once, however many such characters its fields hold.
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
                    // The whole field is rewritten by anpassen; break then leaves the scan at
                    // once, since text has just been replaced.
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
        // Tab, NUL, form feed and escape count as control characters, and so does DEL; CR and LF
        // are kept. For example, "a\tb" gives "ab" and adds 1 to gezaehlt.
        return (u < 0x20 && u != u'\r' && u != u'\n') || u == 0x7F;
    };
    qsizetype i = 0;
    while (i < text.size() && !steuer(text.at(i)))
        ++i;
    // Without a control character the text is returned as it is, and no new string is built.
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

// Stops at the first character that cannot be held.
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
