#include "csvaustausch.h"

#include "ascii8.h"
#include "cp1252.h"
#include "dateilog.h"
#include "datensatztabelle.h"
#include "fortschritt.h"
#include "textaustausch.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <QVarLengthArray>

#include <cstring>
#include <utility>

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");
// Rows looked at for the guesses.
constexpr int kProbe = 200;

using Zellen = QVarLengthArray<QByteArray, 8>;

// Line ends in the bytes, CR LF counted once.
qsizetype zeilenenden(const char *d, qsizetype n)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == '\n' || (d[i] == '\r' && (i + 1 >= n || d[i + 1] != '\n')))
            ++count;
    }
    return count;
}

// Splits the bytes into rows of cells as spreadsheet programs read them.
// zeile(const Zellen &, qsizetype line) gets each row and the line it starts
// on; returning false stops.
template<typename Zeile> void zerlegen(const QByteArray &bytes, char trenner, Zeile &&zeile)
{
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    auto zellenEnde = [&](qsizetype p) {
        while (p < n && d[p] != trenner && d[p] != '\r' && d[p] != '\n')
            ++p;
        return p;
    };
    qsizetype pos = 0;
    qsizetype nr = 1;
    Zellen cells;
    while (pos < n) {
        cells.clear();
        const qsizetype zeilenNr = nr;
        for (;;) {
            if (pos < n && d[pos] == '"') {
                const qsizetype start = pos;
                const qsizetype startNr = nr;
                QByteArray cell;
                bool zu = false;
                qsizetype lauf = ++pos;
                while (pos < n) {
                    const auto *q = static_cast<const char *>(std::memchr(d + pos, '"', std::size_t(n - pos)));
                    if (!q) {
                        pos = n;
                        break;
                    }
                    const qsizetype qi = q - d;
                    nr += zeilenenden(d + pos, qi - pos);
                    if (qi + 1 < n && d[qi + 1] == '"') {
                        cell.append(d + lauf, qi + 1 - lauf);
                        pos = lauf = qi + 2;
                        continue;
                    }
                    cell.append(d + lauf, qi - lauf);
                    pos = qi + 1;
                    zu = true;
                    break;
                }
                if (!zu) {
                    // As spreadsheet programs do: the rest of the line is text.
                    qCInfo(lcDatei, "CSV line %lld: a quote is never closed; the rest of the line is read as text",
                           static_cast<long long>(startNr));
                    nr = startNr;
                    qsizetype e = start + 1;
                    while (e < n && d[e] != '\r' && d[e] != '\n')
                        ++e;
                    cell = QByteArray(d + start + 1, e - start - 1);
                    pos = e;
                } else {
                    // Text after the closing quote belongs to the cell.
                    const qsizetype e = zellenEnde(pos);
                    cell.append(d + pos, e - pos);
                    pos = e;
                }
                cells.append(cell);
            } else {
                const qsizetype e = zellenEnde(pos);
                cells.append(QByteArray::fromRawData(d + pos, e - pos));
                pos = e;
            }
            if (pos < n && d[pos] == trenner) {
                ++pos;
                continue;
            }
            if (pos < n && d[pos] == '\r')
                ++pos;
            if (pos < n && d[pos] == '\n')
                ++pos;
            ++nr;
            break;
        }
        if (!zeile(std::as_const(cells), zeilenNr))
            return;
    }
}

bool leer(const Zellen &cells)
{
    for (const QByteArray &cell : cells) {
        if (!cell.isEmpty())
            return false;
    }
    return true;
}

