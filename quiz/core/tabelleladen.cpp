/*
 * Turns what the reading chain returned into table contents. It clears every list, moves each
 * field column into the pool and the master copy, and gives both counter lists one "0" per line
 * read. The question count is set only when the read succeeded.
 */
#include "tabelleladen.h"

#include "datensatz.h"
#include "mdlvariablen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

Result tabelleFuellen(Leseergebnis gelesen, VokabelTabelle &tabelle, mdlVariablen &variablen)
{
    tabelle.clearAll();
    variablen.intFragenanzahl = 0;

    // The records' fields move into the pool's columns; the master copy
    // shares them until the pool first changes.
    const qsizetype saetze = gelesen.records.size();
    for (int k = 0; k < Datensatz::kFelder; ++k) {
        QString Datensatz::*const feld = Datensatz::kFeldFolge[k];
        QStringList spalte;
        spalte.reserve(saetze);
        for (Datensatz &record : gelesen.records)
            spalte.append(std::move(record.*feld));
        // The master copy takes a copy first, and then the pool takes the list itself; the other
        // order would hand the master copy an emptied list.
        tabelle.stamm(k).setItems(spalte);
        tabelle.pool(k).setItems(std::move(spalte));
    }
    // One counter "0" per line read, for both counter lists.
    const QStringList zaehler(gelesen.zeilen, QStringLiteral("0"));
    tabelle.tippfehlerZaehler().setItems(zaehler);
    tabelle.loesungsZaehler().setItems(zaehler);

    if (gelesen)
        variablen.intFragenanzahl = static_cast<std::int16_t>(tabelle.pool(0).count());
    return gelesen.result;
}

Result tabelleLadenBytes(const QByteArray &bytes, VokabelTabelle &tabelle, mdlVariablen &variablen)
{
    return tabelleFuellen(uebungsdateiLesen(bytes), tabelle, variablen);
}

Result tabelleLaden(const QString &path, VokabelTabelle &tabelle, mdlVariablen &variablen)
{
    return tabelleFuellen(uebungsdateiLesen(path), tabelle, variablen);
}
