#include "datensatztabelle.h"

#include "zahltext.h"

QString anzeigeBegriff(const Datensatz &record)
{
    const QString oder = QStringLiteral(" / ");
    QString line = record.Spr1A;
    if (!record.Spr1B.isEmpty())
        line += oder + record.Spr1B;
    if (!record.Spr1C.isEmpty())
        line += oder + record.Spr1C;
    return line;
}

QString anzeigeZeile(const Datensatz &record)
{
    const QString oder = QStringLiteral(" / ");
    QString line = anzeigeBegriff(record);
    line += QStringLiteral(" - ") + record.Spr2A;
    if (!record.Spr2B.isEmpty())
        line += oder + record.Spr2B;
    if (!record.Spr2C.isEmpty())
        line += oder + record.Spr2C;
    return line;
}

QString anzahlText(int count)
{
    return textAusZahl(count) + (count == 1 ? QStringLiteral(" Datensatz") : QStringLiteral(" Datensätze"));
}
