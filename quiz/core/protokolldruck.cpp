#include "protokolldruck.h"

namespace {

void protokollSetzen(Drucker &drucker, const QString &text)
{
    using namespace protokolldruck;
    drucker.setCurrentX(kLinkerRand);
    drucker.setCurrentY(kObererRand);
    drucker.setFontName(QStringLiteral("Arial"));
    drucker.setFontSize(kSchriftgroesse);

    // Characters between line ends go out as one run; only CR and LF move
    // the position to another line, so the page test after each of them is
    // the test after every character.
    QString lauf;
    auto ausgeben = [&] {
        drucker.print(lauf, false);
        lauf.clear();
    };
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            ausgeben();
            drucker.setCurrentX(kLinkerRand);
        } else if (ch == QLatin1Char('\r')) {
            ausgeben();
            drucker.print(QStringLiteral("\r"), false);
        } else {
            lauf += ch;
            continue;
        }
        if (drucker.currentY() > kSeitenende)
            drucker.newPage();
        if (!drucker.isValid())
            return;
    }
    ausgeben();
}

} // namespace

Result protokollDrucken(const QString &text, PageSurface &surface, ProgressService *progress, QWidget *owner)
{
    return drucken(
        surface, [&](Drucker &drucker) { protokollSetzen(drucker, text); }, progress, owner);
}
