#include "kvtmlaustausch.h"

#include "austauschformen.h"
#include "datensatztabelle.h"
#include "fortschritt.h"
#include "grenzen.h"

#include <QHash>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

namespace {

// The document in UTF-8, as the parser reads it: UTF-8 as it stands, any
// other encoding its byte order mark or declaration names decoded first.
// False for an encoding Qt does not know or bytes that are not valid in it.
bool alsUtf8(QByteArray bytes, QByteArray &utf8)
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
            while (i >= 0 && ++i < kopf.size()
                   && (kopf.at(i) == ' ' || kopf.at(i) == '\t' || kopf.at(i) == '\r' || kopf.at(i) == '\n')) {}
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
        utf8 = std::move(bytes);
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
// Blocks are first tested without a branch per byte, which the compiler
// vectorises; only a block with a suspect byte is looked at closely.
bool xmlZeichenErlaubt(const QByteArray &utf8)
{
    const auto *d = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype n = utf8.size();
    constexpr qsizetype kBlock = 64;
    for (qsizetype anfang = 0; anfang < n; anfang += kBlock) {
        const qsizetype ende = std::min(n, anfang + kBlock);
        unsigned verdacht = 0;
        for (qsizetype i = anfang; i < ende; ++i)
            verdacht |= unsigned(d[i] < 0x20) | unsigned(d[i] == 0xEF);
        if (!verdacht)
            continue;
        for (qsizetype i = anfang; i < ende; ++i) {
            const unsigned char c = d[i];
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            if (c == 0xEF && i + 2 < n && d[i + 1] == 0xBF && (d[i + 2] == 0xBE || d[i + 2] == 0xBF))
                return false;
        }
    }
    return true;
}

// Looked for by its first byte, which memchr finds far faster than memmem
// compares: the bytes sought are rare in vocabulary files.
bool enthaelt(const QByteArray &bytes, const char *was)
{
    const std::size_t laenge = std::strlen(was);
    const char *p = bytes.constData();
    const char *const ende = p + bytes.size();
    while (std::size_t(ende - p) >= laenge) {
        p = static_cast<const char *>(std::memchr(p, was[0], std::size_t(ende - p) - laenge + 1));
        if (!p)
            return false;
        if (std::memcmp(p, was, laenge) == 0)
            return true;
        ++p;
    }
    return false;
}

bool xmlZeichen(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

void utf8Anhaengen(char32_t code, QByteArray &ziel)
{
    char puffer[4];
    int n;
    if (code < 0x80) {
        puffer[0] = char(code);
        n = 1;
    } else if (code < 0x800) {
        puffer[0] = char(0xC0 | (code >> 6));
        puffer[1] = char(0x80 | (code & 0x3F));
        n = 2;
    } else if (code < 0x10000) {
        puffer[0] = char(0xE0 | (code >> 12));
        puffer[1] = char(0x80 | ((code >> 6) & 0x3F));
        puffer[2] = char(0x80 | (code & 0x3F));
        n = 3;
    } else {
        puffer[0] = char(0xF0 | (code >> 18));
        puffer[1] = char(0x80 | ((code >> 12) & 0x3F));
        puffer[2] = char(0x80 | ((code >> 6) & 0x3F));
        puffer[3] = char(0x80 | (code & 0x3F));
        n = 4;
    }
    ziel.append(puffer, n);
}

// Resolves the references of a text or attribute value as the parser left
// it, appending its UTF-8 to ziel: the five predefined entities and
// character references. Any other entity is refused, so that no entity a DTD
// declares is ever expanded. ziel may be null to check only.
bool referenzenAufloesen(const char *s, QByteArray *ziel)
{
    const char *amp = std::strchr(s, '&');
    if (!amp) {
        if (ziel)
            ziel->append(s);
        return true;
    }
    while (amp) {
        if (ziel)
            ziel->append(s, amp - s);
        const char *semi = std::strchr(amp, ';');
        if (!semi)
            return false;
        const QByteArrayView ref(amp + 1, semi - amp - 1);
        char einfach = 0;
        if (ref == "amp")
            einfach = '&';
        else if (ref == "lt")
            einfach = '<';
        else if (ref == "gt")
            einfach = '>';
        else if (ref == "quot")
            einfach = '"';
        else if (ref == "apos")
            einfach = '\'';
        if (einfach) {
            if (ziel)
                ziel->append(einfach);
        } else if (ref.size() >= 2 && ref.at(0) == '#') {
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
            if (ziel)
                utf8Anhaengen(code, *ziel);
        } else {
            return false;
        }
        s = semi + 1;
        amp = std::strchr(s, '&');
    }
    if (ziel)
        ziel->append(s);
    return true;
}

// Compared in one pass over the name, without measuring it first.
bool heisst(const pugi::xml_node &node, const char *name)
{
    const char *lokal = node.name();
    for (const char *c = lokal; *c; ++c) {
        if (*c == ':')
            lokal = c + 1;
    }
    return std::strcmp(lokal, name) == 0 && node.type() == pugi::node_element;
}

// The value of the unprefixed attribute, references resolved.
QString attribut(const pugi::xml_node &node, const char *name)
{
    QByteArray wert;
    if (const pugi::xml_attribute a = node.attribute(name))
        referenzenAufloesen(a.value(), &wert);
    return QString::fromUtf8(wert);
}

// The element's own text and CDATA in UTF-8 appended to ziel, child
// elements skipped. False when the element holds more than one text node or
// anything else: white space between them may then have been dropped by a
// parse that keeps only white space standing alone.
bool elementTextAnhaengen(const pugi::xml_node &node, QByteArray &ziel)
{
    bool einfach = true;
    for (pugi::xml_node kind = node.first_child(); kind; kind = kind.next_sibling()) {
        const pugi::xml_node_type typ = kind.type();
        if (typ == pugi::node_pcdata)
            referenzenAufloesen(kind.value(), &ziel);
        else if (typ == pugi::node_cdata)
            ziel.append(kind.value());
        einfach = einfach && typ == pugi::node_pcdata && !kind.next_sibling();
    }
    return einfach;
}

QString elementText(const pugi::xml_node &node, bool &einfach)
{
    QByteArray text;
    einfach = elementTextAnhaengen(node, text) && einfach;
    return QString::fromUtf8(text);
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
    // Names are short: a loop here beats a call per name.
    const char *doppelpunkt = name;
    while (*doppelpunkt && *doppelpunkt != ':')
        ++doppelpunkt;
    if (!*doppelpunkt)
        return true;
    const QByteArrayView praefix(name, doppelpunkt - name);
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

// What a document holds anywhere, so that the walk below leaves out the
// checks that cannot fail.
struct Pruefungen
{
    bool cdataEnde = true; // "]]>" somewhere
    bool namensraeume = true; // a prefix declared somewhere
    bool referenzen = true; // '&' somewhere
};

// What the parser does not check of well-formedness: one root element and
// no text beside it, references, attributes named once and without '<',
// namespace prefixes declared. Walks the tree without recursion, so that
// deep nesting costs no stack.
bool wohlgeformt(const pugi::xml_document &doc, const Pruefungen &pruefungen)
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
        const pugi::xml_node_type typ = node.type();
        if (typ == pugi::node_declaration)
            return false;
        if (typ == pugi::node_pcdata) {
            if ((pruefungen.referenzen && !referenzenAufloesen(node.value(), nullptr))
                || (pruefungen.cdataEnde && std::strstr(node.value(), "]]>")))
                return false;
        } else if (typ == pugi::node_element) {
            if (pruefungen.namensraeume)
                praefixeZaehlen(node, praefixe, 1);
            if (!praefixBekannt(node.name(), praefixe))
                return false;
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
                const char *wert = a.value();
                if (std::strchr(wert, '<') || (pruefungen.referenzen && !referenzenAufloesen(wert, nullptr))
                    || !praefixBekannt(a.name(), praefixe))
                    return false;
                for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
                    if (std::strcmp(a.name(), b.name()) == 0)
                        return false;
                }
            }
            if (const pugi::xml_node kind = node.first_child()) {
                node = kind;
                continue;
            }
            if (pruefungen.namensraeume)
                praefixeZaehlen(node, praefixe, -1);
        }
        // Next in document order: the sibling, else the next of an ancestor.
        pugi::xml_node naechster = node.next_sibling();
        while (!naechster) {
            node = node.parent();
            if (!node || node.type() == pugi::node_document)
                return true;
            if (pruefungen.namensraeume)
                praefixeZaehlen(node, praefixe, -1);
            naechster = node.next_sibling();
        }
        node = naechster;
    }
    return true;
}

