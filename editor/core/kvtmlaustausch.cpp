#include "kvtmlaustausch.h"

#include "austauschformen.h"
#include "datensatztabelle.h"
#include "fortschritt.h"
#include "grenzen.h"

#include <QBuffer>
#include <QHash>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>
#include <QXmlStreamWriter>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

namespace {

// The document in UTF-8, as the parser reads it: UTF-8 as it stands, any
// other encoding its byte order mark or declaration names decoded first.
// False for an encoding Qt does not know or bytes that are not valid in it.
bool alsUtf8(const QByteArray &bytes, QByteArray &utf8)
{
    QByteArray name = "UTF-8";
    if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes)) {
        name = QStringConverter::nameForEncoding(*bom);
    } else if (bytes.startsWith("<?xml")) {
        const qsizetype ende = bytes.indexOf("?>");
        const QByteArray kopf = bytes.left(ende < 0 ? 0 : ende);
        const qsizetype at = kopf.indexOf("encoding");
        if (at >= 0) {
            qsizetype i = kopf.indexOf('=', at);
            while (i >= 0 && ++i < kopf.size() && (kopf.at(i) == ' ' || kopf.at(i) == '\t' || kopf.at(i) == '\r' || kopf.at(i) == '\n')) {
            }
            if (i < 0 || i >= kopf.size() || (kopf.at(i) != '"' && kopf.at(i) != '\''))
                return false;
            const qsizetype zu = kopf.indexOf(kopf.at(i), i + 1);
            if (zu < 0)
                return false;
            name = kopf.mid(i + 1, zu - i - 1);
        }
    }
    const QByteArray klein = name.toLower();
    if (klein == "utf-8" || klein == "utf8") {
        if (!bytes.isValidUtf8())
            return false;
        utf8 = bytes;
        return true;
    }
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return false;
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    utf8 = text.toUtf8();
    return true;
}

// Characters XML 1.0 does not allow in a document, not even escaped:
// control characters other than tab and line ends, U+FFFE and U+FFFF.
bool xmlZeichenErlaubt(const QByteArray &utf8)
{
    const auto *d = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype n = utf8.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = d[i];
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        if (c == 0xEF && i + 2 < n && d[i + 1] == 0xBF && (d[i + 2] == 0xBE || d[i + 2] == 0xBF))
            return false;
    }
    return true;
}

bool xmlZeichen(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Resolves the references of a text or attribute value as the parser left
// it: the five predefined entities and character references. Any other
// entity is refused, so that no entity a DTD declares is ever expanded.
// ziel may be null to check only.
bool referenzenAufloesen(const char *s, QString *ziel)
{
    const char *amp = std::strchr(s, '&');
    if (!amp) {
        if (ziel)
            ziel->append(QString::fromUtf8(s));
        return true;
    }
    QByteArray aufgeloest;
    while (amp) {
        aufgeloest.append(s, amp - s);
        const char *semi = std::strchr(amp, ';');
        if (!semi)
            return false;
        const QByteArrayView ref(amp + 1, semi - amp - 1);
        if (ref == "amp")
            aufgeloest.append('&');
        else if (ref == "lt")
            aufgeloest.append('<');
        else if (ref == "gt")
            aufgeloest.append('>');
        else if (ref == "quot")
            aufgeloest.append('"');
        else if (ref == "apos")
            aufgeloest.append('\'');
        else if (ref.size() >= 2 && ref.at(0) == '#') {
            const bool hex = ref.at(1) == 'x';
            const QByteArrayView ziffern = ref.sliced(hex ? 2 : 1);
            if (ziffern.isEmpty() || ziffern.size() > 8)
                return false;
            char32_t code = 0;
            for (const char z : ziffern) {
                int wert;
                if (z >= '0' && z <= '9')
                    wert = z - '0';
                else if (hex && z >= 'a' && z <= 'f')
                    wert = z - 'a' + 10;
                else if (hex && z >= 'A' && z <= 'F')
                    wert = z - 'A' + 10;
                else
                    return false;
                code = code * (hex ? 16 : 10) + char32_t(wert);
            }
            if (!xmlZeichen(code))
                return false;
            aufgeloest.append(QString::fromUcs4(&code, 1).toUtf8());
        } else {
            return false;
        }
        s = semi + 1;
        amp = std::strchr(s, '&');
    }
    aufgeloest.append(s);
    if (ziel)
        ziel->append(QString::fromUtf8(aufgeloest));
    return true;
}

// The name without its namespace prefix, as a namespace-aware reader names it.
QByteArrayView lokalerName(const char *name)
{
    const QByteArrayView view(name);
    const qsizetype doppelpunkt = view.lastIndexOf(':');
    return doppelpunkt < 0 ? view : view.sliced(doppelpunkt + 1);
}

bool heisst(const pugi::xml_node &node, const char *name)
{
    return node.type() == pugi::node_element && lokalerName(node.name()) == QByteArrayView(name);
}

// The value of the unprefixed attribute, references resolved.
QString attribut(const pugi::xml_node &node, const char *name)
{
    QString wert;
    if (const pugi::xml_attribute a = node.attribute(name))
        referenzenAufloesen(a.value(), &wert);
    return wert;
}

// The element's own text and CDATA, child elements skipped.
QString elementText(const pugi::xml_node &node)
{
    QString text;
    for (pugi::xml_node kind = node.first_child(); kind; kind = kind.next_sibling()) {
        if (kind.type() == pugi::node_pcdata)
            referenzenAufloesen(kind.value(), &text);
        else if (kind.type() == pugi::node_cdata)
            text.append(QString::fromUtf8(kind.value()));
    }
    return text;
}

// Namespace prefixes in scope, counted, while the tree is walked.
using Praefixe = QHash<QByteArrayView, int>;

void praefixeZaehlen(const pugi::xml_node &node, Praefixe &praefixe, int schritt)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const QByteArrayView name(a.name());
        if (name.startsWith("xmlns:"))
            praefixe[name.sliced(6)] += schritt;
    }
}

