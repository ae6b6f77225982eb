#include "austausch.h"

#include "cp1252.h"
#include "csvaustausch.h"
#include "kvtmlaustausch.h"
#include "lesekette.h"
#include "textaustausch.h"
#include "uebungsdatei.h"

#include <QFileInfo>

namespace {

QString endung(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

} // namespace

Austauschformat formatFuerPfad(const QString &path)
{
    const QString suffix = endung(path);
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv"))
        return Austauschformat::Csv;
    if (suffix == QLatin1String("kvtml"))
        return Austauschformat::Kvtml;
    return Austauschformat::Text;
}

bool istImportdatei(const QString &path)
{
    const QString suffix = endung(path);
    return suffix == QLatin1String("vok") || suffix == QLatin1String("txt") || suffix == QLatin1String("csv")
        || suffix == QLatin1String("tsv") || suffix == QLatin1String("kvtml");
}

Result dateiImportieren(const QString &path, Importergebnis &ergebnis)
{
    const Austauschformat format = formatFuerPfad(path);
    QByteArray bytes;
    const Lesegrenze grenze = format == Austauschformat::Text ? Lesegrenze::textdatei() : Lesegrenze::austausch();
    if (const Result gelesen = bytesLesen(path, bytes, grenze); !gelesen)
        return gelesen;
    switch (format) {
    case Austauschformat::Csv: {
        std::optional<Importergebnis> csv = csvImportieren(bytes);
        if (!csv)
            return Result::failure(QStringLiteral("kein gültiges CSV, mehr als 32767 Datensätze oder ein Zeichen, "
                                                  "das eine Übungsdatei nicht speichern kann"));
        ergebnis = std::move(*csv);
        return Result::success();
    }
    case Austauschformat::Kvtml: {
        std::optional<QVector<Datensatz>> records = kvtmlImportieren(bytes);
        if (!records)
            return Result::failure(QStringLiteral("kein gültiges KVTML, mehr als 32767 Datensätze oder ein Zeichen, "
                                                  "das eine Übungsdatei nicht speichern kann"));
        ergebnis = Importergebnis{std::move(*records), 0};
        return Result::success();
    }
    case Austauschformat::Text:
        break;
    }
    std::optional<QVector<Datensatz>> records = textImportieren(bytes);
    if (!records)
        return Result::failure(QStringLiteral("mehr als %1 Datensätze oder eine Zeile mit mehr als %1 Zeichen")
                                   .arg(kMax16Bit));
    // Read as UTF-8, a record may hold what no exercise file can.
    if (!uebungsdateiTauglich(*records))
        return Result::failure(QStringLiteral("ein Zeichen, das eine Übungsdatei nicht speichern kann"));
    ergebnis = Importergebnis{std::move(*records), 0};
    return Result::success();
}

std::optional<QByteArray> exportDaten(const QString &path, const QVector<Datensatz> &records, int *umbrochen)
{
    if (umbrochen)
        *umbrochen = 0;
    switch (formatFuerPfad(path)) {
    case Austauschformat::Csv:
        return csvExportieren(records);
    case Austauschformat::Kvtml:
        return kvtmlExportieren(records, QFileInfo(path).completeBaseName());
    case Austauschformat::Text:
        break;
    }
    return textExportieren(records, umbrochen);
}
