#include "listendruck.h"

#include "printer.h"

namespace {

void eintragDrucken(Drucker &drucker, const QString &zeile)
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
    drucker.print(QString(), true);
}

} // namespace

void listeDrucken(Drucker &drucker, const QString &titel, const QStringList &zeilen)
{
    drucker.setFontName(QStringLiteral("Arial"));
    drucker.setFontSize(kDruckSchrift);
    drucker.setCurrentX(kDruckRand);
    drucker.setCurrentY(kDruckOben);
    drucker.print(titel, true);
    drucker.print(QString(), true);
    for (qsizetype i = 0; i < zeilen.size() && drucker.isValid(); ++i) {
        eintragDrucken(drucker, zeilen.at(i));
        // Only a following entry starts the new page, so no blank page ends the job.
        if (drucker.currentY() > kDruckSeitenende && i + 1 < zeilen.size())
            drucker.newPage();
    }
}