// One identifier: its id, and its name and locale where the file gives them.
KvtmlSprache kennungLesen(const pugi::xml_node &kennung, bool &einfach)
{
    KvtmlSprache sprache;
    sprache.id = attribut(kennung, "id");
    for (pugi::xml_node kind = kennung.first_child(); kind; kind = kind.next_sibling()) {
        if (heisst(kind, "name"))
            sprache.name = elementText(kind, einfach);
        else if (heisst(kind, "locale"))
            sprache.locale = elementText(kind, einfach);
    }
    return sprache;
}

// The translation ids of a document, each numbered once in order of first
// use. Ids are plain numbers nearly always: looked up without a copy.
class IdVerzeichnis
{
public:
    explicit IdVerzeichnis(KvtmlTexte &texte) : m_texte(texte) {}

    int nummer(const pugi::xml_attribute &id)
    {
        const char *roh = id.value();
        QByteArray aufgeloest;
        if (std::strchr(roh, '&')) {
            referenzenAufloesen(roh, &aufgeloest);
            roh = aufgeloest.constData() ? aufgeloest.constData() : "";
        }
        const QByteArrayView view(roh);
        if (m_utf8.size() <= 8) {
            for (qsizetype i = 0; i < m_utf8.size(); ++i) {
                if (m_utf8.at(i) == view)
                    return int(i);
            }
        } else if (const auto it = m_nummern.constFind(QByteArray::fromRawData(view.data(), view.size()));
                   it != m_nummern.cend()) {
            return *it;
        }
        const int neu = int(m_utf8.size());
        m_utf8.append(view.toByteArray());
        m_nummern.insert(m_utf8.constLast(), neu);
        // A missing id is no id, not an empty one.
        m_texte.ids.append(id ? QString::fromUtf8(view) : QString());
        return neu;
    }

private:
    KvtmlTexte &m_texte;
    QVector<QByteArray> m_utf8;
    QHash<QByteArray, int> m_nummern;
};