bool praefixBekannt(const char *name, const Praefixe &praefixe)
{
    const QByteArrayView view(name);
    const qsizetype doppelpunkt = view.indexOf(':');
    if (doppelpunkt < 0)
        return true;
    const QByteArrayView praefix = view.first(doppelpunkt);
    return praefix == "xml" || praefix == "xmlns" || praefixe.value(praefix) > 0;
}

// The XML declaration: first in the document, a version, then optionally
// the encoding and standalone, in this order.
bool deklarationGueltig(const pugi::xml_node &deklaration)
{
    if (deklaration.previous_sibling())
        return false;
    const char *erlaubt[] = {"version", "encoding", "standalone"};
    std::size_t naechstes = 0;
    for (pugi::xml_attribute a = deklaration.first_attribute(); a; a = a.next_attribute()) {
        while (naechstes < 3 && std::strcmp(a.name(), erlaubt[naechstes]) != 0)
            ++naechstes;
        if (naechstes == 3 || (naechstes > 0 && !deklaration.first_attribute().name()[0]))
            return false;
        ++naechstes;
    }
    return std::strcmp(deklaration.first_attribute().name(), "version") == 0;
}

// What the parser does not check of well-formedness: one root element and
// no text beside it, references, attributes named once and without '<',
// namespace prefixes declared. Walks the tree without recursion, so that
// deep nesting costs no stack.
bool wohlgeformt(const pugi::xml_document &doc)
{
    int wurzeln = 0;
    for (pugi::xml_node kind = doc.first_child(); kind; kind = kind.next_sibling()) {
        if (kind.type() == pugi::node_declaration && !deklarationGueltig(kind))
            return false;
        if (kind.type() == pugi::node_element)
            ++wurzeln;
        else if (kind.type() == pugi::node_pcdata || kind.type() == pugi::node_cdata) {
            for (const char *c = kind.value(); *c; ++c) {
                if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n')
                    return false;
            }
        }
    }
    if (wurzeln != 1)
        return false;
    Praefixe praefixe;
    pugi::xml_node node = doc.document_element();
    while (node) {
        if (node.type() == pugi::node_declaration)
            return false;
        if (node.type() == pugi::node_pcdata) {
            if (!referenzenAufloesen(node.value(), nullptr) || std::strstr(node.value(), "]]>"))
                return false;
        } else if (node.type() == pugi::node_element) {
            praefixeZaehlen(node, praefixe, 1);
            if (!praefixBekannt(node.name(), praefixe))
                return false;
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
                if (std::strchr(a.value(), '<') || !referenzenAufloesen(a.value(), nullptr)
                    || !praefixBekannt(a.name(), praefixe))
                    return false;
                for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
                    if (std::strcmp(a.name(), b.name()) == 0)
                        return false;
                }
            }
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            praefixeZaehlen(node, praefixe, -1);
        }
        // Next in document order: the sibling, else the next of an ancestor.
        while (node && !node.next_sibling()) {
            node = node.parent();
            if (node.type() == pugi::node_document)
                return true;
            praefixeZaehlen(node, praefixe, -1);
        }
        node = node.next_sibling();
    }
    return true;
}

