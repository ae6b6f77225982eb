#include "tabelleladen.h"

#include "datensatz.h"
#include "mdlvariablen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Counts the lines the reader will see, so that a file too long for the
// counters is refused before anything is stored.
// Every CR ends one line; text after the last line end is one more.
qsizetype zeilenZahl(const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    const qsizetype crs = std::count(bytes.cbegin(), bytes.cend(), '\r');
    qsizetype rest = bytes.lastIndexOf('\r') + 1;
    if (rest > 0 && rest < n && bytes.at(rest) == '\n')
        ++rest;
    return crs + (rest < n ? 1 : 0);
}

Result einlesen(const QByteArray &bytes, VokabelTabelle &tabelle)
{
    const qsizetype zeilen = zeilenZahl(bytes);
    if (zeilen > kMaxZeilen)
        return Result::failure(QStringLiteral("Die Datei hat mehr als %1 Zeilen.").arg(kMaxZeilen));

    const int saetze = int((zeilen + Datensatz::kFelder - 1) / Datensatz::kFelder);
    for (int k = 0; k < 2 * Datensatz::kFelder; ++k)
        tabelle.lstVok(k).reserve(saetze);

    int gelesen = 0;
    int letztePosition = 0;
    const Result result = DateiLesenBytes(bytes, [&](int position, const QString &text) {
        tabelle.lstVok(position - 1).append(text);
        tabelle.lstVok(position + 5).append(text);
        letztePosition = position;
        ++gelesen;
        return true;
    });

    // One counter "0" per line read, for both counter lists.
    const QString null = QStringLiteral("0");
    for (const int liste : {VokabelTabelle::kTippfehler, VokabelTabelle::kLoesungen}) {
        tabelle.lstVok(liste).reserve(gelesen);
        for (int i = 0; i < gelesen; ++i)
            tabelle.lstVok(liste).append(null);
    }

    // A record cut short by the end of the file gets empty fields, so that
    // pool and master copy stay aligned.
    if (letztePosition > 0 && letztePosition < Datensatz::kFelder) {
        for (int k = letztePosition; k < Datensatz::kFelder; ++k) {
            tabelle.lstVok(k).append(QString());
            tabelle.lstVok(k + 6).append(QString());
        }
    }
    return result;
}

} // namespace

Result tabelleLadenBytes(const QByteArray &bytes, VokabelTabelle &tabelle, mdlVariablen &variablen)
{
    tabelle.clearAll();
    variablen.intFragenanzahl = 0;
    const Result result = einlesen(bytes, tabelle);
    if (result)
        variablen.intFragenanzahl = static_cast<std::int16_t>(tabelle.lstVok(0).count());
    return result;
}

Result tabelleLaden(const QString &path, VokabelTabelle &tabelle, mdlVariablen &variablen)
{
    tabelle.clearAll();
    variablen.intFragenanzahl = 0;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        return Result::failure(QStringLiteral("Die Datei %1 gibt es nicht.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result::failure(file.errorString());
    return tabelleLadenBytes(bytes, tabelle, variablen);
}
