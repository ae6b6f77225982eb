/*
 * Checks the editor core's exchange formats without any window: picking a format by file
 * extension, splitting and joining the alternative forms of a word, reading and writing CSV,
 * writing text lines, and reading and writing KVTML. A record is a Datensatz of six strings, three
 * term forms followed by three translation forms. Imports return the records together with counts
 * of skipped blank rows, a recognised header and dropped control characters. Analyses return a
 * proposal whose choice can be passed to a second import. Round trips export records and read them
 * back to show that both directions agree.
 */
#include "austausch.h"
#include "csvaustausch.h"
#include "dateien.h"
#include "kvtmlaustausch.h"
#include "textaustausch.h"
#include "uebungsdatei.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The spreadsheet and KDE vocabulary files: reading small fixtures, the
// bytes written, and records brought back through export and import.

using Records = QVector<Datensatz>;
// Registers the record list and the separator enum so QTest data columns can hold them.
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(Formtrenner)

namespace {

// Builds a record with only the first term form and the first translation form set; the other four
// fields stay empty.
Datensatz paar(const QString &a, const QString &b)
{
    return {a, {}, {}, b, {}, {}};
}

// The byte order mark that CSV export writes first and that CSV import accepts.
const QByteArray kBom("\xEF\xBB\xBF");

// Wraps entry elements in a version 2.0 KVTML document with XML declaration and doctype. vorher is
// placed before the entries element, for example an identifiers block.
QByteArray kvtml(const QByteArray &entries, const QByteArray &vorher = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n"
        + vorher + "<entries>\n" + entries + "</entries>\n</kvtml>\n";
}

// One entry whose translation 0 holds the term and translation 1 the translation. The texts go in
// unescaped, so callers can pass entity references, CDATA or nested elements.
QByteArray eintrag(const QByteArray &links, const QByteArray &rechts)
{
    return "<entry id=\"0\"><translation id=\"0\"><text>" + links
        + "</text></translation>"
          "<translation id=\"1\"><text>"
        + rechts + "</text></translation></entry>\n";
}

} // namespace

class TestAustausch : public QObject
{
    Q_OBJECT
private slots:
    void formatNachEndung_data()
    {
        // The format depends only on the extension, whatever its case: .vok and .txt are text,
        // .csv and .tsv are CSV, and .kvtml is KVTML. Only these count as import files. A .wlq
        // file, a name without extension or an extension on a folder name falls back to Text and
        // is not an import.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("import");
        QTest::newRow("vok") << "/a/liste.vok" << int(Austauschformat::Text) << true;
        QTest::newRow("txt") << "liste.txt" << int(Austauschformat::Text) << true;
        QTest::newRow("csv") << "liste.csv" << int(Austauschformat::Csv) << true;
        QTest::newRow("CSV upper case") << "LISTE.CSV" << int(Austauschformat::Csv) << true;
        QTest::newRow("tsv") << "liste.tsv" << int(Austauschformat::Csv) << true;
        QTest::newRow("kvtml") << "liste.kvtml" << int(Austauschformat::Kvtml) << true;
        QTest::newRow("wlq") << "liste.wlq" << int(Austauschformat::Text) << false;
        QTest::newRow("no extension") << "liste" << int(Austauschformat::Text) << false;
        QTest::newRow("csv in a folder name") << "/a.csv/liste" << int(Austauschformat::Text) << false;
    }
    void formatNachEndung()
    {
        QFETCH(QString, path);
        QTEST(int(formatFuerPfad(path)), "format");
        QTEST(istImportdatei(path), "import");
    }

    void formen_data()
    {
        // With LeerStrichLeer only a slash with a blank on each side splits. The text gives at
        // most three trimmed forms, and anything past the second joint stays in the third. Strich
        // splits at every slash and keeps empty middles, Komma splits at commas, and Keine keeps
        // the trimmed text whole. Missing forms are empty.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Formtrenner>("trenner");
        QTest::addColumn<QStringList>("forms");
        const auto lsl = Formtrenner::LeerStrichLeer;
        QTest::newRow("one") << " Haus " << lsl << QStringList{"Haus", "", ""};
        QTest::newRow("two, trimmed") << "Haus  /  Gebäude" << lsl << QStringList{"Haus", "Gebäude", ""};
        QTest::newRow("three") << "a / b / c" << lsl << QStringList{"a", "b", "c"};
        QTest::newRow("a slash without blanks is no joint") << "km/h" << lsl << QStringList{"km/h", "", ""};
        QTest::newRow("rest stays in the third") << "a / b / c / d" << lsl << QStringList{"a", "b", "c / d"};
        QTest::newRow("empty") << "" << lsl << QStringList{"", "", ""};
        QTest::newRow("slash") << "he/she/it" << Formtrenner::Strich << QStringList{"he", "she", "it"};
        QTest::newRow("slash, empty second") << "a//c" << Formtrenner::Strich << QStringList{"a", "", "c"};
        QTest::newRow("comma") << "groß, hoch" << Formtrenner::Komma << QStringList{"groß", "hoch", ""};
        QTest::newRow("not at all") << " Input / Output " << Formtrenner::Keine
                                    << QStringList{"Input / Output", "", ""};
    }
    void formen()
    {
        QFETCH(QString, text);
        QFETCH(Formtrenner, trenner);
        QFETCH(QStringList, forms);
        // The split always yields exactly three strings.
        const std::array<QString, 3> split = formenTeilen(text, trenner);
        QCOMPARE((QStringList{split[0], split[1], split[2]}), forms);
        // Joined again, the forms split the same way.
        if (trenner == Formtrenner::LeerStrichLeer) {
            // formenVerbinden joins the three forms again; split once more with the one-argument
            // call, they must give the same three forms.
            const std::array<QString, 3> again = formenTeilen(formenVerbinden(split[0], split[1], split[2]));
            QCOMPARE((QStringList{again[0], again[1], again[2]}), forms);
        }
    }