// The bytes to split, without a byte order mark; UTF-16 as UTF-8.
QByteArray arbeitsbytes(const QByteArray &bytes, Kodierung kodierung)
{
    if (kodierung == Kodierung::Utf16) {
        QStringDecoder decoder(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInitialBom);
        if (bytes.startsWith("\xFE\xFF"))
            decoder = QStringDecoder(QStringDecoder::Utf16BE);
        else if (bytes.startsWith("\xFF\xFE"))
            decoder = QStringDecoder(QStringDecoder::Utf16LE);
        const qsizetype bom = bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE") ? 2 : 0;
        return QString(decoder.decode(QByteArrayView(bytes).sliced(bom))).toUtf8();
    }
    if (kodierung == Kodierung::Utf8 && bytes.startsWith(kBom))
        return QByteArray::fromRawData(bytes.constData() + kBom.size(), bytes.size() - kBom.size());
    return bytes;
}

QString text(const QByteArray &cell, Kodierung kodierung)
{
    return kodierung == Kodierung::Windows1252 ? cp1252::decode(cell) : QString::fromUtf8(cell);
}

QStringList texte(const Zellen &cells, Kodierung kodierung)
{
    QStringList result;
    result.reserve(cells.size());
    for (const QByteArray &cell : cells)
        result.append(text(cell, kodierung));
    return result;
}

const QStringList &eigenerKopf()
{
    static const QStringList kopf{QStringLiteral("Begriff"),       QStringLiteral("Begriff 2"),
                                  QStringLiteral("Begriff 3"),     QStringLiteral("Übersetzung"),
                                  QStringLiteral("Übersetzung 2"), QStringLiteral("Übersetzung 3")};
    return kopf;
}

QString kopfwort(const QString &cell)
{
    QString word = cell.trimmed().toLower();
    while (!word.isEmpty() && (word.back().isDigit() || word.back().isSpace() || word.back() == QLatin1Char('.')))
        word.chop(1);
    return word;
}

// A space at either end that a reader would trim.
bool randLeer(char16_t u)
{
    if (u < 0x100)
        return u == u' ' || (u >= u'\t' && u <= u'\r') || u == 0x85 || u == 0xA0;
    return QChar::isSpace(u);
}

// The rest of a cell from a surrogate on, quotes doubled after encoding. A
// lone surrogate becomes '?' in a quoted cell and U+FFFD in a bare one (none
// at its end), as ever. Kept apart: the common path needs no encoder.
Q_NEVER_INLINE char *restSchreiben(char *out, QStringView rest, bool quoted)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    const QByteArray bytes = quoted ? rest.toUtf8() : encoder.encode(rest);
    for (const char c : bytes) {
        if (c == '"')
            *out++ = '"';
        *out++ = c;
    }
    return out;
}

// Writes the cell as UTF-8 at out, quoted where a reader would otherwise
// split, join or trim it, and returns the end: at most 3 bytes per UTF-16
// unit and the two quotes.
Q_ALWAYS_INLINE char *zelleSchreiben(char *out, const QString &text, bool quoten, char trenner)
{
    const qsizetype n = text.size();
    // Many cells are empty (a form not given): nothing to look at.
    if (n == 0) {
        if (quoten) {
            *out++ = '"';
            *out++ = '"';
        }
        return out;
    }
    const char16_t *d = reinterpret_cast<const char16_t *>(text.constData());
    const auto istSonder = [trenner](char16_t u) {
        return u == char16_t(trenner) || u == u'"' || u == u'\r' || u == u'\n';
    };
    // Most cells need no quotes: each is written bare in one pass and moved
    // on by a byte for the opening quote when it turns out to need one.
    char *const anfang = out;
    const auto quoteVorn = [anfang, &out] {
        std::memmove(anfang + 1, anfang, std::size_t(out - anfang));
        *anfang = '"';
        ++out;
    };
    // Printable ASCII other than the space is never trimmed, and most cells
    // begin and end with it: only the others are looked up.
    const auto amRandLeer = [](char16_t u) { return (u <= 0x20 || u >= 0x7F) && randLeer(u); };
    bool noetig = quoten || amRandLeer(d[0]) || amRandLeer(d[n - 1]);
    for (qsizetype i = 0; i < n;) {
        // Plain text at a stride: no separator, quote or control character.
        ascii8::schlichtSchreiben(d, i, n, out, ascii8::DruckbarOhne{u'"', char16_t(trenner)});
        if (i == n)
            break;
        const char16_t u = d[i++];
        if (u < 0x80) {
            if (u == u'"')
                *out++ = '"';
            noetig = noetig || istSonder(u);
            *out++ = char(u);
        } else if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (u < 0xD800 || u >= 0xE000) {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else {
            // From a surrogate on, the rest goes through Qt's encoder.
            --i;
            for (qsizetype k = i; k < n && !noetig; ++k)
                noetig = istSonder(d[k]);
            if (noetig)
                quoteVorn();
            out = restSchreiben(out, QStringView(text).sliced(i), noetig);
            if (noetig)
                *out++ = '"';
            return out;
        }
    }
    if (noetig) {
        quoteVorn();
        *out++ = '"';
    }
    return out;
}

} // namespace

