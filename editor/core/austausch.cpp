/*
 * Picks an exchange format from a path's suffix and imports in steps. importAnbieten reads and
 * analyses the file into an offer, importLesen turns offer and choices into records, and
 * importUebernehmen accepts them only when every character fits an exercise file. dateiImportieren
 * chains these with the offer's suggested choices. exportSchreiben writes records through a
 * FileWriter in the format the target's suffix names. Each step fills its output only on success.
 */
#include "austausch.h"

#include "cp1252.h"
#include "csvaustausch.h"
#include "filewriter.h"
#include "kvtmlaustausch.h"
#include "lesekette.h"
#include "textaustausch.h"
#include "uebungsdatei.h"

#include <QFileInfo>

namespace {

QString endung(const QString &path)
{
    // Lower-cased, so "Liste.CSV" counts as csv.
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
    // Everything else, vok and txt as well as unknown suffixes, is handled as text.
    return Austauschformat::Text;
}

bool istImportdatei(const QString &path)
{
    const QString suffix = endung(path);
    return suffix == QLatin1String("vok") || suffix == QLatin1String("txt") || suffix == QLatin1String("csv")
        || suffix == QLatin1String("tsv") || suffix == QLatin1String("kvtml");
}

Result importAnbieten(const QString &path, Importangebot &angebot)
{
    // Filled locally and moved into angebot only at the end, so a failed read or analysis leaves
    // the caller's offer as it was.
    Importangebot gelesen;
    gelesen.pfad = path;
    gelesen.format = formatFuerPfad(path);
    const Lesegrenze grenze = gelesen.format == Austauschformat::Text ? Lesegrenze::textdatei()
                                                                      : Lesegrenze::austausch();
    if (const Result r = bytesLesen(path, gelesen.bytes, grenze); !r)
        return r;
    switch (gelesen.format) {
    case Austauschformat::Csv:
        gelesen.csv = csvAnalysieren(gelesen.bytes);
        // A file named .tsv is tab-separated whatever its first lines suggest.
        if (endung(path) == QLatin1String("tsv"))
            gelesen.csv.wahl.trenner = '\t';
        break;
    // The callback handed to the analysis reads the same path again with the same limit and
    // reports only whether that worked.
    case Austauschformat::Kvtml:
        // The document is parsed in the buffer it was read into, and the
        // offer keeps only the texts read from it.
        if (const Result r = kvtmlAnalysieren(
                std::move(gelesen.bytes), [&](QByteArray &bytes) { return bool(bytesLesen(path, bytes, grenze)); },
                gelesen.kvtml);
            !r)
            return r;
        break;
    case Austauschformat::Text:
        break;
    }
    angebot = std::move(gelesen);
    return Result::success();
}

Result importLesen(const Importangebot &angebot, const Importwahl &wahl, Importergebnis &ergebnis, qsizetype hoechstens)
{
    Importergebnis gelesen;
    switch (angebot.format) {
    case Austauschformat::Csv:
        // hoechstens reaches only the CSV and KVTML imports; text import instead fails beyond
        // kMax16Bit records or characters in a line.
        if (const Result r = csvImportieren(angebot.bytes, wahl.csv, gelesen, hoechstens); !r)
            return r;
        break;
    case Austauschformat::Kvtml:
        // The texts the analysis read; the file is not parsed again.
        if (const Result r = angebot.kvtml.texte
                ? kvtmlImportieren(*angebot.kvtml.texte, wahl.kvtml, gelesen, hoechstens)
                : kvtmlImportieren(angebot.bytes, wahl.kvtml, gelesen, hoechstens);
            !r)
            return r;
        break;
    case Austauschformat::Text: {
        std::optional<QVector<Datensatz>> records = textImportieren(angebot.bytes);
        if (!records)
            return Result::failure(
                QStringLiteral("mehr als %1 Datensätze oder eine Zeile mit mehr als %1 Zeichen").arg(kMax16Bit));
        gelesen.records = std::move(*records);
        break;
    }
    }
    if (wahl.ersetzen)
        unhaltbareErsetzen(gelesen.records);
    ergebnis = std::move(gelesen);
    return Result::success();
}

Result importUebernehmen(const Importangebot &angebot, const Importwahl &wahl, Importergebnis &ergebnis)
{
    Importergebnis gelesen;
    if (const Result r = importLesen(angebot, wahl, gelesen); !r)
        return r;
    // Nothing is replaced that the teacher did not choose to replace.
    if (const Unhaltbar unhaltbar = unhaltbareZeichen(gelesen.records); !unhaltbar.leer()) {
        // Fails with the number of affected records and the characters, space-separated; with
        // wahl.ersetzen set, this sees the records after replacement.
        return Result::failure(
            QStringLiteral("%1 Datensätze enthalten Zeichen, die eine Übungsdatei nicht speichern kann: %2")
                .arg(unhaltbar.saetze)
                .arg(unhaltbar.zeichen.join(QStringLiteral(" "))));
    }
    ergebnis = std::move(gelesen);
    return Result::success();
}

Result dateiImportieren(const QString &path, Importergebnis &ergebnis)
{
    Importangebot angebot;
    if (const Result r = importAnbieten(path, angebot); !r)
        return r;
    // Takes the offer's suggested choices unchanged.
    return importUebernehmen(angebot, angebot.vorschlag(), ergebnis);
}

Result exportSchreiben(const QString &path, const QVector<Datensatz> &records, FileWriter &writer, int &umbrochen)
{
    const Austauschformat format = formatFuerPfad(path);
    // Tab only for .tsv; everything else gets a semicolon, which only the CSV branch uses.
    const char trenner = endung(path) == QLatin1String("tsv") ? '\t' : ';';
    // Keeps inner dots: "a.b.kvtml" gives "a.b"; only the KVTML export uses it.
    const QString titel = QFileInfo(path).completeBaseName();
    int felder = 0;
    const Result written = writer.writeFrom(path, [&](Bytestrom &strom) {
        bool gehalten = true;
        switch (format) {
        case Austauschformat::Csv:
            csvExportieren(records, trenner, strom);
            break;
        case Austauschformat::Kvtml:
            gehalten = kvtmlExportieren(records, titel, strom);
            break;
        case Austauschformat::Text:
            gehalten = bool(textExportieren(records, strom, felder));
            break;
        }
        return gehalten
            ? Result::success()
            : Result::failure(QStringLiteral("ein Feld enthält ein Zeichen, das das Format nicht speichern kann"));
    });
    if (written)
        umbrochen = felder;
    return written;
}
