/*
 * Builds the practice protocol text, formats its date and saves the text as Windows-1252 bytes.
 * protokollText writes the header and totals; datensatzZeilen then lists every record whose
 * counter in the solution or typo list is positive, reading the record from the master copy at the
 * counter's position.
 */
#include "protokoll.h"

#include "cp1252.h"
#include "datensatz.h"
#include "filewriter.h"
#include "mdlvariablen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"
#include "zahltext.h"

#include <QDate>
#include <QLocale>

namespace {

const QString kZeilenende = QStringLiteral("\r\n");

void datensatzZeilen(QString &text, const VokabelTabelle &tabelle, const VokListe &zaehler)
{
    const int saetze = tabelle.stamm(0).count();
    for (int i = 0; i < zaehler.count(); ++i) {
        // Items past the last record stay "0"; the guard keeps a damaged
        // table from reading beyond the master copy.
        if (zahlAusText(zaehler.item(i)) <= 0 || i >= saetze)
            continue;
        // The question side first: after a swap the line reads the other way.
        Datensatz record;
        for (int k = 0; k < Datensatz::kFelder; ++k)
            record.feld(k + 1) = tabelle.stamm(k).item(i);
        // A counter of "2" gives "2 x " followed by the record's display line.
        text += zaehler.item(i) + QStringLiteral(" x ") + anzeigeZeile(record) + kZeilenende;
    }
}

} // namespace

QString protokollText(const mdlVariablen &variablen, const VokabelTabelle &tabelle, const QString &datum,
                      const QString &lblZeit, const QString &lblAufgNr, const QString &lblFehler)
{
    QString text = variablen.strProtokollKopf;
    text += QStringLiteral("Datum: ") + datum + kZeilenende;
    text += QStringLiteral("Übungszeit: ") + lblZeit + kZeilenende + kZeilenende;
    text += QStringLiteral("Vokabelanzahl: ") + textAusZahl(tabelle.stamm(0).count()) + kZeilenende;
    // The task and error counts come from the screen captions through zahlAusText, not from
    // mdlVariablen.
    text += QStringLiteral("Abfragen: ") + textAusZahl(zahlAusText(lblAufgNr)) + kZeilenende + kZeilenende;
    text += QStringLiteral("Fehler: ") + textAusZahl(zahlAusText(lblFehler));
    text += kZeilenende + kZeilenende;
    text += QStringLiteral("Nicht übersetzte Vokabeln") + kZeilenende;
    datensatzZeilen(text, tabelle, tabelle.loesungsZaehler());
    text += kZeilenende;
    text += QStringLiteral("Vokabeln mit Tippfehlern") + kZeilenende;
    datensatzZeilen(text, tabelle, tabelle.tippfehlerZaehler());
    return text;
}

QString kurzesDatum(const QDate &datum, const QLocale &locale)
{
    // The C locale gets a fixed day.month.year format.
    if (locale.language() == QLocale::C)
        return datum.toString(QStringLiteral("dd.MM.yyyy"));
    // A year field of exactly two letters becomes four; quoted text stays.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString vierstellig;
    bool zitat = false;
    // "dd.MM.yy" becomes "dd.MM.yyyy", while in "d 'yy' y" the quoted yy and the single y stay as
    // they are.
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            zitat = !zitat;
        } else if (!zitat && c == QLatin1Char('y')) {
            qsizetype ende = i;
            while (ende < format.size() && format.at(ende) == QLatin1Char('y'))
                ++ende;
            vierstellig += ende - i == 2 ? QStringLiteral("yyyy") : format.mid(i, ende - i);
            // Set to ende - 1 because the loop's ++i then lands on the first character after the
            // year field.
            i = ende - 1;
            continue;
        }
        vierstellig += c;
    }
    return locale.toString(datum, vierstellig);
}

Result protokollSpeichern(const QString &text, const QString &path, FileWriter &writer)
{
    qsizetype falsch = -1;
    // On failure the code takes falsch as the position of a character that cannot be encoded; it
    // names that character in the error, and nothing is written.
    const std::optional<QByteArray> bytes = cp1252::encode(text, &falsch);
    if (!bytes)
        return Result::failure(nichtSpeicherbar(text.at(falsch)));
    return writer.writeFile(path, *bytes);
}
