#include "csvaustausch.h"

#include "cp1252.h"
#include "datensatztabelle.h"
#include "grenzen.h"
#include "textaustausch.h"

#include <QSet>
#include <QStringList>

#include <csv.h>

#include <utility>

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");
constexpr char kTrenner = ';';

// RFC 4180 keeps the spaces of a cell; libcsv would trim them by default.
int keinLeerraum(unsigned char)
{
    return 0;
}

// The separators that occur outside quotes in the first line that holds
// anything, in the order they are preferred.
QByteArray trennerDerErstenZeile(const QByteArray &bytes)
{
    bool quoted = false;
    bool inhalt = false;
    bool semikolon = false, tab = false, komma = false;
    for (const char c : bytes) {
        if (c == '"') {
            quoted = !quoted;
            inhalt = true;
        } else if (!quoted && (c == '\r' || c == '\n')) {
            if (inhalt)
                break;
        } else if (!quoted) {
            inhalt = true;
            semikolon |= c == ';';
            tab |= c == '\t';
            komma |= c == ',';
        }
    }
    QByteArray found;
    if (semikolon)
        found += ';';
    if (tab)
        found += '\t';
    if (komma)
        found += ',';
    return found;
}

struct Leser
{
    bool utf8 = false;
    // Only count the rows that would give a record, for choosing the separator.
    bool nurZaehlen = false;
    QVector<QByteArray> cells;
    bool leereZeile = true;
    bool ersteZeile = true;
    bool abgelehnt = false;
    int passend = 0;
    Importergebnis ergebnis;

    QString text(const QByteArray &cell) const { return utf8 ? QString::fromUtf8(cell) : cp1252::decode(cell); }

    void zeile()
    {
        if (leereZeile || abgelehnt)
            return;
        const qsizetype n = cells.size();
        if (nurZaehlen) {
            passend += n == 2 || n == Datensatz::kFelder;
            return;
        }
        QStringList texts;
        texts.reserve(n);
        for (const QByteArray &cell : std::as_const(cells)) {
            texts.append(text(cell));
            if (texts.constLast().size() > kMax16Bit)
                abgelehnt = true;
        }
        if (std::exchange(ersteZeile, false) && istKopfzeile(texts))
            return;
        Datensatz record;
        if (n == 2) {
            const std::array<QString, 3> links = formenTeilen(texts.at(0));
            const std::array<QString, 3> rechts = formenTeilen(texts.at(1));
            record = {links[0], links[1], links[2], rechts[0], rechts[1], rechts[2]};
        } else if (n == Datensatz::kFelder) {
            for (int position = 1; position <= Datensatz::kFelder; ++position)
                record.feld(position) = texts.at(position - 1);
        } else {
            // A counter, like every other, stops at the 16-bit limit.
            ergebnis.uebersprungen = std::min(ergebnis.uebersprungen + 1, kMax16Bit);
            return;
        }
        if (ergebnis.records.size() >= kMax16Bit) {
            abgelehnt = true;
            return;
        }
        ergebnis.records.append(std::move(record));
    }
};

void feldEnde(void *field, std::size_t size, void *data)
{
    auto *leser = static_cast<Leser *>(data);
    if (field) {
        leser->leereZeile = false;
        leser->cells.append(QByteArray(static_cast<const char *>(field), static_cast<qsizetype>(size)));
    } else {
        leser->cells.append(QByteArray());
    }
}

void zeilenEnde(int, void *data)
{
    auto *leser = static_cast<Leser *>(data);
    leser->zeile();
    leser->cells.clear();
    leser->leereZeile = true;
}

// False when the bytes are not well-formed CSV.
bool lesen(const QByteArray &bytes, char trenner, Leser &leser)
{
    csv_parser parser;
    // Empty unquoted cells come as null, so that a row of separators alone
    // tells itself from a record of empty quoted cells.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_EMPTY_IS_NULL) != 0)
        return false;
    csv_set_space_func(&parser, keinLeerraum);
    csv_set_delim(&parser, static_cast<unsigned char>(trenner));
    const auto size = static_cast<std::size_t>(bytes.size());
    bool ok = csv_parse(&parser, bytes.constData(), size, feldEnde, zeilenEnde, &leser) == size;
    if (ok)
        ok = csv_fini(&parser, feldEnde, zeilenEnde, &leser) == 0 && csv_error(&parser) == CSV_SUCCESS;
    csv_free(&parser);
    return ok;
}

