#include "tabelleladen.h"

#include "datensatz.h"
#include "mdlvariablen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Counts the lines the reader will see, so that a file too long for the
// counters is refused before anything is stored.
qsizetype zeilenZahl(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype zeilen = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\r') {
            ++zeilen;
            if (i + 1 < n && p[i + 1] == '\n')
                ++i;
        }
    }
    if (n > 0 && p[n - 1] != '\r' && !(n > 1 && p[n - 1] == '\n' && p[n - 2] == '\r'))
        ++zeilen;
    return zeilen;
}

Result einlesen(const QByteArray &bytes, VokabelTabelle &tabelle)
{
    const qsizetype zeilen = zeilenZahl(bytes);
    if (zeilen > kMaxZeilen)
        return Result::failure(QStringLiteral("Die Datei hat mehr als %1 Zeilen.").arg(kMaxZeilen));

    const int saetze = int((zeilen + Datensatz::kFelder - 1) / Datensatz::kFelder);
    for (int k = 0; k < 2 * Datensatz::kFelder; ++k)
        tabelle.lstVok(k).reserve(saetze);
    tabelle.lstVok(VokabelTabelle::kTippfehler).reserve(int(zeilen));
    tabelle.lstVok(VokabelTabelle::kLoesungen).reserve(int(zeilen));

    const QString null = QStringLiteral("0");
    int letztePosition = 0;
    const Result result = DateiLesenBytes(bytes, [&](int position, const QString &text) {
        tabelle.lstVok(position - 1).append(text);
        tabelle.lstVok(position + 5).append(text);
        tabelle.lstVok(VokabelTabelle::kTippfehler).append(null);
        tabelle.lstVok(VokabelTabelle::kLoesungen).append(null);
        letztePosition = position;
        return true;
    });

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
