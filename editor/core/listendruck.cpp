#include "listendruck.h"

#include "datensatz.h"
#include "printer.h"

namespace {

// The entry's text from the left margin, wrapped; the line is not ended.
void textDrucken(Drucker &drucker, const QString &zeile)
{
    drucker.setCurrentX(kDruckRand);
    for (qsizetype k = 0; k < zeile.size(); ++k) {
        const QChar ch = zeile.at(k);
        if (ch == QLatin1Char(' ') && drucker.currentX() > kDruckUmbruch) {
            drucker.print(QString(), true);
            drucker.setCurrentX(kDruckRand);
            // A space that ends the entry is printed at the start of the next line.
            if (k + 1 < zeile.size())
                continue;
        }
        if (ch == QLatin1Char('\n'))
            continue;
        // A word too wide for the line goes on below rather than off the page.
        if (ch != QLatin1Char('\r') && drucker.currentX() > kDruckRand
            && drucker.currentX() + drucker.textWidth(QString(ch)) > Drucker::kSeitenbreite) {
            drucker.print(QString(), true);
            drucker.setCurrentX(kDruckRand);
        }
        drucker.print(QString(ch), false);
        // A line break inside a field goes on below at the left margin.
        if (ch == QLatin1Char('\r'))
            drucker.setCurrentX(kDruckRand);
    }
}

void eintragDrucken(Drucker &drucker, const QString &zeile)
{
    textDrucken(drucker, zeile);
    drucker.print(QString(), true);
}

// The term, then a line to write the translation on, then a blank line for
// the handwriting's descenders.
void testEintragDrucken(Drucker &drucker, const QString &begriff)
{
    textDrucken(drucker, begriff + kSeitenTrenner);
    if (drucker.currentX() > kDruckRechts - kDruckSchreiblinie) {
        drucker.print(QString(), true);
        drucker.setCurrentX(kDruckRand);
    }
    const double strich = drucker.textWidth(QStringLiteral("_"));
    const int anzahl = strich > 0 ? int((kDruckRechts - drucker.currentX()) / strich) : 0;
    drucker.print(QString(anzahl, QLatin1Char('_')), true);
    drucker.print(QString(), true);
}

void kopfDrucken(Drucker &drucker, const QString &titel)
{
    drucker.setFontName(QStringLiteral("Arial"));
    drucker.setFontSize(kDruckSchrift);
    drucker.setCurrentX(kDruckRand);
    drucker.setCurrentY(kDruckOben);
    drucker.print(titel, true);
    drucker.print(QString(), true);
}

void eintraegeDrucken(Drucker &drucker, const QStringList &zeilen, void (*eintrag)(Drucker &, const QString &))
{
    for (qsizetype i = 0; i < zeilen.size() && drucker.isValid(); ++i) {
        eintrag(drucker, zeilen.at(i));
        // Only a following entry starts the new page, so no blank page ends the job.
        if (drucker.currentY() > kDruckSeitenende && i + 1 < zeilen.size())
            drucker.newPage();
    }
}

} // namespace

void listeDrucken(Drucker &drucker, const QString &titel, const QStringList &zeilen)
{
    kopfDrucken(drucker, titel);
    eintraegeDrucken(drucker, zeilen, eintragDrucken);
}

void testblattDrucken(Drucker &drucker, const QString &titel, const QStringList &begriffe)
{
    kopfDrucken(drucker, titel);
    eintraegeDrucken(drucker, begriffe, testEintragDrucken);
}