CsvVorschlag csvAnalysieren(const QByteArray &bytes)
{
    CsvVorschlag vorschlag;
    CsvWahl &wahl = vorschlag.wahl;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        wahl.kodierung = Kodierung::Utf16;
    else if (bytes.startsWith(kBom) || istUtf8(bytes))
        wahl.kodierung = Kodierung::Utf8;
    else
        wahl.kodierung = Kodierung::Windows1252;
    const QByteArray arbeit = arbeitsbytes(bytes, wahl.kodierung);

    // The separator that gives the most rows of two or more cells; ties go
    // to the earlier one.
    int besteZahl = 0;
    for (const char trenner : {';', '\t', ',', '|'}) {
        int zahl = 0;
        int zeilen = 0;
        zerlegen(arbeit, trenner, [&](const Zellen &cells, qsizetype) {
            zahl += cells.size() >= 2 && !leer(cells) ? 1 : 0;
            return ++zeilen < kProbe;
        });
        if (zahl > besteZahl) {
            besteZahl = zahl;
            wahl.trenner = trenner;
        }
    }

    // The columns, the first row, and which columns hold text.
    QVector<int> gefuellt;
    int zeilen = 0;
    int zeilenMitSechs = 0;
    int nichtLeer = 0;
    QVector<Zellen> probe;
    zerlegen(arbeit, wahl.trenner, [&](const Zellen &cells, qsizetype) {
        vorschlag.spalten = std::max(vorschlag.spalten, int(cells.size()));
        if (leer(cells))
            return true;
        ++nichtLeer;
        zeilenMitSechs += cells.size() == Datensatz::kFelder ? 1 : 0;
        if (zeilen++ < kProbe) {
            probe.append(cells);
            gefuellt.resize(std::max(gefuellt.size(), cells.size()));
            for (qsizetype i = 0; i < cells.size(); ++i)
                gefuellt[i] += cells.at(i).trimmed().isEmpty() ? 0 : 1;
        }
        return true;
    });
    if (!probe.isEmpty())
        vorschlag.ersteZeile = texte(probe.constFirst(), wahl.kodierung);

    QVector<int> mitText;
    for (qsizetype i = 0; i < gefuellt.size(); ++i) {
        if (gefuellt.at(i) > 0)
            mitText.append(int(i));
    }
    wahl.begriff = mitText.value(0, 0);
    wahl.uebersetzung = mitText.value(1, wahl.begriff == 0 ? 1 : 0);

    QStringList getrimmt;
    for (const QString &cell : std::as_const(vorschlag.ersteZeile))
        getrimmt.append(cell.trimmed());
    while (!getrimmt.isEmpty() && getrimmt.constLast().isEmpty())
        getrimmt.removeLast();
    const bool eigenerExport = getrimmt == eigenerKopf();
    wahl.sechsFelder = eigenerExport || (nichtLeer > 0 && zeilenMitSechs == nichtLeer);

    // A first row that names its columns: known column words, cells that end
    // in a colon, or a first row with one side only above rows with both.
    bool doppelpunkte = false;
    for (const QString &cell : std::as_const(getrimmt)) {
        if (cell.isEmpty())
            continue;
        doppelpunkte = cell.endsWith(QLatin1Char(':'));
        if (!doppelpunkte)
            break;
    }
    bool einseitig = false;
    if (!wahl.sechsFelder && probe.size() >= 3) {
        auto beide = [&](const Zellen &cells) {
            return !cells.value(wahl.begriff).trimmed().isEmpty()
                && !cells.value(wahl.uebersetzung).trimmed().isEmpty();
        };
        int mitBeiden = 0;
        for (qsizetype i = 1; i < probe.size(); ++i)
            mitBeiden += beide(probe.at(i)) ? 1 : 0;
        einseitig = !beide(probe.constFirst()) && mitBeiden * 2 > probe.size() - 1;
    }
    wahl.kopfzeile = eigenerExport || istKopfzeile(vorschlag.ersteZeile) || doppelpunkte || einseitig;
    return vorschlag;
}