enum class Gelesen { Nein, Ja, Gemischt };

// Reads the document in one pass: the identifiers, and each entry's texts
// of every id. Nein when it is no well-formed version-2 vocabulary file.
// pugixml parses in place and knows no DTD: a declaration is skipped, its
// entities stay undefined. Without alleLeerraeume, white space between
// elements makes no node, which halves the tree; Gemischt then tells that a
// text element held more than one node, whose white space may be missing.
// The bytes are parsed in place: in their own buffer when nothing else
// holds them, else in a copy.
Gelesen einmalLesen(QByteArray bytes, bool alleLeerraeume, QVector<KvtmlSprache> &sprachen, KvtmlTexte &texte)
{
    QByteArray utf8;
    if (!alsUtf8(std::move(bytes), utf8) || !xmlZeichenErlaubt(utf8))
        return Gelesen::Nein;
    // Nothing, not even white space, may stand before the declaration.
    const bool deklarationVorn = utf8.startsWith("<?xml") || utf8.startsWith("\xEF\xBB\xBF<?xml");
    Pruefungen pruefungen;
    pruefungen.cdataEnde = enthaelt(utf8, "]]>");
    pruefungen.namensraeume = enthaelt(utf8, "xmlns:");
    pruefungen.referenzen = std::memchr(utf8.constData(), '&', std::size_t(utf8.size())) != nullptr;
    pugi::xml_document doc;
    // References are resolved here, not by the parser, which would leave an
    // unknown one as it stands.
    constexpr unsigned kFlags = pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol
        | pugi::parse_declaration | pugi::parse_pi;
    const unsigned flags = kFlags | (alleLeerraeume ? pugi::parse_ws_pcdata : pugi::parse_ws_pcdata_single);
    if (!doc.load_buffer_inplace(utf8.data(), std::size_t(utf8.size()), flags, pugi::encoding_utf8))
        return Gelesen::Nein;
    if (doc.first_child().type() == pugi::node_declaration && !deklarationVorn)
        return Gelesen::Nein;
    if (!wohlgeformt(doc, pruefungen))
        return Gelesen::Nein;
    const pugi::xml_node wurzel = doc.document_element();
    if (!heisst(wurzel, "kvtml"))
        return Gelesen::Nein;
    const QString version = attribut(wurzel, "version");
    if (!version.isEmpty() && !version.startsWith(u'2'))
        return Gelesen::Nein;
    bool einfach = true;
    IdVerzeichnis ids(texte);
    // The texts take less than the document; reserved once.
    texte.utf8.reserve(utf8.size() / 4);
    for (pugi::xml_node teil = wurzel.first_child(); teil; teil = teil.next_sibling()) {
        if (heisst(teil, "identifiers")) {
            for (pugi::xml_node kennung = teil.first_child(); kennung; kennung = kennung.next_sibling()) {
                if (heisst(kennung, "identifier"))
                    sprachen.append(kennungLesen(kennung, einfach));
            }
        } else if (heisst(teil, "entries")) {
            qsizetype eintraege = 0;
            for (pugi::xml_node entry = teil.first_child(); entry; entry = entry.next_sibling()) {
                if (!heisst(entry, "entry"))
                    continue;
                texte.eintraege.append(texte.texte.size());
                for (pugi::xml_node uebersetzung = entry.first_child(); uebersetzung;
                     uebersetzung = uebersetzung.next_sibling()) {
                    if (!heisst(uebersetzung, "translation"))
                        continue;
                    // The last text element of a translation counts.
                    pugi::xml_node letzter;
                    for (pugi::xml_node text = uebersetzung.first_child(); text; text = text.next_sibling()) {
                        if (heisst(text, "text"))
                            letzter = text;
                    }
                    const int id = ids.nummer(uebersetzung.attribute("id"));
                    if (!letzter)
                        continue;
                    const qsizetype anfang = texte.utf8.size();
                    einfach = elementTextAnhaengen(letzter, texte.utf8) && einfach;
                    texte.texte.append({id, anfang, texte.utf8.size() - anfang});
                }
                Stapelfortschritt::schritt(++eintraege);
            }
        }
    }
    texte.utf8.squeeze();
    return einfach || alleLeerraeume ? Gelesen::Ja : Gelesen::Gemischt;
}

