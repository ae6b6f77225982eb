#include "protokollauswertung.h"

#include "cp1252.h"
#include "lesekette.h"
#include "textaustausch.h"

#include <QFileInfo>
#include <QStringView>

#include <algorithm>
#include <climits>

namespace {

const QString kLoesungenKopf = QStringLiteral("Nicht übersetzte Vokabeln");
const QString kTippfehlerKopf = QStringLiteral("Vokabeln mit Tippfehlern");
const QString kAnzahlKopf = QStringLiteral("Vokabelanzahl: ");

// Counts stop here: thirty protocols of a few thousand lines each can add
// them up without ever leaving the range of qint64.
constexpr qint64 kMaxAnzahl = 1000000000;

QString text(const QByteArray &bytes)
{
    if (!istUtf8(bytes))
        return cp1252::decode(bytes);
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    return QString::fromUtf8(bom ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes));
}

// The lines as the programs split files: CR ends a line and takes a LF right
// after it along; only a text without any CR is split at LF.
QVector<QStringView> zeilen(const QString &text)
{
    QVector<QStringView> lines;
    const QChar ende = text.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char('\n');
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(ende, start);
        if (end < 0)
            end = text.size();
        lines.append(QStringView(text).sliced(start, end - start));
        start = end + 1;
        if (ende == QLatin1Char('\r') && start < text.size() && text.at(start) == QLatin1Char('\n'))
            ++start;
    }
    return lines;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qint64 zahl(QStringView digits)
{
    qint64 value = 0;
    for (const QChar c : digits)
        value = qMin(kMaxAnzahl, value * 10 + (c.unicode() - '0'));
    return value;
}

} // namespace

std::optional<Protokollinhalt> protokollLesen(const QByteArray &bytes)
{
    const QString all = text(bytes);
    const QVector<QStringView> lines = zeilen(all);
    Protokollinhalt inhalt;
    enum { Kopf, Loesungen, Tippfehler } teil = Kopf;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        const QStringView bloss = line.trimmed();
        if (i == 0) {
            inhalt.kopf = bloss.toString();
            continue;
        }
        if (teil == Kopf && bloss == kLoesungenKopf) {
            teil = Loesungen;
        } else if (teil == Loesungen && bloss == kTippfehlerKopf) {
            teil = Tippfehler;
        } else if (teil == Kopf && line.startsWith(kAnzahlKopf)) {
            const QStringView rest = line.sliced(kAnzahlKopf.size()).trimmed();
            const bool ziffern = !rest.isEmpty() && rest.size() < 10 && std::all_of(rest.begin(), rest.end(), isDigit);
            inhalt.vokabelanzahl = ziffern ? zahl(rest) : -1;
        } else if (teil != Kopf && !bloss.isEmpty()) {
            // The line as written: a field may end in a blank.
            (teil == Loesungen ? inhalt.loesungen : inhalt.tippfehler)
                .append({int(qMin<qsizetype>(i + 1, INT_MAX)), line.toString()});
        }
    }
    if (teil != Tippfehler)
        return std::nullopt;
    return inhalt;
}

std::optional<Satzverweis> satzverweis(const QString &line)
{
    qsizetype ziffern = 0;
    while (ziffern < line.size() && isDigit(line.at(ziffern)))
        ++ziffern;
    if (ziffern == 0 || !QStringView(line).sliced(ziffern).startsWith(QLatin1String(" x ")))
        return std::nullopt;
    const qint64 anzahl = zahl(QStringView(line).first(ziffern));
    if (anzahl <= 0)
        return std::nullopt;
    return Satzverweis{anzahl, QStringView(line).sliced(ziffern + 3)};
}

Datensatz getauscht(const Datensatz &record)
{
    return {record.Spr2A, record.Spr2B, record.Spr2C, record.Spr1A, record.Spr1B, record.Spr1C};
}

Protokollauswertung::Protokollauswertung(QVector<Datensatz> records)
    : m_records(std::move(records)), m_saetze(m_records.size())
{
    m_vorwaerts.reserve(m_records.size());
    m_rueckwaerts.reserve(m_records.size());
    for (int i = 0; i < m_records.size(); ++i) {
        m_vorwaerts[anzeigeZeile(m_records.at(i))].append(i);
        m_rueckwaerts[anzeigeZeile(getauscht(m_records.at(i)))].append(i);
    }
}

void Protokollauswertung::dateiAuswerten(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    const Result gelesen = bytesLesen(path, bytes, Lesegrenze{-1, -1, kMaxBytes});
    if (!gelesen) {
        m_uebersprungen.append({name, QStringLiteral("nicht lesbar (%1)").arg(gelesen.error)});
        return;
    }
    bytesAuswerten(name, bytes);
}

