/*
 * Applies the record form's rules to a record's six texts and maps each field to and from its text
 * box. eingabePruefen totals each side's three fields, builds both counters through seiteZaehlen
 * and enables the buttons from those totals. boxAnsicht shows every line break as one LF.
 * feldAusBox compares that view with the edited box and splices only the changed middle back into
 * the original field.
 */
#include "eingaberegeln.h"

#include "zahltext.h"

#include <QList>

#include <algorithm>

Zaehlerstand seiteZaehlen(int n)
{
    // A count equal to the limit is still inside and not red; one more turns red.
    if (n <= kSeitenGrenze)
        return {QStringLiteral("noch ") + textAusZahl(kSeitenGrenze - n) + QStringLiteral(" Zeichen"), false};
    return {textAusZahl(n - kSeitenGrenze) + QStringLiteral(" Zeichen zu viel"), true};
}

Eingabezustand eingabePruefen(const Datensatz &record)
{
    const int links = int(record.Spr1A.size() + record.Spr1B.size() + record.Spr1C.size());
    const int rechts = int(record.Spr2A.size() + record.Spr2B.size() + record.Spr2C.size());
    Eingabezustand state;
    state.links = seiteZaehlen(links);
    state.rechts = seiteZaehlen(rechts);
    const bool innerhalb = links <= kSeitenGrenze && rechts <= kSeitenGrenze;
    state.aktualisierenAktiv = innerhalb;
    // Updating needs only both sides within the limit; saving also needs the first field of each
    // side filled.
    state.speichernAktiv = innerhalb && !record.Spr1A.isEmpty() && !record.Spr2A.isEmpty();
    return state;
}

namespace {

// Where each character of the box's view starts in the field, and the
// field's end after the last.
QList<qsizetype> ansichtAnfaenge(const QString &feld)
{
    QList<qsizetype> anfaenge;
    anfaenge.reserve(feld.size() + 1);
    for (qsizetype i = 0; i < feld.size(); ++i) {
        anfaenge.append(i);
        if (feld.at(i) == QLatin1Char('\r') && i + 1 < feld.size() && feld.at(i + 1) == QLatin1Char('\n'))
            ++i;
    }
    anfaenge.append(feld.size());
    return anfaenge;
}

} // namespace

QString boxAnsicht(const QString &feld)
{
    QString ansicht = feld;
    // CR LF must become LF before lone CRs are replaced, or each pair would turn into two breaks.
    ansicht.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ansicht.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return ansicht;
}

QString feldAusBox(const QString &feld, const QString &box)
{
    const QString ansicht = boxAnsicht(feld);
    if (ansicht == box)
        return feld;
    // The edit lies between the longest unchanged beginning and end.
    const qsizetype kuerzer = std::min(ansicht.size(), box.size());
    qsizetype vorn = 0;
    while (vorn < kuerzer && ansicht.at(vorn) == box.at(vorn))
        ++vorn;
    qsizetype hinten = 0;
    // The bound kuerzer - vorn keeps the unchanged end from overlapping the unchanged beginning:
    // "aa" edited to "aaa" gives vorn 2, hinten 0 and inserts one "a".
    while (hinten < kuerzer - vorn && ansicht.at(ansicht.size() - 1 - hinten) == box.at(box.size() - 1 - hinten))
        ++hinten;
    const QList<qsizetype> anfaenge = ansichtAnfaenge(feld);
    QString mitte = box.mid(vorn, box.size() - vorn - hinten);
    mitte.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // anfaenge maps view positions back to field positions, so a CR LF kept before or after the
    // edit stays two characters.
    return feld.left(anfaenge.at(vorn)) + mitte + feld.mid(anfaenge.at(ansicht.size() - hinten));
}