char trennerWaehlen(const QByteArray &bytes, bool utf8)
{
    const QByteArray kandidaten = trennerDerErstenZeile(bytes);
    if (kandidaten.isEmpty())
        return kTrenner;
    if (kandidaten.size() == 1)
        return kandidaten.at(0);
    // Several occur in the first line: the one that gives the most records.
    char best = kandidaten.at(0);
    int bestCount = -1;
    for (const char trenner : kandidaten) {
        Leser zaehler;
        zaehler.utf8 = utf8;
        zaehler.nurZaehlen = true;
        if (lesen(bytes, trenner, zaehler) && zaehler.passend > bestCount) {
            best = trenner;
            bestCount = zaehler.passend;
        }
    }
    return best;
}

QString kopfwort(const QString &cell)
{
    QString word = cell.trimmed().toLower();
    while (!word.isEmpty() && (word.back().isDigit() || word.back().isSpace() || word.back() == QLatin1Char('.')))
        word.chop(1);
    return word;
}

QByteArray zelle(const QString &text, bool quoten)
{
    const QByteArray bytes = text.toUtf8();
    const bool noetig = quoten || bytes.contains(kTrenner) || bytes.contains('"') || bytes.contains('\r')
        || bytes.contains('\n')
        || (!bytes.isEmpty() && (QChar::isSpace(uchar(bytes.front())) || QChar::isSpace(uchar(bytes.back()))));
    if (!noetig)
        return bytes;
    const auto size = static_cast<std::size_t>(bytes.size());
    QByteArray quoted(static_cast<qsizetype>(csv_write2(nullptr, 0, bytes.constData(), size, '"')), Qt::Uninitialized);
    csv_write2(quoted.data(), static_cast<std::size_t>(quoted.size()), bytes.constData(), size, '"');
    return quoted;
}

} // namespace

bool istKopfzeile(const QStringList &cells)
{
    static const QSet<QString> woerter{
        QStringLiteral("deutsch"), QStringLiteral("englisch"), QStringLiteral("französisch"),
        QStringLiteral("franzoesisch"), QStringLiteral("spanisch"), QStringLiteral("italienisch"),
        QStringLiteral("latein"), QStringLiteral("lateinisch"), QStringLiteral("russisch"), QStringLiteral("türkisch"),
        QStringLiteral("polnisch"), QStringLiteral("niederländisch"), QStringLiteral("portugiesisch"),
        QStringLiteral("griechisch"), QStringLiteral("schwedisch"), QStringLiteral("dänisch"),
        QStringLiteral("norwegisch"), QStringLiteral("chinesisch"), QStringLiteral("japanisch"),
        QStringLiteral("arabisch"), QStringLiteral("english"), QStringLiteral("german"), QStringLiteral("french"),
        QStringLiteral("spanish"), QStringLiteral("italian"), QStringLiteral("latin"), QStringLiteral("begriff"),
        QStringLiteral("begriffe"), QStringLiteral("übersetzung"), QStringLiteral("uebersetzung"),
        QStringLiteral("übersetzungen"), QStringLiteral("wort"), QStringLiteral("wörter"), QStringLiteral("vokabel"),
        QStringLiteral("vokabeln"), QStringLiteral("bedeutung"), QStringLiteral("fremdsprache"),
        QStringLiteral("muttersprache"), QStringLiteral("sprache"), QStringLiteral("term"),
        QStringLiteral("translation"), QStringLiteral("word"), QStringLiteral("meaning")};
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

std::optional<Importergebnis> csvImportieren(const QByteArray &input)
{
    QByteArray bytes = input;
    if (bytes.startsWith(kBom))
        bytes.remove(0, kBom.size());
    Leser leser;
    leser.utf8 = istUtf8(bytes);
    const char trenner = trennerWaehlen(bytes, leser.utf8);
    if (!lesen(bytes, trenner, leser) || leser.abgelehnt || !uebungsdateiTauglich(leser.ergebnis.records))
        return std::nullopt;
    return std::move(leser.ergebnis);
}

QByteArray csvExportieren(const QVector<Datensatz> &records)
{
    QByteArray body = kBom;
    body += zelle(QStringLiteral("Begriff"), false) + kTrenner + zelle(QStringLiteral("Begriff 2"), false) + kTrenner
        + zelle(QStringLiteral("Begriff 3"), false) + kTrenner + zelle(QStringLiteral("Übersetzung"), false)
        + kTrenner + zelle(QStringLiteral("Übersetzung 2"), false) + kTrenner
        + zelle(QStringLiteral("Übersetzung 3"), false) + "\r\n";
    for (const Datensatz &record : records) {
        // A row of bare separators is a blank row; quotes keep an empty record.
        bool leer = true;
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            leer = leer && record.feld(position).isEmpty();
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            if (position > 1)
                body += kTrenner;
            body += zelle(record.feld(position), leer);
        }
        body += "\r\n";
    }
    return body;
}