Result csvImportieren(const QByteArray &bytes, const CsvWahl &wahl, Importergebnis &ergebnis, qsizetype hoechstens)
{
    const QByteArray arbeit = arbeitsbytes(bytes, wahl.kodierung);
    Importergebnis gelesen;
    bool ersteZeile = true;
    qsizetype zuLang = 0;
    zerlegen(arbeit, wahl.trenner, [&](const Zellen &cells, qsizetype zeile) {
        if (leer(cells)) {
            gelesen.leer = std::min(gelesen.leer + 1, kMax16Bit);
            return true;
        }
        if (std::exchange(ersteZeile, false) && wahl.kopfzeile) {
            gelesen.kopfzeile = true;
            return true;
        }
        auto zelle = [&](int spalte) {
            const QString t = steuerzeichenEntfernen(text(cells.value(spalte), wahl.kodierung), gelesen.steuerzeichen);
            if (t.size() > kMax16Bit)
                zuLang = zeile;
            return t;
        };
        Datensatz record;
        if (wahl.sechsFelder) {
            for (int position = 1; position <= Datensatz::kFelder; ++position)
                record.feld(position) = zelle(position - 1);
        } else {
            const std::array<QString, 3> links = formenTeilen(zelle(wahl.begriff), wahl.formen);
            const std::array<QString, 3> rechts = formenTeilen(zelle(wahl.uebersetzung), wahl.formen);
            record = {links[0], links[1], links[2], rechts[0], rechts[1], rechts[2]};
        }
        if (zuLang > 0)
            return false;
        bool alleLeer = true;
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            alleLeer = alleLeer && record.feld(position).isEmpty();
        if (alleLeer) {
            gelesen.leer = std::min(gelesen.leer + 1, kMax16Bit);
            return true;
        }
        if (gelesen.records.size() >= hoechstens) {
            gelesen.zuViele = hoechstens >= kMax16Bit;
            return false;
        }
        gelesen.records.append(std::move(record));
        Stapelfortschritt::schritt(gelesen.records.size());
        return true;
    });
    if (zuLang > 0)
        return Result::failure(
            QStringLiteral("Zeile %1: eine Zelle mit mehr als %2 Zeichen").arg(zuLang).arg(kMax16Bit));
    ergebnis = std::move(gelesen);
    return Result::success();
}

std::optional<Importergebnis> csvImportieren(const QByteArray &bytes)
{
    Importergebnis ergebnis;
    if (!csvImportieren(bytes, csvAnalysieren(bytes).wahl, ergebnis) || ergebnis.zuViele
        || !uebungsdateiTauglich(ergebnis.records))
        return std::nullopt;
    return ergebnis;
}

