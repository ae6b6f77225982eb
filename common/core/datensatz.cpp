#include "datensatz.h"

#include <QtGlobal>

const QString &Datensatz::feld(int position) const
{
    return const_cast<Datensatz *>(this)->feld(position);
}

QString &Datensatz::feld(int position)
{
    switch (position) {
    case 1: return Spr1A;
    case 2: return Spr1B;
    case 3: return Spr1C;
    case 4: return Spr2A;
    case 5: return Spr2B;
    case 6: return Spr2C;
    }
    qFatal("Datensatz::feld: position %d outside 1..6", position);
}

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