void Protokollauswertung::bytesAuswerten(const QString &datei, const QByteArray &bytes)
{
    const std::optional<Protokollinhalt> inhalt = protokollLesen(bytes);
    if (!inhalt) {
        m_uebersprungen.append({datei, QStringLiteral("kein Übungsprotokoll")});
        return;
    }
    auswerten(datei, *inhalt);
}

void Protokollauswertung::auswerten(const QString &datei, const Protokollinhalt &inhalt)
{
    // Each line looked up once in either direction; the hashes stay as they
    // are, so the found rows can be kept by address.
    struct Verweis
    {
        const Protokollzeile *zeile;
        qint64 anzahl = 0;
        const QVector<int> *vorwaerts = nullptr;
        const QVector<int> *rueckwaerts = nullptr;
    };
    const auto finden = [](const Index &index, QStringView zeile) -> const QVector<int> * {
        // The key without a copy of the line.
        const auto it = index.constFind(QString::fromRawData(zeile.data(), zeile.size()));
        return it == index.constEnd() ? nullptr : &it.value();
    };
    QVector<Verweis> teile[2];
    int vorwaerts = 0;
    int rueckwaerts = 0;
    const QVector<Protokollzeile> *abschnitte[2] = {&inhalt.loesungen, &inhalt.tippfehler};
    for (int t = 0; t < 2; ++t) {
        teile[t].reserve(abschnitte[t]->size());
        for (const Protokollzeile &zeile : *abschnitte[t]) {
            Verweis verweis{&zeile};
            if (const std::optional<Satzverweis> satz = satzverweis(zeile.text)) {
                verweis.anzahl = satz->anzahl;
                verweis.vorwaerts = finden(m_vorwaerts, satz->zeile);
                verweis.rueckwaerts = finden(m_rueckwaerts, satz->zeile);
                vorwaerts += verweis.vorwaerts != nullptr;
                rueckwaerts += verweis.rueckwaerts != nullptr;
            }
            teile[t].append(verweis);
        }
    }
    // A protocol that names no record of the exercise belongs to another,
    // unless its head (while the pupil left it alone) gives this one's
    // size: then its lines were edited, and the teacher sees them. A
    // protocol without errors names no record at all; only the head tells.
    const bool zeilenDa = !inhalt.loesungen.isEmpty() || !inhalt.tippfehler.isEmpty();
    const bool gleicheGroesse = inhalt.vokabelanzahl == m_records.size();
    const bool fremd = zeilenDa ? vorwaerts == 0 && rueckwaerts == 0 && !gleicheGroesse
                                : inhalt.vokabelanzahl >= 0 && !gleicheGroesse;
    if (fremd) {
        m_uebersprungen.append({datei, QStringLiteral("Protokoll einer anderen Übung")});
        return;
    }
    const int protokoll = ++m_gelesen;
    const QString schueler = inhalt.kopf.isEmpty() ? QStringLiteral("(%1)").arg(datei) : inhalt.kopf;
    // The quiz writes every line in the direction practised last.
    const bool vor = vorwaerts >= rueckwaerts;
    // Marks by record: the protocol (and section) that last counted it.
    m_genannt.resize(m_records.size());
    m_gezaehlt.resize(m_records.size());
    for (int t = 0; t < 2; ++t) {
        const int marke = 2 * protokoll + t;
        // Equal records give equal lines, listed in table order: the k-th
        // such line of a section is the k-th such record.
        QHash<const QVector<int> *, int> vorkommen;
        for (const Verweis &verweis : teile[t]) {
            const QVector<int> *rows = vor ? (verweis.vorwaerts ? verweis.vorwaerts : verweis.rueckwaerts)
                                           : (verweis.rueckwaerts ? verweis.rueckwaerts : verweis.vorwaerts);
            if (!rows) {
                m_fremdzeilen.append({datei, verweis.zeile->nummer, verweis.zeile->text});
                continue;
            }
            const int k = rows->size() == 1 ? 0 : vorkommen[rows]++;
            const int row = rows->at(qMin<qsizetype>(k, rows->size() - 1));
            Satz &satz = m_saetze[row];
            const bool neu = m_gezaehlt.at(row) != marke;
            m_gezaehlt[row] = marke;
            if (t == 0) {
                satz.loesungen = qMin(satz.loesungen + verweis.anzahl, kMaxAnzahl * 1000);
                satz.loesungsProtokolle += neu;
            } else {
                satz.tippfehler = qMin(satz.tippfehler + verweis.anzahl, kMaxAnzahl * 1000);
                satz.tippfehlerProtokolle += neu;
            }
            if (m_genannt.at(row) != protokoll) {
                m_genannt[row] = protokoll;
                satz.schueler.append(schueler);
            }
        }
    }
}

QVector<int> Protokollauswertung::nichtUebersetzt() const
{
    QVector<int> rows;
    for (int i = 0; i < m_saetze.size(); ++i) {
        if (m_saetze.at(i).loesungsProtokolle > 0)
            rows.append(i);
    }
    return rows;
}
