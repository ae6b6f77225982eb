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
