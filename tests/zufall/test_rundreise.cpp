#include "cp1252.h"
#include "csvaustausch.h"
#include "kvtmlaustausch.h"
#include "textaustausch.h"
#include "uebungsdatei.h"
#include "zufall.h"

#include <QTest>

#include <optional>

// Every format the editor writes and reads gives back the table it wrote:
// random tables of up to a few hundred records, drawn from every character
// an exercise file can hold, with the characters that trouble formats most
// drawn often. What a format cannot hold is stated once, in kAusnahmen.

namespace {

using Tabelle = QVector<Datensatz>;

enum class Format { Uebungsdatei, Text, Csv, Kvtml };

std::optional<Tabelle> rundreise(Format format, const Tabelle &tabelle)
{
    switch (format) {
    case Format::Uebungsdatei: {
        const Ergebnis<QByteArray> bytes = DateiKodieren(tabelle);
        if (!bytes)
            return std::nullopt;
        Leseergebnis gelesen = uebungsdateiLesen(*bytes);
        return gelesen ? std::optional<Tabelle>(gelesen.records) : std::nullopt;
    }
    case Format::Text: {
        const Ergebnis<Exportdaten> bytes = textExportieren(tabelle);
        return bytes ? textImportieren(bytes->bytes) : std::nullopt;
    }
    case Format::Csv: {
        const std::optional<Importergebnis> gelesen = csvImportieren(csvExportieren(tabelle));
        if (!gelesen)
            return std::nullopt;
        return gelesen->records;
    }
    case Format::Kvtml: {
        const std::optional<QByteArray> bytes = kvtmlExportieren(tabelle, QStringLiteral("Liste"));
        return bytes ? kvtmlImportieren(*bytes) : std::nullopt;
    }
    }
    return std::nullopt;
}

bool zeilenumbruch(QChar ch)
{
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
}

// The documented exceptions, one row each, applied in this order: a field
// the format cannot hold is either not drawn for it (vorher: the field as
// drawn becomes one the format holds) or comes back changed (nachher: what
// the read gives). The exercise file has none.
struct Ausnahme
{
    Format format;
    const char *was;
    QString (*vorher)(QString);
    QString (*nachher)(QString);
    // A term that shows the format really needs the exception.
    const char16_t *beispiel;
};

const Ausnahme kAusnahmen[] = {
    {Format::Text, "a line break (CR LF, CR or LF) is written as one space", nullptr,
     [](QString f) {
         f.replace(QLatin1String("\r\n"), QLatin1String(" "));
         for (QChar &ch : f)
             ch = zeilenumbruch(ch) ? QLatin1Char(' ') : ch;
         return f;
     },
     u"zwei\r\nZeilen"},
    {Format::Kvtml, "the forms of a side are one text joined by \" / \": a form holds no \"/\"",
     [](QString f) { return f.replace(QLatin1Char('/'), QLatin1Char('-')); }, nullptr, u"a / b"},
    {Format::Kvtml, "XML carries no control characters but tab and line breaks, and the import drops tab and DEL too",
     [](QString f) {
         f.removeIf([](QChar ch) { return (ch.unicode() < 0x20 && !zeilenumbruch(ch)) || ch.unicode() == 0x7F; });
         return f;
     },
     nullptr, u"Seite\f2"},
    {Format::Csv, "the import drops control characters other than line breaks (a tab, a form feed)", nullptr,
     [](QString f) {
         f.removeIf([](QChar ch) { return (ch.unicode() < 0x20 && !zeilenumbruch(ch)) || ch.unicode() == 0x7F; });
         return f;
     },
     u"Spalte\t2"},
    {Format::Kvtml, "forms are split and trimmed: no blanks or line breaks at a form's ends",
     [](QString f) { return f.trimmed(); }, nullptr, u" Haus "},
};

// Spreadsheets and KDE files hold a row or entry for every record, but an
// import skips those with both sides empty: a record without any text does
// not come back.
const Format kLeereSaetzeFehlen[] = {Format::Csv, Format::Kvtml};

Tabelle anwenden(Tabelle tabelle, Format format, bool vorher)
{
    for (const Ausnahme &a : kAusnahmen) {
        QString (*f)(QString) = vorher ? a.vorher : a.nachher;
        if (a.format != format || !f)
            continue;
        for (Datensatz &record : tabelle) {
            for (int position = 1; position <= Datensatz::kFelder; ++position)
                record.feld(position) = f(record.feld(position));
        }
    }
    // Last, as a record may be empty only once the rows above applied.
    if (!vorher
        && std::find(std::begin(kLeereSaetzeFehlen), std::end(kLeereSaetzeFehlen), format)
            != std::end(kLeereSaetzeFehlen)) {
        tabelle.removeIf([](const Datensatz &record) { return record == Datensatz{}; });
    }
    return tabelle;
}

// Characters drawn often: those that separate, quote, escape or vanish.
const QString kHeikel = QStringLiteral(" \u00A0\";,\t/\\'<>&|-\u20AC\u00E4\u00DF\u0081");

QString feldZiehen(Wuerfel &w)
{
    if (w.chance(30))
        return {};
    QString feld;
    if (w.chance(15))
        feld += QLatin1Char(' ');
    const int laenge = 1 + w.zahl(12);
    for (int i = 0; i < laenge; ++i) {
        const int art = w.zahl(10);
        if (art == 0) {
            const QString umbrueche[] = {QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n")};
            feld += umbrueche[w.zahl(3)];
        } else if (art <= 3) {
            feld += kHeikel.at(w.zahl(int(kHeikel.size())));
        } else if (art <= 6) {
            feld += QChar(u'a' + w.zahl(26));
        } else {
            // Any character the exercise file holds.
            QChar ch;
            do
                ch = cp1252::toUnicode(static_cast<unsigned char>(w.zahl(256)));
            while (!zeichenSpeicherbar(ch));
            feld += ch;
        }
    }
    if (w.chance(15))
        feld += QLatin1Char(' ');
    return feld;
}

Tabelle tabelleZiehen(Wuerfel &w)
{
    Tabelle tabelle(w.chance(10) ? w.zahl(3) : w.zahl(300));
    for (Datensatz &record : tabelle) {
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            record.feld(position) = feldZiehen(w);
    }
    return tabelle;
}

QString unterschied(const Tabelle &erwartet, const std::optional<Tabelle> &gelesen)
{
    if (!gelesen)
        return QStringLiteral("refused");
    if (gelesen->size() != erwartet.size())
        return QStringLiteral("%1 records instead of %2").arg(gelesen->size()).arg(erwartet.size());
    for (qsizetype r = 0; r < erwartet.size(); ++r) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const QString &soll = erwartet.at(r).feld(position);
            const QString &ist = gelesen->at(r).feld(position);
            if (soll != ist) {
                return QStringLiteral("record %1, field %2: \"%3\" came back as \"%4\"")
                    .arg(r + 1)
                    .arg(position)
                    .arg(QString::fromLatin1(soll.toUtf8().toPercentEncoding(" ")),
                         QString::fromLatin1(ist.toUtf8().toPercentEncoding(" ")));
            }
        }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Format)

class TestRundreise : public QObject
{
    Q_OBJECT
private slots:
    void rundreise_data()
    {
        QTest::addColumn<Format>("format");
        QTest::newRow("exercise file") << Format::Uebungsdatei;
        QTest::newRow("text") << Format::Text;
        QTest::newRow("CSV") << Format::Csv;
        QTest::newRow("KVTML") << Format::Kvtml;
    }
    void rundreise()
    {
        QFETCH(Format, format);
        const QString fehler = seedsSpielen(60, [format](unsigned seed) {
            Wuerfel w(seed);
            const Tabelle geschrieben = anwenden(tabelleZiehen(w), format, true);
            const Tabelle erwartet = anwenden(geschrieben, format, false);
            return unterschied(erwartet, ::rundreise(format, geschrieben));
        });
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // No exception is there for nothing: without it the term of its example
    // does not come back as it was.
    void ausnahmenSindNoetig()
    {
        for (const Ausnahme &a : kAusnahmen) {
            const Tabelle tabelle{{QString::fromUtf16(a.beispiel), "", "", "x", "", ""}};
            QVERIFY2(unterschied(tabelle, ::rundreise(a.format, tabelle)) != QString(), a.was);
        }
        for (const Format format : kLeereSaetzeFehlen)
            QCOMPARE(::rundreise(format, {{}, {"a", "", "", "b", "", ""}})->size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRundreise)
#include "test_rundreise.moc"
