#include "kvtmlaustausch.h"

#include "austauschformen.h"
#include "datensatztabelle.h"
#include "grenzen.h"

#include <QBuffer>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// One identifier: its id, and its name and locale where the file gives them.
KvtmlSprache kennungLesen(QXmlStreamReader &xml)
{
    KvtmlSprache sprache;
    sprache.id = xml.attributes().value(QLatin1String("id")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name"))
            sprache.name = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (xml.name() == QLatin1String("locale"))
            sprache.locale = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else
            xml.skipCurrentElement();
    }
    return sprache;
}

// Reads the document: the identifiers, and each entry's texts of the two
// ids asked for (all ids seen, when no identifiers are given). False when it
// is no well-formed version-2 vocabulary file.
template <typename Eintrag>
bool dokumentLesen(const QByteArray &bytes, const QString &links, const QString &rechts,
                   QVector<KvtmlSprache> &sprachen, QStringList &gesehen, Eintrag &&eintrag)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("kvtml"))
        return false;
    const QStringView version = xml.attributes().value(QLatin1String("version"));
    if (!version.isEmpty() && !version.startsWith(u'2'))
        return false;
    bool weiter = true;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("identifiers")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("identifier"))
                    sprachen.append(kennungLesen(xml));
                else
                    xml.skipCurrentElement();
            }
        } else if (xml.name() == QLatin1String("entries")) {
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("entry") || !weiter) {
                    xml.skipCurrentElement();
                    continue;
                }
                QString texte[2];
                while (xml.readNextStartElement()) {
                    if (xml.name() != QLatin1String("translation")) {
                        xml.skipCurrentElement();
                        continue;
                    }
                    const QString id = xml.attributes().value(QLatin1String("id")).toString();
                    if (gesehen.size() < 16 && !gesehen.contains(id))
                        gesehen.append(id);
                    const int seite = id == links ? 0 : id == rechts ? 1 : -1;
                    while (xml.readNextStartElement()) {
                        if (seite >= 0 && xml.name() == QLatin1String("text"))
                            texte[seite] = xml.readElementText(QXmlStreamReader::SkipChildElements);
                        else
                            xml.skipCurrentElement();
                    }
                }
                weiter = eintrag(texte[0], texte[1]);
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // The rest of the document must be well-formed too.
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

// Characters XML 1.0 cannot carry, not even as a reference.
bool xmlTauglich(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

// A text element. A CR written as it stands would come back as a line feed,
// since XML readers normalise line ends; as a reference it stays.
void textSchreiben(QXmlStreamWriter &xml, const QString &name, const QString &text)
{
    xml.writeStartElement(name);
    const QStringList parts = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13"));
        if (!parts.at(i).isEmpty())
            xml.writeCharacters(parts.at(i));
    }
    xml.writeEndElement();
}

} // namespace

Result kvtmlAnalysieren(const QByteArray &bytes, KvtmlVorschlag &vorschlag)
{
    QVector<KvtmlSprache> sprachen;
    QStringList gesehen;
    if (!dokumentLesen(bytes, QString(), QString(), sprachen, gesehen, [](const QString &, const QString &) { return true; }))
        return Result::failure(QStringLiteral("kein gültiges KVTML (Version 2)"));
    // Without identifiers, the ids the entries use stand for the languages.
    if (sprachen.isEmpty()) {
        for (const QString &id : std::as_const(gesehen))
            sprachen.append({id, QString(), QString()});
    }
    vorschlag.sprachen = sprachen;
    vorschlag.wahl.begriff = sprachen.value(0).id;
    vorschlag.wahl.uebersetzung = sprachen.value(1).id;
    if (vorschlag.wahl.begriff.isNull())
        vorschlag.wahl.begriff = QStringLiteral("0");
    if (vorschlag.wahl.uebersetzung.isNull())
        vorschlag.wahl.uebersetzung = QStringLiteral("1");
    return Result::success();
}

