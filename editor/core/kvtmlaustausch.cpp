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


// Translation id -> text.
QHash<QString, QString> eintragLesen(QXmlStreamReader &xml)
{
    QHash<QString, QString> texte;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("translation")) {
            xml.skipCurrentElement();
            continue;
        }
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("text"))
                texte.insert(id, xml.readElementText(QXmlStreamReader::SkipChildElements));
            else
                xml.skipCurrentElement();
        }
    }
    return texte;
}

QStringList kennungenLesen(QXmlStreamReader &xml)
{
    QStringList ids;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("identifier"))
            ids.append(xml.attributes().value(QLatin1String("id")).toString());
        xml.skipCurrentElement();
    }
    return ids;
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

std::optional<QVector<Datensatz>> kvtmlImportieren(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("kvtml"))
        return std::nullopt;
    const QStringView version = xml.attributes().value(QLatin1String("version"));
    if (!version.isEmpty() && !version.startsWith(u'2'))
        return std::nullopt;

    QStringList kennungen;
    QVector<QHash<QString, QString>> eintraege;
    bool zuViele = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("identifiers")) {
            kennungen = kennungenLesen(xml);
        } else if (xml.name() == QLatin1String("entries")) {
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("entry")) {
                    xml.skipCurrentElement();
                    continue;
                }
                if (eintraege.size() >= kMax16Bit) {
                    zuViele = true;
                    xml.skipCurrentElement();
                    continue;
                }
                eintraege.append(eintragLesen(xml));
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // The rest of the document must be well-formed too.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError() || zuViele)
        return std::nullopt;

    const QString begriff = kennungen.value(0, QStringLiteral("0"));
    const QString uebersetzung = kennungen.value(1, QStringLiteral("1"));
    QVector<Datensatz> records;
    records.reserve(eintraege.size());
    for (const QHash<QString, QString> &texte : std::as_const(eintraege)) {
        const QString links = texte.value(begriff);
        const QString rechts = texte.value(uebersetzung);
        if (links.size() > kMax16Bit || rechts.size() > kMax16Bit)
            return std::nullopt;
        const std::array<QString, 3> a = formenTeilen(links);
        const std::array<QString, 3> b = formenTeilen(rechts);
        records.append({a[0], a[1], a[2], b[0], b[1], b[2]});
    }
    if (!uebungsdateiTauglich(records))
        return std::nullopt;
    return records;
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