    void csvLesen_data()
    {
        // Columns: the input bytes, whether the import succeeds, the records expected, blank rows
        // skipped, whether a header row was recognised and dropped, and control characters
        // removed.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Records>("records");
        QTest::addColumn<int>("blank");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("controls");

        const Records hausBaum{paar("Haus", "house"), paar("Baum", "tree")};
        QTest::newRow("two columns, semicolon, CR LF")
            << QByteArray("Haus;house\r\nBaum;tree\r\n") << true << hausBaum << 0 << false << 0;
        QTest::newRow("comma, LF, no last line end")
            << QByteArray("Haus,house\nBaum,tree") << true << hausBaum << 0 << false << 0;
        QTest::newRow("tab") << QByteArray("Haus\thouse\nBaum\ttree\n") << true << hausBaum << 0 << false << 0;
        QTest::newRow("pipe") << QByteArray("Haus|house\nBaum|tree\n") << true << hausBaum << 0 << false << 0;
        // With two columns each cell is split at " / " into trimmed forms: the term gives Haus,
        // Gebäude and Heim, and the translation gives house and home.
        QTest::newRow("forms split at \" / \" and trimmed")
            << QByteArray("Haus / Gebäude /  Heim; house / home \r\n") << true
            << Records{{"Haus", "Gebäude", "Heim", "house", "home", ""}} << 0 << false << 0;
        QTest::newRow("a slash without blanks stays")
            << QByteArray("km/h;Kilometer pro Stunde\r\nInput/Output;Ein-/Ausgabe\r\n") << true
            << Records{paar("km/h", "Kilometer pro Stunde"), paar("Input/Output", "Ein-/Ausgabe")} << 0 << false << 0;
        // With six columns each cell fills one field in record order, so nothing is split and " a
        // " keeps its spaces.
        QTest::newRow("six columns in record order, spaces kept")
            << QByteArray(" a ;b;;d;e;f\r\n;;c;;;x\r\n") << true
            << Records{{" a ", "b", "", "d", "e", "f"}, {"", "", "c", "", "", "x"}} << 0 << false << 0;
        QTest::newRow("quoted separator")
            << QByteArray("\"Haus; Hof\";house\r\n") << true << Records{paar("Haus; Hof", "house")} << 0 << false << 0;
        QTest::newRow("doubled quotes") << QByteArray("\"sagt \"\"ja\"\"\";says yes\r\n") << true
                                        << Records{paar("sagt \"ja\"", "says yes")} << 0 << false << 0;
        QTest::newRow("line break in quotes") << QByteArray("\"zwei\r\nZeilen\";two\r\n") << true
                                              << Records{paar("zwei\r\nZeilen", "two")} << 0 << false << 0;
        // A row whose cells are all empty, quoted or not, adds no record but counts as one blank.
        QTest::newRow("empty quoted cells are a blank row")
            << QByteArray("\"\";\"\";\"\";\"\";\"\";\"\"\r\n") << true << Records{} << 1 << false << 0;
        QTest::newRow("empty second cell")
            << QByteArray("Haus;\r\n") << true << Records{paar("Haus", "")} << 0 << false << 0;
        QTest::newRow("quote inside an unquoted cell is text")
            << QByteArray("5\" Diskette;disk\r\nBaum;tree\r\n") << true
            << Records{paar("5\" Diskette", "disk"), paar("Baum", "tree")} << 0 << false << 0;
        // An opening quote without a closing one ends at its line end instead of taking the rest
        // of the file, so "Hund;dog" is still read as a record.
        QTest::newRow("quote left open takes the rest of its line")
            << QByteArray("Haus;house\r\n\"Baum;tree\r\nHund;dog\r\n") << true
            << Records{paar("Haus", "house"), paar("Baum;tree", ""), paar("Hund", "dog")} << 0 << false << 0;
        // Text after a closing quote is appended to the cell.
        QTest::newRow("text after a closing quote")
            << QByteArray("\"Haus\"x;house\r\n") << true << Records{paar("Hausx", "house")} << 0 << false << 0;
        QTest::newRow("UTF-8") << QByteArray("Häuser;houses\r\n") << true << Records{paar("Häuser", "houses")} << 0
                               << false << 0;
        QTest::newRow("UTF-8 with BOM") << kBom + "\"Häuser\";houses\r\n"
                                        << true << Records{paar("Häuser", "houses")} << 0 << false << 0;
        // The 30 bytes are 15 UTF-16 units, "Häuser;houses" plus CR LF, after the byte order mark.
        QTest::newRow("UTF-16 with BOM") << QByteArray("\xFF\xFE")
                + QByteArray(reinterpret_cast<const char *>(u"H\u00e4user;houses\r\n"), 30)
                                         << true << Records{paar("Häuser", "houses")} << 0 << false << 0;
        // Bytes that are not valid UTF-8 are read as Windows-1252, where 0x80 is the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("H\xe4user;\x80 houses\r\n") << true
                                      << Records{paar("Häuser", "€ houses")} << 0 << false << 0;
        // A first row is taken as a header when its words look like column names, also with
        // trailing colons, or when it fills only one side while the rows below fill both. The same
        // words in a later row are data.
        QTest::newRow("header row") << QByteArray("Deutsch;Englisch\r\nHaus;house\r\n") << true
                                    << Records{paar("Haus", "house")} << 0 << true << 0;
        QTest::newRow("header with colons")
            << QByteArray("Deutsch:;Englisch:\r\nHaus;house\r\nBaum;tree\r\n") << true << hausBaum << 0 << true << 0;
        QTest::newRow("one-sided first row above rows with both")
            << QByteArray("Lektion 4;\r\nHaus;house\r\nBaum;tree\r\n") << true << hausBaum << 0 << true << 0;
        // The editor's own export header is recognised even after a leading blank line, which
        // counts as one blank.
        QTest::newRow("the editor's own header after a blank line")
            << kBom + "\r\nBegriff;Begriff 2;Begriff 3;Übersetzung;Übersetzung 2;Übersetzung 3\r\na;;;b;;\r\n"
            << true << Records{paar("a", "b")} << 1 << true << 0;
        QTest::newRow("header words in the second row are a record")
            << QByteArray("Haus;house\r\nDeutsch;German\r\n") << true
            << Records{paar("Haus", "house"), paar("Deutsch", "German")} << 0 << false << 0;
        // Five blank rows: an empty line, ";", two bare LF lines and ";;;;;"; the last row needs
        // no line end.
        QTest::newRow("blank rows") << QByteArray("\r\n;\r\nHaus;house\r\n\n\n;;;;;\r\nBaum;tree") << true << hausBaum
                                    << 5 << false << 0;
        // Only the term and translation columns are kept: a third column is dropped, a row with
        // one cell gets an empty translation, and trailing empty cells are ignored.
        QTest::newRow("further columns and trailing empty cells")
            << QByteArray("Haus;house;Bemerkung\r\nnur eins\r\nBaum;tree;;;\r\n") << true
            << Records{paar("Haus", "house"), paar("nur eins", ""), paar("Baum", "tree")} << 0 << false << 0;
        // The separator is chosen so that the rows yield records: a semicolon splits both rows
        // into two cells, while a comma would leave "Baum;tree" whole.
        QTest::newRow("separator that gives the records")
            << QByteArray("Haus, Hof;house, yard\r\nBaum;tree\r\n") << true
            << Records{paar("Haus, Hof", "house, yard"), paar("Baum", "tree")} << 0 << false << 0;
        // With ';' as separator, both tabs in the second row are control characters too. \x01,
        // NUL, form feed and the two tabs make five, and "a", "b" and "c" run together into "abc".
        QTest::newRow("control characters dropped and counted")
            << QByteArray("Ha\x01us;ho") + '\0' + QByteArray("use\f\r\n\"a\tb\"\tc\r\n") << true
            << Records{paar("Haus", "house"), paar("abc", "")} << 0 << false << 5;
        // A character the import cannot store fails the whole import instead of being replaced.
        QTest::newRow("character Windows-1252 cannot hold")
            << QByteArray("\xCE\xB1;alpha\r\n") << false << Records{} << 0 << false << 0;
        // A character that Windows-1252 can hold may still be refused, because the exercise file
        // cannot hold it.
        QTest::newRow("character the exercise file cannot hold")
            << QByteArray("\xC3\xBF;y\r\n") << false << Records{} << 0 << false << 0;
        // An empty file is a successful import with nothing in it.
        QTest::newRow("empty file") << QByteArray() << true << Records{} << 0 << false << 0;
    }
    void csvLesen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        // The one-argument form guesses encoding, separator and columns by itself.
        const std::optional<Importergebnis> result = csvImportieren(bytes);
        QCOMPARE(result.has_value(), ok);
        if (!ok)
            return;
        QTEST(result->records, "records");
        QTEST(result->leer, "blank");
        QTEST(result->kopfzeile, "header");
        QTEST(result->steuerzeichen, "controls");
    }

    // Files that LibreOffice Calc's own CSV filter wrote (fixtures/libreoffice,
    // made by its erzeugen.sh): every cell quoted, LF line ends, a line break
    // and a separator inside cells, an empty third column to the sheet's width.
    void tabellenAusLibreOffice_data()
    {
        QTest::addColumn<QString>("datei");
        // The encoding and separator that the analysis must guess from each fixture file.
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<char>("trenner");
        QTest::newRow("semicolon, UTF-8") << "calc-semikolon-utf8.csv" << int(Kodierung::Utf8) << ';';
        QTest::newRow("comma, UTF-8") << "calc-komma-utf8.csv" << int(Kodierung::Utf8) << ',';
        QTest::newRow("semicolon, Windows-1252") << "calc-semikolon-cp1252.csv" << int(Kodierung::Windows1252) << ';';
        QTest::newRow("tab, UTF-8") << "calc-tab-utf8.csv" << int(Kodierung::Utf8) << '\t';
    }
    void tabellenAusLibreOffice()
    {
        QFETCH(QString, datei);
        const QByteArray bytes = lesen(QStringLiteral(WORTELLO_TEST_DATA "/fixtures/libreoffice/") + datei);
        // The analysis must also propose a header row and count three columns, the empty third one
        // included.
        const CsvVorschlag vorschlag = csvAnalysieren(bytes);
        QTEST(int(vorschlag.wahl.kodierung), "kodierung");
        QTEST(vorschlag.wahl.trenner, "trenner");
        QVERIFY(vorschlag.wahl.kopfzeile);
        QCOMPARE(vorschlag.spalten, 3);
        const std::optional<Importergebnis> gelesen = csvImportieren(bytes);
        QVERIFY(gelesen);
        // The header row is dropped. "Haus / Gebäude" splits into two term forms, "km/h" with no
        // blanks stays whole while its translation splits into two forms, and the line break
        // inside a cell comes back as a single LF, as written.
        QCOMPARE(gelesen->records,
                 (Records{{"Haus", "Gebäude", "", "house", "", ""},
                          paar("sagt \"ja\"", "says yes"),
                          paar("zwei\nZeilen", "two lines"),
                          paar("a;b", "a semicolon"),
                          {"km/h", "", "", "km/h", "mph", ""},
                          paar("Öl", "oil")}));
        QVERIFY(gelesen->kopfzeile);
    }

    // A file with three languages, several lessons and blank entries: the
    // languages to choose from, every entry of all lessons, blanks skipped.
    void kvtmlDreiSprachen()
    {
        const QByteArray bytes = lesen(QStringLiteral(WORTELLO_TEST_DATA "/fixtures/kvtml/drei-sprachen.kvtml"));
        KvtmlVorschlag vorschlag;
        // The analysis lists the three identifiers with name and locale and proposes identifiers 0
        // and 1 as term and translation.
        QVERIFY(kvtmlAnalysieren(bytes, vorschlag));
        QCOMPARE(vorschlag.sprachen.size(), 3);
        QCOMPARE(vorschlag.sprachen.at(2).name, QStringLiteral("Französisch"));
        QCOMPARE(vorschlag.sprachen.at(2).locale, QStringLiteral("fr"));
        QCOMPARE(vorschlag.wahl.begriff, QStringLiteral("0"));
        QCOMPARE(vorschlag.wahl.uebersetzung, QStringLiteral("1"));

        KvtmlWahl wahl = vorschlag.wahl;
        // The translation side switches to identifier 2 without analysing again.
        wahl.uebersetzung = QStringLiteral("2");
        // Read again from the bytes, and from the texts the analysis kept:
        // any choice gives the same records without a second parse.
        QVERIFY(vorschlag.texte);
        Importergebnis ergebnis;
        Importergebnis behalten;
        QVERIFY(kvtmlImportieren(bytes, wahl, ergebnis));
        QVERIFY(kvtmlImportieren(*vorschlag.texte, wahl, behalten));
        QCOMPARE(ergebnis.records,
                 (Records{paar("der Hund", "le chien"),
                          {"die Katze", "", "", "le chat", "la chatte", ""},
                          paar("das Pferd", "le cheval")}));
        // Two entries with nothing in the chosen languages are skipped and counted as blank.
        QCOMPARE(ergebnis.leer, 2);
        QCOMPARE(behalten.records, ergebnis.records);
        QCOMPARE(behalten.leer, 2);
        // English for the term side: the entry without English keeps its French.
        wahl.begriff = QStringLiteral("1");
        QVERIFY(kvtmlImportieren(bytes, wahl, ergebnis));
        QVERIFY(kvtmlImportieren(*vorschlag.texte, wahl, behalten));
        // The last entry has no English term, so its term side is empty.
        QCOMPARE(ergebnis.records.constLast(), paar("", "le cheval"));
        QCOMPARE(behalten.records, ergebnis.records);
    }

    // The guesses the import dialog starts from.
    void csvRaten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The guesses the analysis must make: encoding, separator, the indexes of the term and
        // translation columns, and the number of columns.
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<char>("trenner");
        QTest::addColumn<int>("begriff");
        QTest::addColumn<int>("uebersetzung");
        QTest::addColumn<int>("spalten");
        QTest::newRow("UTF-8, semicolon") << QByteArray("Häus;house\r\n") << int(Kodierung::Utf8) << ';' << 0 << 1 << 2;
        QTest::newRow("Windows-1252, comma")
            << QByteArray("H\xe4us,house\r\n") << int(Kodierung::Windows1252) << ',' << 0 << 1 << 2;
        // Eight bytes: a byte order mark and three UTF-16 units, with a tab as separator.
        QTest::newRow("UTF-16") << QByteArray("\xFE\xFF\0a\0\t\0b", 8) << int(Kodierung::Utf16) << '\t' << 0 << 1 << 2;
        // Empty first and last columns: the two columns holding text, 1 and 2, are proposed, out
        // of four columns counted.
        QTest::newRow("a numbered first column left empty")
            << QByteArray(";Haus;house;\r\n;Baum;tree;\r\n") << int(Kodierung::Utf8) << ';' << 1 << 2 << 4;
        // The comma inside "Haus, Hof" does not win against semicolons that split every row; three
        // columns are counted because of the remark column.
        QTest::newRow("third column, more rows with commas inside")
            << QByteArray("Haus, Hof;house;Bemerkung\r\nBaum;tree;\r\n") << int(Kodierung::Utf8) << ';' << 0 << 1 << 3;
    }
    void csvRaten()
    {
        QFETCH(QByteArray, bytes);
        const CsvVorschlag vorschlag = csvAnalysieren(bytes);
        QTEST(int(vorschlag.wahl.kodierung), "kodierung");
        QTEST(vorschlag.wahl.trenner, "trenner");
        QTEST(vorschlag.wahl.begriff, "begriff");
        QTEST(vorschlag.wahl.uebersetzung, "uebersetzung");
        QTEST(vorschlag.spalten, "spalten");
    }

    void csvGrenzen()
    {
        QByteArray bytes;
        // 32767 rows of "a;b" are all read.
        for (int i = 0; i < 32767; ++i)
            bytes += "a;b\r\n";
        const std::optional<Importergebnis> full = csvImportieren(bytes);
        QVERIFY(full);
        QCOMPARE(full->records.size(), 32767);
        // More rows than an exercise file holds: the first 32767, and said so.
        Importergebnis mehr;
        // The three-argument form takes a choice and fills an output. One row more still succeeds
        // but keeps only 32767 records and sets zuViele.
        QVERIFY(csvImportieren(bytes + "c;d\r\n", csvAnalysieren(bytes).wahl, mehr));
        QCOMPARE(mehr.records.size(), 32767);
        QVERIFY(mehr.zuViele);
        // Blank rows do not count against the limit.
        QCOMPARE(csvImportieren(bytes + ";\r\n")->leer, 1);
        Importergebnis lang;
        // A single cell of 32768 characters fails the import even with a default choice.
        QVERIFY(!csvImportieren("a;" + QByteArray(32768, 'b'), CsvWahl(), lang));
    }

    void csvSchreiben()
    {
        // Export writes the byte order mark and a header of six column names, separates cells with
        // semicolons and ends each row with CR LF. Cells holding the separator, a quote, a line
        // break or a leading blank are quoted, with inner quotes doubled. A record of six empty
        // strings is written as six quoted empty cells, while empty cells in other rows stay bare.
        const Records records{{"Haus", "Heim", "", "house", "", ""},
                              {"a;b", "sagt \"ja\"", "zwei\r\nZeilen", " x", "", "Öl"},
                              {"", "", "", "", "", ""}};
        QCOMPARE(csvExportieren(records),
                 kBom
                     + "Begriff;Begriff 2;Begriff 3;Übersetzung;Übersetzung 2;Übersetzung 3\r\n"
                       "Haus;Heim;;house;;\r\n"
                       "\"a;b\";\"sagt \"\"ja\"\"\";\"zwei\r\nZeilen\";\" x\";;Öl\r\n"
                       "\"\";\"\";\"\";\"\";\"\";\"\"\r\n");
        // An empty list still gives the byte order mark and the header.
        QCOMPARE(csvExportieren({}), kBom + "Begriff;Begriff 2;Begriff 3;Übersetzung;Übersetzung 2;Übersetzung 3\r\n");
    }

    // Every kind of cell, each awkward character also at every place of the
    // eight and four units the writer takes in one step, and of a last step
    // that overlaps the one before.
    void csvZellen_data()
    {
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QByteArray>("bytes");
        // Adds one row with the cell, the separator as an int and the expected bytes; the
        // separator defaults to ';'.
        auto zeile = [](const char *name, const QString &zelle, const QByteArray &bytes, char trenner = ';') {
            QTest::newRow(name) << zelle << int(trenner) << bytes;
        };
        zeile("leer", "", "");
        zeile("kurz", "Haus", "Haus");
        zeile("lang", "abcdefghijklm", "abcdefghijklm");
        // White space at either end forces quotes, also the wide space and NEL; a space inside
        // does not.
        zeile("Leerzeichen vorn", " abcdefgh", "\" abcdefgh\"");
        zeile("Tab hinten", "abcdefgh\t", "\"abcdefgh\t\"");
        zeile("Leerzeichen innen", "ab cd", "ab cd");
        zeile("breites Leerzeichen vorn", QStringLiteral("\u3000x"), "\"\xE3\x80\x80x\"");
        zeile("NEL hinten", QStringLiteral("x\u0085"), "\"x\xC2\x85\"");
        zeile("Anführungen", "\"\"", "\"\"\"\"\"\"");
        // A tab is quoted only when it is the separator; with ';' it stays bare. A semicolon in
        // tab-separated text stays bare too.
        zeile("Tab im Komma-Text", "a\tb", "a\tb");
        zeile("Tab getrennt", "a\tb", "\"a\tb\"", '\t');
        zeile("Semikolon im Tab-Text", "a;b", "a;b", '\t');
        zeile("Komma", "a,b", "\"a,b\"", ',');
        zeile("Emoji", QStringLiteral("abc😀def"),
              "abc\xF0\x9F\x98\x80"
              "def");
        // The four-byte sequence of the emoji must not hide the quote after it, which is doubled
        // and forces quotes.
        zeile("Emoji dann Anführung", QStringLiteral("a;😀\"x"), "\"a;\xF0\x9F\x98\x80\"\"x\"");
        // A lone surrogate gives different bytes by place: "?" in this quoted cell, nothing at the
        // end of a bare cell, and three bytes when it stands before a pair.
        zeile("einzelnes Surrogat in Anführung", QStringLiteral("a;") + QChar(0xD800) + "b", "\"a;?b\"");
        // A lone surrogate ending a bare cell is left out.
        zeile("einzelnes Surrogat am Ende", QStringLiteral("ab") + QChar(0xDC00), "ab");
        zeile("Paar dann einzelnes", QStringLiteral("😀") + QChar(0xD800), "\xF0\x9F\x98\x80");
        zeile("einzelnes vor Paar", QChar(0xDC00) + QStringLiteral("😀"), "\xEF\xBF\xBD\xF0\x9F\x98\x80");

        // One awkward character and how the writer must treat it. quoten: always quoted.
        // amRandQuoten: quoted when it is the first or last unit. amEndeWeg: left out when it is
        // last.
        struct Sonder
        {
            const char *name;
            QChar zeichen;
            QByteArray bytes;
            bool quoten;
            bool amRandQuoten;
            bool amEndeWeg = false;
        };
        const Sonder sonder[] = {
            {"Semikolon", u';', ";", true, true},
            {"Anführung", u'"', "\"\"", true, true},
            {"CR", u'\r', "\r", true, true},
            {"LF", u'\n', "\n", true, true},
            {"Tab", u'\t', "\t", false, true},
            {"Leerzeichen", u' ', " ", false, true},
            {"NBSP", QChar(0xA0), "\xC2\xA0", false, true},
            {"Steuerzeichen", QChar(0x01), "\x01", false, false},
            {"DEL", QChar(0x7F), "\x7F", false, false},
            {"Umlaut", u'Ö', "\xC3\x96", false, false},
            {"Euro", QChar(0x20AC), "\xE2\x82\xAC", false, false},
            {"Semikolon im unteren Byte", QChar(0x013B), "\xC4\xBB", false, false},
            {"Anführung im unteren Byte", QChar(0x2222), "\xE2\x88\xA2", false, false},
            {"einzelnes Surrogat", QChar(0xD800), "\xEF\xBF\xBD", false, false, true},
        };
        for (const Sonder &s : sonder) {
            // Lengths 1, 4, 5, 9, 13 and 17 put the character at every offset of the eight- and
            // four-unit steps, including an overlapping last step.
            for (int laenge : {1, 4, 5, 9, 13, 17}) {
                for (int stelle = 0; stelle < laenge; ++stelle) {
                    QString zelle(laenge, u'a');
                    zelle[stelle] = s.zeichen;
                    const bool rand = stelle == 0 || stelle == laenge - 1;
                    // For example, a space at offset 0 of 4 is at the edge, so " aaa" is quoted;
                    // at offset 1 of 4, "a aa" stays bare.
                    const QByteArray q = s.quoten || (rand && s.amRandQuoten) ? "\"" : "";
                    // A lone surrogate in last place writes no bytes, so a bare cell ends with the
                    // a's before it.
                    const QByteArray mitte = s.amEndeWeg && stelle == laenge - 1 ? QByteArray() : s.bytes;
                    QTest::addRow("%s, %d von %d", s.name, stelle, laenge)
                        << zelle << int(';')
                        << q + QByteArray(stelle, 'a') + mitte + QByteArray(laenge - stelle - 1, 'a') + q;
                }
            }
        }
    }

    void csvZellen()
    {
        QFETCH(QString, zelle);
        QFETCH(int, trenner);
        QFETCH(QByteArray, bytes);
        const char t = char(trenner);
        // The header depends on the separator, so it is taken from an export of no records.
        const QByteArray kopf = csvExportieren({}, t);
        // The rest of the row: three separators before "x" in the fourth field, then two more for
        // the empty fifth and sixth.
        const QByteArray rest = QByteArray(3, t) + "x" + QByteArray(2, t) + "\r\n";
        // The cell in the first field, then in the last field, then in the first two fields of one
        // row, must each give the same bytes.
        QCOMPARE(csvExportieren({{zelle, "", "", "x", "", ""}}, t), kopf + bytes + rest);
        // The same cell in the last column, and twice in one row.
        QCOMPARE(csvExportieren({{"x", "", "", "", "", zelle}}, t), kopf + "x" + QByteArray(5, t) + bytes + "\r\n");
        QCOMPARE(csvExportieren({{zelle, zelle, "", "x", "", ""}}, t),
                 kopf + bytes + t + bytes + QByteArray(2, t) + "x" + QByteArray(2, t) + "\r\n");
    }

    // Text lines: characters of the code page as one byte each, a line break
    // as one space, anything else refused; at every place of a step.
    void textFelder_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("umbrochen");
        // CR LF together becomes one space; any other CR or LF becomes a space of its own, so LF
        // CR and CR CR LF each give two. umbrochen is 1 for a field however many breaks it had.
        QTest::newRow("leer") << QString() << QByteArray() << 0;
        QTest::newRow("lang") << QStringLiteral("abcdefghijklm") << QByteArray("abcdefghijklm") << 0;
        QTest::newRow("CR LF über die Grenze") << QStringLiteral("abc\r\ndefg") << QByteArray("abc defg") << 1;
        QTest::newRow("CR LF nach der Grenze") << QStringLiteral("abcd\r\nef") << QByteArray("abcd ef") << 1;
        QTest::newRow("LF CR") << QStringLiteral("\n\r") << QByteArray("  ") << 1;
        QTest::newRow("CR CR LF") << QStringLiteral("\r\r\n") << QByteArray("  ") << 1;
        QTest::newRow("nur CR am Ende") << QStringLiteral("abc\r") << QByteArray("abc ") << 1;
        struct Sonder
        {
            const char *name;
            QChar zeichen;
            QByteArray bytes; // empty: not writable
            int umbrochen;
        };
        // Characters of Windows-1252 map to their single byte. NEL, characters outside the code
        // page (including one whose low byte equals LF) and lone surrogates are refused.
        const Sonder sonder[] = {
            {"CR", u'\r', " ", 1},
            {"LF", u'\n', " ", 1},
            {"Tab", u'\t', "\t", 0},
            {"Steuerzeichen", QChar(0x01), "\x01", 0},
            {"DEL", QChar(0x7F), "\x7F", 0},
            {"Umlaut", u'Ö', "\xD6", 0},
            {"y mit Trema", QChar(0xFF), "\xFF", 0},
            {"Euro", QChar(0x20AC), "\x80", 0},
            {"Ligatur", QChar(0x0152), "\x8C", 0},
            {"NEL", QChar(0x85), {}, 0},
            {"A mit Makron", QChar(0x0100), {}, 0},
            {"LF im unteren Byte", QChar(0x010A), {}, 0},
            {"einzelnes Surrogat", QChar(0xD800), {}, 0},
        };
        for (const Sonder &s : sonder) {
            for (int laenge : {1, 4, 5, 9, 13, 17}) {
                for (int stelle = 0; stelle < laenge; ++stelle) {
                    QString feld(laenge, u'a');
                    feld[stelle] = s.zeichen;
                    QTest::addRow("%s, %d von %d", s.name, stelle, laenge)
                        << feld
                        << (s.bytes.isEmpty()
                                ? QByteArray()
                                : QByteArray(stelle, 'a') + s.bytes + QByteArray(laenge - stelle - 1, 'a'))
                        << s.umbrochen;
                }
            }
        }
    }

    void textFelder()
    {
        QFETCH(QString, feld);
        QFETCH(QByteArray, bytes);
        QFETCH(int, umbrochen);
        // The field sits fifth in one record between "x" and "y". Each field gets its own CR
        // LF-ended line, so three empty lines separate "x" from it.
        const Ergebnis<Exportdaten> ergebnis = textExportieren({{"x", "", "", "", feld, "y"}});
        if (bytes.isEmpty() && !feld.isEmpty()) {
            QVERIFY(!ergebnis);
            // The error names record 1, field 5 and the text that cannot be stored.
            QCOMPARE(ergebnis.error(), nichtSpeicherbar(1, 5, feld));
            return;
        }
        QVERIFY(ergebnis);
        QCOMPARE(ergebnis->bytes, "x\r\n\r\n\r\n\r\n" + bytes + "\r\ny\r\n");
        QCOMPARE(ergebnis->umbrochen, umbrochen);
    }

    void kvtmlLesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Records>("records");

        const QByteArray kennungen =
            "<identifiers><identifier id=\"0\"><name>Deutsch</name><locale>de</locale></identifier>"
            "<identifier id=\"1\"><name>Englisch</name><locale>en</locale></identifier></identifiers>\n";
        // With identifiers, the first two name term and translation; without them, identifiers 0
        // and 1 are used.
        QTest::newRow("minimal document") << kvtml(eintrag("Haus", "house") + eintrag("Baum", "tree"), kennungen)
                                          << true << Records{paar("Haus", "house"), paar("Baum", "tree")};
        QTest::newRow("without identifiers")
            << kvtml(eintrag("Haus", "house")) << true << Records{paar("Haus", "house")};
        // Only splitting at " / " makes forms: "house/home/building" has no blanks and stays
        // whole.
        QTest::newRow("alternative forms") << kvtml(eintrag("Haus / Gebäude", "house/home/building")) << true
                                           << Records{{"Haus", "Gebäude", "", "house/home/building", "", ""}};
        QTest::newRow("references and CDATA") << kvtml(eintrag("Salz &amp; Pfeffer", "<![CDATA[a<b]]>")) << true
                                              << Records{paar("Salz & Pfeffer", "a<b")};
        // Unknown elements, comments, grades and a third translation are skipped without failing.
        QTest::newRow("unknown elements")
            << kvtml("<entry id=\"0\"><sizehint>3</sizehint><translation id=\"0\"><comment>x</comment><text>Haus</text>"
                     "<grade currentgrade=\"1\"/></translation><translation id=\"1\"><text>house</text>"
                     "<pronunciation>haus</pronunciation></translation><translation id=\"2\"><text>maison</text>"
                     "</translation></entry><note>n</note>\n",
                     "<information><generator>x</generator><title>T</title></information><foo><bar/></foo>\n")
                + QByteArray()
            << true << Records{paar("Haus", "house")};
        // Without declaration or doctype. Lesson containers point at entries again and add no
        // records.
        QTest::newRow("lessons name entries without adding records") << QByteArray(
            "<kvtml version=\"2.0\"><entries>" + eintrag("a", "b")
            + "</entries><lessons><container><name>L</name><entry id=\"0\"/></container></lessons></kvtml>")
                                                                     << true << Records{paar("a", "b")};
        // Identifiers 2 and 5, listed first, become term and translation; identifier 0, listed
        // third, is ignored.
        QTest::newRow("the first two identifiers, in their order")
            << kvtml("<entry id=\"0\"><translation id=\"2\"><text>Haus</text></translation>"
                     "<translation id=\"5\"><text>maison</text></translation></entry>\n",
                     "<identifiers><identifier id=\"2\"/><identifier id=\"5\"/><identifier id=\"0\"/></identifiers>")
            << true << Records{paar("Haus", "maison")};
        // The tree is built without white space between elements; where a
        // text mixes nodes, the white space between them still counts.
        QTest::newRow("white space between CDATA sections")
            << kvtml(eintrag("<![CDATA[a /]]> <![CDATA[b]]>", "x")) << true << Records{{"a", "b", "", "x", "", ""}};
        // In a text that mixes nodes, the space between the parts still counts. CDATA "a /", a
        // space and CDATA "b" join to "a / b", giving two forms. Child elements add no text, so "a
        // /", a space and "c" give "a / c".
        QTest::newRow("white space between elements in a text")
            << kvtml(eintrag("a /<b/> <b/>c", "x")) << true << Records{{"a", "c", "", "x", "", ""}};
        // Translation 0 appears three times. The last one that has a text wins, and within it the
        // last text element, so the term is "c".
        QTest::newRow("the last translation of an id with a text counts") << kvtml(
            "<entry id=\"0\"><translation id=\"0\"><text>a</text></translation><translation id=\"1\"><text>x</text>"
            "</translation><translation id=\"0\"><text>b</text><text>c</text></translation><translation "
            "id=\"0\"/></entry>") << true << Records{paar("c", "x")};
        QTest::newRow("missing translation")
            << kvtml("<entry id=\"0\"><translation id=\"0\"><text>Haus</text></translation></entry>") << true
            << Records{paar("Haus", "")};
        QTest::newRow("empty entry is skipped") << kvtml("<entry id=\"0\"/>") << true << Records{};
        QTest::newRow("no entries") << kvtml(QByteArray()) << true << Records{};
        QTest::newRow("Windows-1252 encoded")
            << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><kvtml version=\"2.0\"><entries>"
                          + eintrag("H\xe4user", "houses") + "</entries></kvtml>")
            << true << Records{paar("Häuser", "houses")};
        // Malformed XML, an undefined entity, content after the root, another root, version 1 and
        // a character that cannot be held all make the read fail.
        QTest::newRow("unclosed element")
            << kvtml(eintrag("Haus", "house")).replace("</entries>", "") << false << Records{};
        QTest::newRow("mismatched tags") << kvtml(
            "<entry id=\"0\"><translation id=\"0\"><text>a</translation></text></entry>")
                                         << false << Records{};
        QTest::newRow("undefined entity")
            << QByteArray("<kvtml version=\"2.0\"><entries>" + eintrag("&foo;", "x") + "</entries></kvtml>") << false
            << Records{};
        QTest::newRow("content after the root") << kvtml(eintrag("a", "b")) + "<kvtml/>" << false << Records{};
        QTest::newRow("not XML") << QByteArray("Haus;house\r\n") << false << Records{};
        QTest::newRow("another root") << QByteArray("<html><entries/></html>") << false << Records{};
        QTest::newRow("version 1") << QByteArray("<kvtml version=\"1\"><e><o>a</o><t>b</t></e></kvtml>") << false
                                   << Records{};
        QTest::newRow("character Windows-1252 cannot hold") << kvtml(eintrag("&#945;", "alpha")) << false << Records{};
    }
    void kvtmlLesen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        const std::optional<Records> records = kvtmlImportieren(bytes);
        QCOMPARE(records.has_value(), ok);
        if (ok)
            QTEST(*records, "records");
    }

    // Parsed in a buffer of its own, which the parse overwrites, a document
    // is read once more only where a text mixes nodes, and gives the same.
    void kvtmlImEigenenPuffer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wiederLesbar");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("gelesen");
        QTest::addColumn<Records>("records");
        const QByteArray einfach = kvtml(eintrag("Haus &amp; Hof", "house") + eintrag("a / b", "c"));
        const QByteArray gemischt = kvtml(eintrag("<![CDATA[a /]]> <![CDATA[b]]>", "x") + eintrag("Haus", "house"));
        const Records gemischtRecords{{"a", "b", "", "x", "", ""}, paar("Haus", "house")};
        QTest::newRow("one parse") << einfach << true << true << 0
                                   << Records{paar("Haus & Hof", "house"), {"a", "b", "", "c", "", ""}};
        QTest::newRow("mixed nodes, read again") << gemischt << true << true << 1 << gemischtRecords;
        // Decoded into a buffer of its own, the file's bytes stay whole.
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringConverter::Flag::WriteBom);
        // The same mixed document, encoded as UTF-16 with a byte order mark and a matching
        // declaration.
        const QByteArray gemischt16 = utf16.encode(
            QString::fromUtf8(gemischt).replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16")));
        QTest::newRow("mixed nodes, UTF-16") << gemischt16 << true << true << 1 << gemischtRecords;
        // If the second read fails, the whole analysis fails.
        QTest::newRow("mixed nodes, the file gone") << gemischt << false << false << 1 << Records{};
    }
    void kvtmlImEigenenPuffer()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wiederLesbar);
        int gelesen = 0;
        KvtmlVorschlag vorschlag;
        // The bytes are copied into a fresh array that the analysis may overwrite. The callback
        // counts its calls in gelesen and, when wiederLesbar, hands the original bytes back;
        // otherwise it reports failure.
        const Result r = kvtmlAnalysieren(
            QByteArray(bytes.constData(), bytes.size()),
            [&](QByteArray &wieder) {
                ++gelesen;
                if (wiederLesbar)
                    wieder = bytes;
                return wiederLesbar;
            },
            vorschlag);
        QTEST(bool(r), "ok");
        QTEST(gelesen, "gelesen");
        if (!r)
            return;
        Importergebnis ergebnis;
        // Importing from the texts the analysis kept must give the records expected from the
        // source.
        QVERIFY(kvtmlImportieren(*vorschlag.texte, vorschlag.wahl, ergebnis));
        QTEST(ergebnis.records, "records");
    }

    // The same through a real file: the import reads it a second time.
    void kvtmlGemischtAusDatei()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("gemischt.kvtml"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(kvtml(eintrag("<![CDATA[a /]]> <![CDATA[b]]>", "x") + eintrag("Haus", "house")));
        datei.close();
        Importergebnis ergebnis;
        // dateiImportieren reads from the path and must fetch the file a second time for the mixed
        // entry, giving the same records as from memory.
        QVERIFY(dateiImportieren(pfad, ergebnis));
        QCOMPARE(ergebnis.records, (Records{{"a", "b", "", "x", "", ""}, paar("Haus", "house")}));
    }

    // No entity a DTD declares is expanded, internal or external: a file
    // that uses one is refused, one that only declares it is read.
    void kvtmlEntitaeten_data()
    {
        QTest::addColumn<QByteArray>("dtd");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("gelesen");
        QTest::newRow("internal entity") << QByteArray("<!ENTITY a \"Haus\">") << QByteArray("&a;") << false;
        QTest::newRow("nested entities") << QByteArray(
            "<!ENTITY a \"xxxxxxxxxx\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
            "\"&b;&b;&b;&b;&b;&b;&b;&b;\">")
                                         << QByteArray("&c;") << false;
        QTest::newRow("external entity") << QByteArray("<!ENTITY e SYSTEM \"file:///etc/hostname\">")
                                         << QByteArray("&e;") << false;
        QTest::newRow("parameter entity")
            << QByteArray("<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x.dtd\"> %p;") << QByteArray("Haus") << true;
        QTest::newRow("declared, not used") << QByteArray("<!ENTITY a \"x\">") << QByteArray("Haus") << true;
    }
    void kvtmlEntitaeten()
    {
        QFETCH(QByteArray, dtd);
        QFETCH(QByteArray, text);
        QFETCH(bool, gelesen);
        // The row's declarations form the doctype's internal subset, and the row's text becomes
        // the entry's term.
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [" + dtd
            + "]>\n<kvtml version=\"2.0\"><entries>" + eintrag(text, "house") + "</entries></kvtml>";
        const std::optional<Records> records = kvtmlImportieren(bytes);
        QCOMPARE(bool(records), gelesen);
        // Where the read succeeds, the term must be the literal "Haus", so no entity was
        // substituted.
        if (records)
            QCOMPARE(*records, Records{paar("Haus", "house")});
    }

    void kvtmlSchreiben()
    {
        // Exports two records under the lesson title "Liste".
        const std::optional<QByteArray> body = kvtmlExportieren(
            {{"Haus", "Heim", "", "house", "", ""}, paar("a < b & c", "")}, QStringLiteral("Liste"));
        QVERIFY(body);
        QVERIFY(body->startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(body->contains("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));

        // Well-formed, version 2, two identifiers, one entry per record, all in one lesson.
        QXmlStreamReader xml(*body);
        QStringList pfade;
        QStringList stapel;
        QStringList texte;
        // Walks the document with a stack of open element names, records each element's full path,
        // and collects non-blank character data directly inside text elements.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                stapel.append(xml.name().toString());
                pfade.append(stapel.join(u'/'));
                if (xml.name() == QLatin1String("kvtml"))
                    QCOMPARE(xml.attributes().value(QLatin1String("version")), QLatin1String("2.0"));
            } else if (xml.isEndElement()) {
                stapel.removeLast();
            } else if (xml.isCharacters() && !xml.isWhitespace() && stapel.constLast() == QLatin1String("text")) {
                texte.append(xml.text().toString());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(pfade.count(QStringLiteral("kvtml/identifiers/identifier")), 2);
        QCOMPARE(pfade.count(QStringLiteral("kvtml/entries/entry")), 2);
        // Two entries with two translations each give four text elements. The second record's
        // empty translation is an empty text, so only three texts carry characters.
        QCOMPARE(pfade.count(QStringLiteral("kvtml/entries/entry/translation/text")), 4);
        QCOMPARE(pfade.count(QStringLiteral("kvtml/lessons/container/entry")), 2);
        // Forms are joined with " / ", and markup characters come back unescaped.
        QCOMPARE(texte, (QStringList{"Haus / Heim", "house", "a < b & c"}));

        // XML cannot carry every control character.
        QVERIFY(!kvtmlExportieren({paar(QStringLiteral("a\x01"), "b")}, QStringLiteral("x")));
    }

    void hinUndZurueck_data()
    {
        QTest::addColumn<Records>("records");
        QTest::newRow("empty table") << Records{};
        QTest::newRow("forms and umlauts")
            << Records{{"Haus", "Gebäude", "Heim", "house", "home", ""}, paar("Straße", "street"), paar("Öl", "")};
        // Records that are only partly empty are kept, unlike a fully empty row.
        QTest::newRow("partly empty records") << Records{{"", "b", "", "", "", "f"}, paar("", "x")};
        QTest::newRow("header words as first record")
            << Records{paar("Deutsch", "German"), paar("Englisch", "English")};
        QTest::newRow("quotes, separators, line breaks")
            << Records{paar("sagt \"ja\"", "a;b, c"), paar("zwei\r\nZeilen", "a | b"), paar("\"", ";")};
        // Characters beyond Latin-1 that Windows-1252 holds must survive both formats.
        QTest::newRow("Windows-1252 beyond Latin-1") << Records{paar("€ 5", "„so“ – ‚so‘ … Œ ž")};
    }
    void hinUndZurueck()
    {
        QFETCH(Records, records);
        // Each record set must survive CSV export and import unchanged with no blank rows, and
        // again through KVTML. Header words in the first record survive because export writes its
        // own header above them, which makes them a later row.
        const std::optional<Importergebnis> csv = csvImportieren(csvExportieren(records));
        QVERIFY(csv);
        QCOMPARE(csv->records, records);
        QCOMPARE(csv->leer, 0);

        const std::optional<QByteArray> body = kvtmlExportieren(records, QStringLiteral("Liste"));
        QVERIFY(body);
        const std::optional<Records> kvtmlRecords = kvtmlImportieren(*body);
        QVERIFY(kvtmlRecords);
        QCOMPARE(*kvtmlRecords, records);
    }

    // Spaces around a form belong to the field in CSV, but KDE's files keep
    // the forms in one text split at " / ", each trimmed.
    void kvtmlFormenGetrimmt()
    {
        // KVTML import trims " a " to "a", and "b/c" without blanks stays one form in the second
        // field; the CSV round trip keeps " a " as written.
        const std::optional<QByteArray> body = kvtmlExportieren({{" a ", "b/c", "", "x", "", ""}}, QString());
        QVERIFY(body);
        QCOMPARE(*kvtmlImportieren(*body), (Records{{"a", "b/c", "", "x", "", ""}}));
        QCOMPARE(csvImportieren(csvExportieren({{" a ", "b/c", "", "x", "", ""}}))->records,
                 (Records{{" a ", "b/c", "", "x", "", ""}}));
    }
};

// Generates main() with only a core application, since no widgets are created.
QTEST_GUILESS_MAIN(TestAustausch)
#include "test_austausch.moc"
