/*
 * Rules for the name and practice-time screens: each function takes what the pupil entered and
 * returns text, or a Zeitzustand for the screen to show.
 */
#include "einrichtungsregeln.h"

#include "zahltext.h"

namespace {

constexpr int kOhne = 9;
constexpr int kHoechstens = 60;

} // namespace

bool nameWeiterAktiv(const QString &name)
{
    return !name.isEmpty();
}

QString klassenText(int klassenstufe, int klassengruppe)
{
    // Indices count from 0, so stufe 4 and gruppe 2 give "5 c". With nothing selected, only the
    // blank remains.
    const QString stufe = klassenstufe >= 0 ? QString::number(klassenstufe + 1) : QString();
    const QString gruppe = klassengruppe >= 0 ? QString(QChar(u'a' + klassengruppe)) : QString();
    return stufe + QLatin1Char(' ') + gruppe;
}

QString protokollKopf(const QString &name, const QString &klasse)
{
    return name + QLatin1Char(' ') + klasse + QStringLiteral("\r\n\r\n");
}

Zeitzustand zeitGeaendert(const QString &txtMinuten, bool ohneZeitbegrenzung)
{
    Zeitzustand z;
    z.txtMinuten = txtMinuten;
    z.optZeit[kOhne] = ohneZeitbegrenzung;
    // With "15", the no-limit option clears, optZeit(2) is selected and Weiter is enabled. With
    // "75", no-limit clears and the box empties, which leaves 0 minutes and Weiter disabled.
    if (zahlAusText(z.txtMinuten) > 0)
        z.optZeit[kOhne] = false;
    // Past 60 the box is emptied, and the rule goes on with the empty box.
    if (zahlAusText(z.txtMinuten) > kHoechstens)
        z.txtMinuten.clear();
    const int minuten = zahlAusText(z.txtMinuten);
    for (int k = 0; k < kOhne; ++k)
        z.optZeit[std::size_t(k)] = minuten == 5 * (k + 1);
    z.intUebungszeit = std::int16_t(minuten);
    z.cmdweiterAktiv = z.intUebungszeit != 0 || z.optZeit[kOhne];
    return z;
}

Zeitzustand zeitVoreinstellung(int k)
{
    // kOhne gives 0 minutes and an empty box, so only the no-limit flag enables Weiter.
    const int minuten = k == kOhne ? 0 : 5 * (k + 1);
    return zeitGeaendert(minuten < 1 ? QString() : textAusZahl(minuten), k == kOhne);
}