// Reads the document with the smaller tree, and again with every white
// space node only where a text element mixes nodes. The first parse takes
// the bytes; the second gets them from nochmal, or, without it, from a
// copy kept of them.
bool dokumentLesen(QByteArray bytes, const std::function<bool(QByteArray &)> &nochmal, QVector<KvtmlSprache> &sprachen,
                   KvtmlTexte &texte)
{
    const QByteArray behalten = nochmal ? QByteArray() : bytes;
    const Gelesen gelesen = einmalLesen(std::move(bytes), false, sprachen, texte);
    if (gelesen != Gelesen::Gemischt)
        return gelesen == Gelesen::Ja;
    sprachen.clear();
    texte = KvtmlTexte();
    QByteArray wieder = behalten;
    if (nochmal && !nochmal(wieder))
        return false;
    return einmalLesen(std::move(wieder), true, sprachen, texte) == Gelesen::Ja;
}

// Bytes written through a pointer into a buffer sized beforehand.
struct Ausgabe
{
    char *p;

    template<std::size_t N> void text(const char (&literal)[N])
    {
        std::memcpy(p, literal, N - 1);
        p += N - 1;
    }
    void zahl(qsizetype n)
    {
        char ziffern[20];
        int i = 0;
        do {
            ziffern[i++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (i > 0)
            *p++ = ziffern[--i];
    }
    void utf8(char32_t code)
    {
        if (code < 0x800) {
            *p++ = char(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
            *p++ = char(0xE0 | (code >> 12));
            *p++ = char(0x80 | ((code >> 6) & 0x3F));
        } else {
            *p++ = char(0xF0 | (code >> 18));
            *p++ = char(0x80 | ((code >> 12) & 0x3F));
            *p++ = char(0x80 | ((code >> 6) & 0x3F));
        }
        *p++ = char(0x80 | (code & 0x3F));
    }

    // The text as XML's character data: at most 6 bytes per UTF-16 unit.
    // A CR written as it stands would come back as a line feed, since XML
    // readers normalise line ends; as a reference it stays. False for a
    // character XML 1.0 cannot carry, not even as a reference.
    bool escaped(QStringView t)
    {
        const char16_t *d = t.utf16();
        const qsizetype n = t.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = d[i];
            if (u >= 0x20 && u < 0x80) {
                switch (u) {
                case u'<':
                    text("&lt;");
                    break;
                case u'>':
                    text("&gt;");
                    break;
                case u'&':
                    text("&amp;");
                    break;
                case u'"':
                    text("&quot;");
                    break;
                default:
                    *p++ = char(u);
                }
            } else if (u < 0x20) {
                if (u == u'\r')
                    text("&#13;");
                else if (u == u'\t' || u == u'\n')
                    *p++ = char(u);
                else
                    return false;
            } else if (QChar::isHighSurrogate(u)) {
                if (i + 1 >= n || !QChar::isLowSurrogate(d[i + 1]))
                    return false;
                utf8(QChar::surrogateToUcs4(u, d[i + 1]));
                ++i;
            } else if (QChar::isLowSurrogate(u) || u == 0xFFFE || u == 0xFFFF) {
                return false;
            } else {
                utf8(u);
            }
        }
        return true;
    }

    // The forms of one side joined as formenVerbinden joins them.
    bool formen(const QString &a, const QString &b, const QString &c)
    {
        if (!escaped(a))
            return false;
        if (b.isEmpty() && c.isEmpty())
            return true;
        text(" / ");
        if (!escaped(b))
            return false;
        if (c.isEmpty())
            return true;
        text(" / ");
        return escaped(c);
    }

    // A side's text element: empty, or its forms joined.
    bool textElement(const QString &a, const QString &b, const QString &c)
    {
        if (a.isEmpty() && b.isEmpty() && c.isEmpty()) {
            text("        <text/>\n");
            return true;
        }
        text("        <text>");
        if (!formen(a, b, c))
            return false;
        text("</text>\n");
        return true;
    }
};

} // namespace

Result kvtmlAnalysieren(const QByteArray &bytes, KvtmlVorschlag &vorschlag)
{
    return kvtmlAnalysieren(QByteArray(bytes), {}, vorschlag);
}

Result kvtmlAnalysieren(QByteArray &&bytes, const std::function<bool(QByteArray &)> &nochmal, KvtmlVorschlag &vorschlag)
{
    QVector<KvtmlSprache> sprachen;
    auto texte = std::make_shared<KvtmlTexte>();
    if (!dokumentLesen(std::move(bytes), nochmal, sprachen, *texte))
        return Result::failure(QStringLiteral("kein gültiges KVTML (Version 2)"));
    // Without identifiers, the first ids the entries use stand for the languages.
    if (sprachen.isEmpty()) {
        for (qsizetype i = 0; i < texte->ids.size() && i < 16; ++i)
            sprachen.append({texte->ids.at(i), QString(), QString()});
    }
    vorschlag.sprachen = sprachen;
    vorschlag.wahl.begriff = sprachen.value(0).id;
    vorschlag.wahl.uebersetzung = sprachen.value(1).id;
    if (vorschlag.wahl.begriff.isNull())
        vorschlag.wahl.begriff = QStringLiteral("0");
    if (vorschlag.wahl.uebersetzung.isNull())
        vorschlag.wahl.uebersetzung = QStringLiteral("1");
    vorschlag.texte = std::move(texte);
    return Result::success();
}

Result kvtmlImportieren(const KvtmlTexte &texte, const KvtmlWahl &wahl, Importergebnis &ergebnis, qsizetype hoechstens)
{
    // Which side each id stands for, the term's first.
    QVector<signed char> seiten(texte.ids.size(), -1);
    for (qsizetype i = 0; i < texte.ids.size(); ++i) {
        const QString &id = texte.ids.at(i);
        seiten[i] = static_cast<signed char>(id == wahl.begriff ? 0 : id == wahl.uebersetzung ? 1 : -1);
    }
    Importergebnis gelesen;
    gelesen.records.reserve(std::min<qsizetype>(texte.eintraege.size(), hoechstens));
    const char *pool = texte.utf8.constData();
    for (qsizetype e = 0; e < texte.eintraege.size(); ++e) {
        const qsizetype ende = e + 1 < texte.eintraege.size() ? texte.eintraege.at(e + 1) : texte.texte.size();
        // A later translation of the same id takes the place of an earlier one.
        const KvtmlTexte::Text *seite[2] = {nullptr, nullptr};
        for (qsizetype t = texte.eintraege.at(e); t < ende; ++t) {
            const KvtmlTexte::Text &text = texte.texte.at(t);
            if (const int s = seiten.at(text.id); s >= 0)
                seite[s] = &text;
        }
        QString links;
        QString rechts;
        if (seite[0])
            links = QString::fromUtf8(pool + seite[0]->anfang, seite[0]->laenge);
        if (seite[1])
            rechts = QString::fromUtf8(pool + seite[1]->anfang, seite[1]->laenge);
        if (links.size() > kMax16Bit || rechts.size() > kMax16Bit)
            return Result::failure(QStringLiteral("ein Text mit mehr als %1 Zeichen").arg(kMax16Bit));
        const std::array<QString, 3> a = formenTeilen(steuerzeichenEntfernen(links, gelesen.steuerzeichen),
                                                      wahl.formen);
        const std::array<QString, 3> b = formenTeilen(steuerzeichenEntfernen(rechts, gelesen.steuerzeichen),
                                                      wahl.formen);
        if (a[0].isEmpty() && a[1].isEmpty() && a[2].isEmpty() && b[0].isEmpty() && b[1].isEmpty() && b[2].isEmpty()) {
            gelesen.leer = std::min(gelesen.leer + 1, kMax16Bit);
            continue;
        }
        if (gelesen.records.size() >= hoechstens) {
            gelesen.zuViele = hoechstens >= kMax16Bit;
            break;
        }
        gelesen.records.append({a[0], a[1], a[2], b[0], b[1], b[2]});
    }
    ergebnis = std::move(gelesen);
    return Result::success();
}

Result kvtmlImportieren(const QByteArray &bytes, const KvtmlWahl &wahl, Importergebnis &ergebnis, qsizetype hoechstens)
{
    QVector<KvtmlSprache> sprachen;
    KvtmlTexte texte;
    if (!dokumentLesen(bytes, {}, sprachen, texte))
        return Result::failure(QStringLiteral("kein gültiges KVTML (Version 2)"));
    return kvtmlImportieren(texte, wahl, ergebnis, hoechstens);
}

std::optional<QVector<Datensatz>> kvtmlImportieren(const QByteArray &bytes)
{
    KvtmlVorschlag vorschlag;
    Importergebnis ergebnis;
    if (!kvtmlAnalysieren(bytes, vorschlag) || !kvtmlImportieren(*vorschlag.texte, vorschlag.wahl, ergebnis)
        || ergebnis.zuViele || !uebungsdateiTauglich(ergebnis.records))
        return std::nullopt;
    return ergebnis.records;
}

bool kvtmlExportieren(const QVector<Datensatz> &records, const QString &title, Bytestrom &strom)
{
    const QStringView lektion = title.isEmpty() ? QStringView(u"Wortello") : QStringView(title);
    // Written straight into room for the fixed markup and 6 bytes per
    // character at most, indented as QXmlStreamWriter indents.
    Ausgabe aus{strom.platz(1024 + 6 * title.size())};
    aus.text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
             "<kvtml version=\"2.0\">\n"
             "  <information>\n"
             "    <generator>Wortello-Eingabemodul</generator>\n");
    if (title.isEmpty()) {
        aus.text("    <title/>\n");
    } else {
        aus.text("    <title>");
        if (!aus.escaped(title))
            return false;
        aus.text("</title>\n");
    }
    // The editor does not know the languages; the term side is German.
    aus.text("  </information>\n"
             "  <identifiers>\n"
             "    <identifier id=\"0\">\n"
             "      <name>Begriff</name>\n"
             "      <locale>de</locale>\n"
             "    </identifier>\n"
             "    <identifier id=\"1\">\n"
             "      <name>\xC3\x9C"
             "bersetzung</name>\n"
             "      <locale>und</locale>\n"
             "    </identifier>\n"
             "  </identifiers>\n"
             "  <entries>\n");
    strom.weiter(aus.p);
    for (qsizetype i = 0; i < records.size(); ++i) {
        Stapelfortschritt::schritt(i);
        const Datensatz &record = records.at(i);
        aus.p = strom.platz(320
                            + 6
                                * (record.Spr1A.size() + record.Spr1B.size() + record.Spr1C.size() + record.Spr2A.size()
                                   + record.Spr2B.size() + record.Spr2C.size()));
        aus.text("    <entry id=\"");
        aus.zahl(i);
        aus.text("\">\n"
                 "      <translation id=\"0\">\n");
        if (!aus.textElement(record.Spr1A, record.Spr1B, record.Spr1C))
            return false;
        aus.text("      </translation>\n"
                 "      <translation id=\"1\">\n");
        if (!aus.textElement(record.Spr2A, record.Spr2B, record.Spr2C))
            return false;
        aus.text("      </translation>\n"
                 "    </entry>\n");
        strom.weiter(aus.p);
    }
    // KDE's programs show the entries of lessons; one lesson holds them all.
    aus.p = strom.platz(128 + 6 * lektion.size());
    aus.text("  </entries>\n"
             "  <lessons>\n"
             "    <container>\n"
             "      <name>");
    aus.escaped(lektion);
    aus.text("</name>\n");
    strom.weiter(aus.p);
    for (qsizetype i = 0; i < records.size(); ++i) {
        aus.p = strom.platz(64);
        aus.text("      <entry id=\"");
        aus.zahl(i);
        aus.text("\"/>\n");
        strom.weiter(aus.p);
    }
    aus.p = strom.platz(64);
    aus.text("    </container>\n"
             "  </lessons>\n"
             "</kvtml>\n");
    strom.weiter(aus.p);
    return true;
}

std::optional<QByteArray> kvtmlExportieren(const QVector<Datensatz> &records, const QString &title)
{
    Ergebnis<QByteArray> bytes = inhaltSammeln([&](Bytestrom &strom) {
        return kvtmlExportieren(records, title, strom) ? Result::success() : Result::failure(QString());
    });
    if (!bytes)
        return std::nullopt;
    return std::move(bytes).value();
}