bool istKopfzeile(const QStringList &cells)
{
    static const QSet<QString> woerter{
        QStringLiteral("deutsch"),       QStringLiteral("englisch"),      QStringLiteral("französisch"),
        QStringLiteral("franzoesisch"),  QStringLiteral("spanisch"),      QStringLiteral("italienisch"),
        QStringLiteral("latein"),        QStringLiteral("lateinisch"),    QStringLiteral("russisch"),
        QStringLiteral("türkisch"),      QStringLiteral("polnisch"),      QStringLiteral("niederländisch"),
        QStringLiteral("portugiesisch"), QStringLiteral("griechisch"),    QStringLiteral("schwedisch"),
        QStringLiteral("dänisch"),       QStringLiteral("norwegisch"),    QStringLiteral("chinesisch"),
        QStringLiteral("japanisch"),     QStringLiteral("arabisch"),      QStringLiteral("english"),
        QStringLiteral("german"),        QStringLiteral("french"),        QStringLiteral("spanish"),
        QStringLiteral("italian"),       QStringLiteral("latin"),         QStringLiteral("begriff"),
        QStringLiteral("begriffe"),      QStringLiteral("übersetzung"),   QStringLiteral("uebersetzung"),
        QStringLiteral("übersetzungen"), QStringLiteral("wort"),          QStringLiteral("wörter"),
        QStringLiteral("vokabel"),       QStringLiteral("vokabeln"),      QStringLiteral("bedeutung"),
        QStringLiteral("fremdsprache"),  QStringLiteral("muttersprache"), QStringLiteral("sprache"),
        QStringLiteral("term"),          QStringLiteral("translation"),   QStringLiteral("word"),
        QStringLiteral("meaning"),       QStringLiteral("bemerkung"),     QStringLiteral("bemerkungen"),
        QStringLiteral("anmerkung"),     QStringLiteral("kommentar"),     QStringLiteral("notiz"),
        QStringLiteral("frage"),         QStringLiteral("antwort"),       QStringLiteral("lösung"),
        QStringLiteral("loesung")};
    bool named = false;
    for (const QString &cell : cells) {
        if (cell.trimmed().isEmpty())
            continue;
        if (!woerter.contains(kopfwort(cell)))
            return false;
        named = true;
    }
    return named;
}

void csvExportieren(const QVector<Datensatz> &records, char trenner, Bytestrom &strom)
{
    const QStringList &kopf = eigenerKopf();
    qsizetype grenze = kBom.size() + 2;
    for (const QString &zelle : kopf)
        grenze += 3 * zelle.size() + 3;
    char *out = std::copy(kBom.cbegin(), kBom.cend(), strom.platz(grenze));
    for (qsizetype i = 0; i < kopf.size(); ++i) {
        if (i > 0)
            *out++ = trenner;
        out = zelleSchreiben(out, kopf.at(i), false, trenner);
    }
    *out++ = '\r';
    *out++ = '\n';
    strom.weiter(out);
    for (const Datensatz &record : records) {
        Stapelfortschritt::schritt(&record - records.constData());
        // Written straight into room for the most each cell can take: 3 bytes
        // per unit, two quotes and its separator, and the line end.
        out = strom.platz(3
                              * (record.Spr1A.size() + record.Spr1B.size() + record.Spr1C.size() + record.Spr2A.size()
                                 + record.Spr2B.size() + record.Spr2C.size())
                          + 6 * 3 + 2);
        // A row of bare separators is a blank row; quotes keep an empty record.
        const bool leer = record.Spr1A.isEmpty() && record.Spr1B.isEmpty() && record.Spr1C.isEmpty()
            && record.Spr2A.isEmpty() && record.Spr2B.isEmpty() && record.Spr2C.isEmpty();
        for (QString Datensatz::*const feld : Datensatz::kFeldFolge) {
            out = zelleSchreiben(out, record.*feld, leer, trenner);
            *out++ = trenner;
        }
        // The last cell has no separator after it.
        --out;
        *out++ = '\r';
        *out++ = '\n';
        strom.weiter(out);
    }
}

QByteArray csvExportieren(const QVector<Datensatz> &records, char trenner)
{
    return *inhaltSammeln([&](Bytestrom &strom) {
        csvExportieren(records, trenner, strom);
        return Result::success();
    });
}