// One identifier: its id, and its name and locale where the file gives them.
KvtmlSprache kennungLesen(const pugi::xml_node &kennung)
{
    KvtmlSprache sprache;
    sprache.id = attribut(kennung, "id");
    for (pugi::xml_node kind = kennung.first_child(); kind; kind = kind.next_sibling()) {
        if (heisst(kind, "name"))
            sprache.name = elementText(kind);
        else if (heisst(kind, "locale"))
            sprache.locale = elementText(kind);
    }
    return sprache;
}

// Reads the document: the identifiers, and each entry's texts of the two
// ids asked for (all ids seen, when no identifiers are given). False when it
// is no well-formed version-2 vocabulary file. pugixml parses in place and
// knows no DTD: a declaration is skipped, its entities stay undefined.
template <typename Eintrag>
bool dokumentLesen(const QByteArray &bytes, const QString &links, const QString &rechts,
                   QVector<KvtmlSprache> &sprachen, QStringList &gesehen, Eintrag &&eintrag)
{
    QByteArray utf8;
    if (!alsUtf8(bytes, utf8) || !xmlZeichenErlaubt(utf8))
        return false;
    // Nothing, not even white space, may stand before the declaration.
    const bool deklarationVorn = utf8.startsWith("<?xml") || utf8.startsWith("\xEF\xBB\xBF<?xml");
    pugi::xml_document doc;
    // References are resolved here, not by the parser, which would leave an
    // unknown one as it stands.
    constexpr unsigned kFlags = pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol | pugi::parse_ws_pcdata
        | pugi::parse_declaration | pugi::parse_pi;
    if (!doc.load_buffer_inplace(utf8.data(), std::size_t(utf8.size()), kFlags, pugi::encoding_utf8))
        return false;
    if (doc.first_child().type() == pugi::node_declaration && !deklarationVorn)
        return false;
    if (!wohlgeformt(doc))
        return false;
    const pugi::xml_node wurzel = doc.document_element();
    if (!heisst(wurzel, "kvtml"))
        return false;
    const QString version = attribut(wurzel, "version");
    if (!version.isEmpty() && !version.startsWith(u'2'))
        return false;
    bool weiter = true;
    for (pugi::xml_node teil = wurzel.first_child(); teil; teil = teil.next_sibling()) {
        if (heisst(teil, "identifiers")) {
            for (pugi::xml_node kennung = teil.first_child(); kennung; kennung = kennung.next_sibling()) {
                if (heisst(kennung, "identifier"))
                    sprachen.append(kennungLesen(kennung));
            }
        } else if (heisst(teil, "entries")) {
            qsizetype eintraege = 0;
            for (pugi::xml_node entry = teil.first_child(); entry && weiter; entry = entry.next_sibling()) {
                if (!heisst(entry, "entry"))
                    continue;
                QString texte[2];
                for (pugi::xml_node uebersetzung = entry.first_child(); uebersetzung; uebersetzung = uebersetzung.next_sibling()) {
                    if (!heisst(uebersetzung, "translation"))
                        continue;
                    const pugi::xml_attribute idAttribut = uebersetzung.attribute("id");
                    const char *roh = idAttribut.value();
                    // Ids are plain numbers nearly always: compared without a copy.
                    const QString aufgeloest = std::strchr(roh, '&') ? attribut(uebersetzung, "id") : QString();
                    // A missing id is no id, not an empty one.
                    const QAnyStringView id = !idAttribut ? QAnyStringView()
                        : aufgeloest.isNull()              ? QAnyStringView(QUtf8StringView(roh))
                                                           : QAnyStringView(aufgeloest);
                    if (gesehen.size() < 16
                        && std::none_of(gesehen.cbegin(), gesehen.cend(), [&](const QString &g) { return QAnyStringView::equal(g, id); }))
                        gesehen.append(idAttribut ? id.toString() : QString());
                    const int seite = QAnyStringView::equal(id, links) ? 0 : QAnyStringView::equal(id, rechts) ? 1 : -1;
                    if (seite < 0)
                        continue;
                    for (pugi::xml_node text = uebersetzung.first_child(); text; text = text.next_sibling()) {
                        if (heisst(text, "text"))
                            texte[seite] = elementText(text);
                    }
                }
                weiter = eintrag(texte[0], texte[1]);
                Stapelfortschritt::schritt(++eintraege);
            }
        }
    }
    return true;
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
        Stapelfortschritt::schritt(i);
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