Result kvtmlImportieren(const QByteArray &bytes, const KvtmlWahl &wahl, Importergebnis &ergebnis, qsizetype hoechstens)
{
    Importergebnis gelesen;
    bool zuLang = false;
    QVector<KvtmlSprache> sprachen;
    QStringList gesehen;
    const bool ok = dokumentLesen(bytes, wahl.begriff, wahl.uebersetzung, sprachen, gesehen,
                                  [&](const QString &links, const QString &rechts) {
        if (links.size() > kMax16Bit || rechts.size() > kMax16Bit) {
            zuLang = true;
            return false;
        }
        const std::array<QString, 3> a = formenTeilen(steuerzeichenEntfernen(links, gelesen.steuerzeichen), wahl.formen);
        const std::array<QString, 3> b = formenTeilen(steuerzeichenEntfernen(rechts, gelesen.steuerzeichen), wahl.formen);
        if (a[0].isEmpty() && a[1].isEmpty() && a[2].isEmpty() && b[0].isEmpty() && b[1].isEmpty() && b[2].isEmpty()) {
            gelesen.leer = std::min(gelesen.leer + 1, kMax16Bit);
            return true;
        }
        if (gelesen.records.size() >= hoechstens) {
            gelesen.zuViele = hoechstens >= kMax16Bit;
            return false;
        }
        gelesen.records.append({a[0], a[1], a[2], b[0], b[1], b[2]});
        return true;
    });
    if (!ok)
        return Result::failure(QStringLiteral("kein gültiges KVTML (Version 2)"));
    if (zuLang)
        return Result::failure(QStringLiteral("ein Text mit mehr als %1 Zeichen").arg(kMax16Bit));
    ergebnis = std::move(gelesen);
    return Result::success();
}

std::optional<QVector<Datensatz>> kvtmlImportieren(const QByteArray &bytes)
{
    KvtmlVorschlag vorschlag;
    Importergebnis ergebnis;
    if (!kvtmlAnalysieren(bytes, vorschlag) || !kvtmlImportieren(bytes, vorschlag.wahl, ergebnis)
        || ergebnis.zuViele || !uebungsdateiTauglich(ergebnis.records))
        return std::nullopt;
    return ergebnis.records;
}

std::optional<QByteArray> kvtmlExportieren(const QVector<Datensatz> &records, const QString &title)
{
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            if (!xmlTauglich(record.feld(position)))
                return std::nullopt;
        }
    }
    if (!xmlTauglich(title))
        return std::nullopt;

    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Wortello-Eingabemodul"));
    textSchreiben(xml, QStringLiteral("title"), title);
    xml.writeEndElement();

    // The editor does not know the languages; the term side is German.
    xml.writeStartElement(QStringLiteral("identifiers"));
    const QString namen[] = {QStringLiteral("Begriff"), QStringLiteral("Übersetzung")};
    const QString sprachen[] = {QStringLiteral("de"), QStringLiteral("und")};
    for (int id = 0; id < 2; ++id) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        xml.writeTextElement(QStringLiteral("name"), namen[id]);
        xml.writeTextElement(QStringLiteral("locale"), sprachen[id]);
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("entries"));
    for (qsizetype i = 0; i < records.size(); ++i) {
        const Datensatz &record = records.at(i);
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        const QString texte[] = {formenVerbinden(record.Spr1A, record.Spr1B, record.Spr1C),
                                 formenVerbinden(record.Spr2A, record.Spr2B, record.Spr2C)};
        for (int id = 0; id < 2; ++id) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
            textSchreiben(xml, QStringLiteral("text"), texte[id]);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // KDE's programs show the entries of lessons; one lesson holds them all.
    xml.writeStartElement(QStringLiteral("lessons"));
    xml.writeStartElement(QStringLiteral("container"));
    textSchreiben(xml, QStringLiteral("name"), title.isEmpty() ? QStringLiteral("Wortello") : title);
    for (qsizetype i = 0; i < records.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
    }
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        return std::nullopt;
    return body;
}
