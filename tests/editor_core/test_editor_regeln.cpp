/*
 * Data-driven QTest cases for the editor's rules. Each slot ending in _data builds a table of
 * named rows, and the slot of the same name runs once per row, fetching its columns and comparing
 * them with one editor function. The cases cover the display line, the rows and widest line the
 * question list measures, the record count label, and the input form's counters and button rules.
 * They also cover mapping an edited text box back to its field, text import and export with their
 * encoding and line-end rules, and reading exercise files exactly as the line splitter divides
 * them. No case shares state with another; each builds its own list or input.
 */
#include "cp1252.h"
#include "datensatztabelle.h"
#include "eingaberegeln.h"
#include "fragenliste.h"
#include "textaustausch.h"
#include "uebungsdatei.h"
#include "zeilen.h"

#include <QTest>

// Display line, count label, the input form's counters and enabling rules,
// and the text exchange format.
class TestEditorRegeln : public QObject
{
    Q_OBJECT
private slots:
    // Fields 1 to 3 make the left side and 4 to 6 the right. A field counts as present when it is
    // not empty, even if it holds a single blank. Present forms are joined with " / ", and the " -
    // " between the sides appears even when everything is empty.
    void anzeigeZeile_data()
    {
        QTest::addColumn<Datensatz>("record");
        QTest::addColumn<QString>("line");
        QTest::newRow("B form of side 2") << Datensatz{"Haus", "", "", "house", "home", ""} << "Haus - house / home";
        QTest::newRow("C without B") << Datensatz{"gehen", "", "laufen", "to go", "", ""} << "gehen / laufen - to go";
        QTest::newRow("all empty") << Datensatz{} << " - ";
        QTest::newRow("blank counts as present") << Datensatz{"a", " ", "", "b", "", ""} << "a /   - b";
        QTest::newRow("all six") << Datensatz{"a", "b", "c", "d", "e", "f"} << "a / b / c - d / e / f";
        QTest::newRow("nothing trimmed") << Datensatz{" a ", "", "", "B ", "", ""} << " a  - B ";
    }
    // The slot has the same name as the function under test, so the global function has to be
    // reached with the :: qualifier.
    void anzeigeZeile()
    {
        QFETCH(Datensatz, record);
        QFETCH(QString, line);
        QCOMPARE(::anzeigeZeile(record), line);
    }

    // The rows the list measures for its scroll width.
    void laengsteZeilen_data()
    {
        QTest::addColumn<QVector<Datensatz>>("records");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("rows");
        // Only the first field is filled, so each display line is laenge + 3 characters long:
        // satz(20) gives 20 x's plus " - ", which is 23.
        auto satz = [](int laenge) { return Datensatz{QString(laenge, QLatin1Char('x')), "", "", "", "", ""}; };
        // Rows come back by falling line length, and their indices refer to positions in records.
        // Here 5, 20, 10 with n = 2 gives row 1 (23 characters) and row 2 (13 characters).
        QTest::newRow("longest first") << QVector<Datensatz>{satz(5), satz(20), satz(10)} << 2 << QList<int>{1, 2};
        QTest::newRow("equal lengths in row order")
            << QVector<Datensatz>{satz(10), satz(10), satz(10)} << 2 << QList<int>{0, 1};
        // Rows 0, 2 and 3 tie at 13 characters and only two places are left after row 1, so row
        // order decides: rows 0 and 2 are kept and row 3 is dropped.
        QTest::newRow("ties at the cut") << QVector<Datensatz>{satz(10), satz(20), satz(10), satz(10)} << 3
                                         << QList<int>{1, 0, 2};
        // Asking for more rows than exist returns all rows, still ordered longest first.
        QTest::newRow("fewer rows than asked") << QVector<Datensatz>{satz(3), satz(7)} << 5 << QList<int>{1, 0};
        QTest::newRow("empty table") << QVector<Datensatz>{} << 3 << QList<int>{};
        QTest::newRow("none asked") << QVector<Datensatz>{satz(3)} << 0 << QList<int>{};
        // 12 characters against 21: the further forms count with their " / ".
        QTest::newRow("further forms with separators")
            << QVector<Datensatz>{{"abcdefgh", "", "", "x", "", ""}, {"a", "b", "c", "x", "y", "z"}} << 1
            << QList<int>{1};
    }
    // neuAufbauen must load the records before laengsteZeilen can measure anything.
    void laengsteZeilen()
    {
        QFETCH(QVector<Datensatz>, records);
        QFETCH(int, n);
        QFETCH(QList<int>, rows);
        Fragenliste liste;
        liste.neuAufbauen(records);
        QCOMPARE(liste.laengsteZeilen(n), rows);
    }

    // The widest line found from bounds: a line is no wider than its
    // characters measured one by one. Rows are measured by falling bound,
    // and measuring stops once no bound left can beat the widest measured.
    void breitesteZeile_data()
    {
        QTest::addColumn<QVector<Datensatz>>("records");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("gemessen");
        // Thirty i's plus " - " make 33 characters, each of width 1 under the test measure, so
        // every such line is 33 wide.
        const Datensatz schmal{QString(30, QLatin1Char('i')), "", "", "", "", ""};
        const Datensatz breit{QString(10, QLatin1Char('W')), "", "", "", "", ""};
        QVector<Datensatz> mitBreiter(20, schmal);
        // Inserting at index 9 puts the wide row among 21 rows, away from the start. The expected
        // single measurement then shows that rows are taken in falling bound order, not in row
        // order.
        mitBreiter.insert(9, breit);
        // 33 characters of width 1; the first line measured is the widest.
        QTest::newRow("all alike") << QVector<Datensatz>(20, schmal) << 33 << 1;
        // "WWWWWWWWWW - " has fewer characters than the other 20 lines, but
        // is 103 wide.
        QTest::newRow("few wide letters") << mitBreiter << 103 << 1;
        // The bound of a line break's mark is the mark's own width.
        QTest::newRow("line break as a mark")
            << QVector<Datensatz>{{"a\r\nb", "", "c\nd", "", "", ""}, schmal} << 33 << 1;
        // With no rows, the width is 0 and nothing is measured.
        QTest::newRow("empty") << QVector<Datensatz>{} << 0 << 0;
    }
    void breitesteZeile()
    {
        QFETCH(QVector<Datensatz>, records);
        Fragenliste liste;
        liste.neuAufbauen(records);
        int gemessen = 0;
        // A call with a single character is treated as a per-character bound and is not counted. A
        // call with longer text is a full-line measurement and increments gemessen.
        const qreal breite = liste.breitesteZeile([&](const QString &text) {
            if (text.size() > 1)
                ++gemessen;
            qreal summe = 0;
            for (const QChar ch : text)
                summe += ch == QLatin1Char('W') ? 10 : ch == QChar(0x00B6) ? 5 : 1;
            return summe;
        });
        // QTEST compares against the named column of the current row without a separate QFETCH.
        QTEST(int(breite), "breite");
        QTEST(gemessen, "gemessen");
    }

    void anzahl_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // Only a count of exactly 1 takes the singular; 0 takes the plural like every other count.
        QTest::newRow("0") << 0 << "0 Datensätze";
        QTest::newRow("1") << 1 << "1 Datensatz";
        QTest::newRow("2") << 2 << "2 Datensätze";
        QTest::newRow("10") << 10 << "10 Datensätze";
        // 32767 is also the largest number of records the import accepts.
        QTest::newRow("32767") << 32767 << "32767 Datensätze";
    }
    void anzahl()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(anzahlText(n), text);
    }

    void eingabe_data()
    {
        QTest::addColumn<Datensatz>("record");
        QTest::addColumn<QString>("links");
        QTest::addColumn<bool>("linksRot");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<bool>("aktualisieren");
        // The same 40-character string in fields 1 to 3 gives the left side 120 characters in
        // total.
        const QString x40(40, 'x');
        // Each side shares one budget of 100 characters across its three fields. Saving needs both
        // A fields (1 and 4) filled and both sides within budget. Updating needs only that both
        // sides stay within budget, so it stays enabled here even with every field empty.
        QTest::newRow("empty") << Datensatz{} << "noch 100 Zeichen" << false << "noch 100 Zeichen" << false << true;
        QTest::newRow("only 1A") << Datensatz{"a", "", "", "", "", ""} << "noch 99 Zeichen" << false
                                 << "noch 100 Zeichen" << false << true;
        QTest::newRow("both A") << Datensatz{"a", "", "", "b", "", ""} << "noch 99 Zeichen" << false
                                << "noch 99 Zeichen" << true << true;
        // Filled B fields use up the budget but do not satisfy the requirement that both A fields
        // be filled, so saving stays off.
        QTest::newRow("B forms do not count as required")
            << Datensatz{"", "a", "", "", "b", ""} << "noch 99 Zeichen" << false << "noch 99 Zeichen" << false << true;
        QTest::newRow("60 left") << Datensatz{QString(60, 'x'), "", "", "b", "", ""} << "noch 40 Zeichen" << false
                                 << "noch 99 Zeichen" << true << true;
        // Using exactly 100 characters leaves 0 and is still allowed; the label is not red.
        QTest::newRow("exactly 100") << Datensatz{QString(100, 'x'), "", "", "b", "", ""} << "noch 0 Zeichen" << false
                                     << "noch 99 Zeichen" << true << true;
        // One character over turns the left label red, reports the excess instead of the
        // remainder, and disables both buttons.
        QTest::newRow("101") << Datensatz{QString(101, 'x'), "", "", "b", "", ""} << "1 Zeichen zu viel" << true
                             << "noch 99 Zeichen" << false << false;
        // The budget is counted over the whole side: 40 + 40 + 40 = 120 characters, which is 20
        // too many.
        QTest::newRow("40+40+40") << Datensatz{x40, x40, x40, "b", "", ""} << "20 Zeichen zu viel" << true
                                  << "noch 99 Zeichen" << false << false;
        // Going over on the right alone also disables both buttons, while the left label stays
        // normal.
        QTest::newRow("right side over, edit") << Datensatz{"a", "", "", QString(120, 'y'), "", ""} << "noch 99 Zeichen"
                                               << false << "20 Zeichen zu viel" << false << false;
        // "a\r\nb" is four characters, CR and LF each counting one, so 100 - 4 = 96.
        QTest::newRow("line break counts two") << Datensatz{"a\r\nb", "", "", "c", "", ""} << "noch 96 Zeichen" << false
                                               << "noch 99 Zeichen" << true << true;
        // Ö and ß each count as one character, so two characters leave 98.
        QTest::newRow("umlaut counts one")
            << Datensatz{"Öß", "", "", "c", "", ""} << "noch 98 Zeichen" << false << "noch 99 Zeichen" << true << true;
    }
    void eingabe()
    {
        QFETCH(Datensatz, record);
        // The returned state holds the text for each side's label, the left side's red flag, and
        // the two button flags.
        const Eingabezustand state = eingabePruefen(record);
        QTEST(state.links.text, "links");
        QTEST(state.links.rot, "linksRot");
        QTEST(state.rechts.text, "rechts");
        QTEST(state.speichernAktiv, "speichern");
        QTEST(state.aktualisierenAktiv, "aktualisieren");
    }

    // A text box shows every line break as its own and turns a no-break
    // space into a blank when asked for plain text; the field keeps what was
    // not edited exactly, and a typed line break is CR LF.
    void feldAusBox_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("box"); // the box's raw text after editing
        QTest::addColumn<QString>("ergebnis");
        // In the box view, CR LF, lone CR and lone LF all become one LF, and the no-break space
        // stays. When nothing is edited, the field comes back byte for byte, including its
        // original \r and \r\n.
        QTest::newRow("untouched") << "a\u00A0b\nc\r\nd\re"
                                   << "a\u00A0b\nc\nd\ne"
                                   << "a\u00A0b\nc\r\nd\re";
        QTest::newRow("typed at the end") << "x\ny"
                                          << "x\ny!"
                                          << "x\ny!";
        // Typing at the front leaves the old line break untouched, so its lone \r survives in the
        // result.
        QTest::newRow("typed at the start") << "x\ry"
                                            << "!x\ny"
                                            << "!x\ry";
        // The newly typed break becomes CR LF, while the existing lone \n after b is kept as it
        // was.
        QTest::newRow("line break typed in the middle") << "a\u00A0b\nc"
                                                        << "a\u00A0\nb\nc"
                                                        << "a\u00A0\r\nb\nc";
        // Deleting the single LF shown in the box removes the whole CR LF from the field.
        QTest::newRow("CR LF deleted") << "p\r\nq"
                                       << "pq"
                                       << "pq";
        QTest::newRow("part replaced") << "eins\nzwei\ndrei"
                                       << "eins\nX\ndrei"
                                       << "eins\nX\ndrei";
        QTest::newRow("repeated letters") << "aaa"
                                          << "aaaa"
                                          << "aaaa";
        // With an empty field there is nothing to keep, so every typed break becomes CR LF.
        QTest::newRow("new record") << ""
                                    << "neu\nzeile"
                                    << "neu\r\nzeile";
        QTest::newRow("all deleted") << "a\nb"
                                     << ""
                                     << "";
    }
    void feldAusBox()
    {
        QFETCH(QString, feld);
        QFETCH(QString, box);
        QCOMPARE(boxAnsicht(feld).size(), feld.size() - feld.count(QStringLiteral("\r\n")));
        // The :: qualifier is needed because this slot hides the function of the same name.
        QTEST(::feldAusBox(feld, box), "ergebnis");
    }

    void import_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<Datensatz>>("records");
        // An empty file reads as zero records rather than as a failure.
        QTest::newRow("empty file") << QByteArray() << QVector<Datensatz>{};
        // Six lines make one record. A seventh line starts a second record whose other five fields
        // are empty.
        QTest::newRow("seven lines") << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n")
                                     << QVector<Datensatz>{{"a", "b", "c", "d", "e", "f"}, {"g", "", "", "", "", ""}};
        // Blanks are kept untrimmed, and empty lines stay empty fields.
        QTest::newRow("empty fields and spaces kept")
            << QByteArray(" a \r\n\r\n\r\nb  \r\n\r\n\r\n") << QVector<Datensatz>{{" a ", "", "", "b  ", "", ""}};
        // Bytes that are not valid UTF-8 are read as Windows-1252.
        QTest::newRow("windows-1252") << QByteArray("H\xe4us\x80\r\n\r\n\r\n\xdf\r\n\r\n\r\n")
                                      << QVector<Datensatz>{{"Häus€", "", "", "ß", "", ""}};
        // The BOM marks UTF-8 and is not kept in the first field.
        QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBFH\xC3\xA4us\r\n\r\n\r\n\xE2\x82\xAC\r\n\r\n\r\n")
                                        << QVector<Datensatz>{{"Häus", "", "", "€", "", ""}};
        // Valid UTF-8 is accepted without a BOM, even for characters that Windows-1252 cannot
        // hold.
        QTest::newRow("utf-8 outside windows-1252") << QByteArray("\xCE\xB1\r\n\r\n\r\nalpha\r\n\r\n\r\n")
                                                    << QVector<Datensatz>{{"α", "", "", "alpha", "", ""}};
        // Once the file uses CR LF, a lone LF stays inside the field text.
        QTest::newRow("lone LF is part of a line")
            << QByteArray("a\nb\r\n\r\n\r\nc\r\n\r\n\r\n") << QVector<Datensatz>{{"a\nb", "", "", "c", "", ""}};
        // Files saved on Linux or macOS: without any CR, LF ends a line.
        QTest::newRow("LF alone, no CR anywhere")
            << QByteArray("a\nb\nc\nd\ne\nf\ng\n")
            << QVector<Datensatz>{{"a", "b", "c", "d", "e", "f"}, {"g", "", "", "", "", ""}};
        // A last line without a line end still counts, giving two full records here.
        QTest::newRow("LF alone, empty lines and no last line end")
            << QByteArray("Haus\n\n\nhouse\n\n\nBaum\n\n\ntree")
            << QVector<Datensatz>{{"Haus", "", "", "house", "", ""}, {"Baum", "", "", "tree", "", ""}};
        QTest::newRow("LF alone, UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFH\xC3\xA4us\n\n\nhouse\n\n\n")
                                                  << QVector<Datensatz>{{"Häus", "", "", "house", "", ""}};
        // A single CR LF anywhere puts the whole file in CR LF mode, so all three lines end up in
        // field 1 with their LFs.
        QTest::newRow("one CR keeps every LF in its line")
            << QByteArray("a\nb\nc\r\n") << QVector<Datensatz>{{"a\nb\nc", "", "", "", "", ""}};
        // A UTF-8 sequence cut off at the end makes the whole file Windows-1252, so the final byte
        // becomes a second field of its own.
        QTest::newRow("UTF-8 cut off at the end is Windows-1252")
            << QByteArray("a\r\n\xC3") << QVector<Datensatz>{{"a", "\u00C3", "", "", "", ""}};
        // A 300-character line is kept whole.
        QTest::newRow("long lines kept") << (QByteArray(300, 'x') + "\r\n")
                                         << QVector<Datensatz>{{QString(300, 'x'), "", "", "", "", ""}};
    }
    void import()
    {
        QFETCH(QByteArray, bytes);
        // An empty optional means the file was refused; every row here expects it to be read.
        const std::optional<QVector<Datensatz>> records = textImportieren(bytes);
        QVERIFY(records);
        QTEST(*records, "records");
    }

    void importRefusesOverflow()
    {
        QByteArray lines;
        // 32767 × 6 = 196602 lines fill exactly 32767 records. One more line would start record
        // 32768 and is refused.
        for (int i = 0; i < 32767 * 6; ++i)
            lines += "x\r\n";
        QCOMPARE(textImportieren(lines)->size(), 32767);
        QVERIFY(!textImportieren(lines + "y\r\n"));
        // A single line of 32768 bytes with no line end is refused as well.
        QVERIFY(!textImportieren(QByteArray(32768, 'x')));
        // The same limit holds in LF-only mode, where a trailing "y" without a line end still
        // counts as a line.
        QByteArray lfZeilen = QByteArray("x\n").repeated(32767 * 6);
        QCOMPARE(textImportieren(lfZeilen)->size(), 32767);
        QVERIFY(!textImportieren(lfZeilen + "y"));
    }

    // The records read are exactly the lines the splitter gives, shifted back
    // and taken six to a record.
    void ladenWieZeilenGeteilt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // DateiKodieren encodes records into exercise file bytes and is dereferenced here on the
        // assumption that encoding succeeds.
        QTest::newRow("one record") << *DateiKodieren({{"Haus", "", "", "house", "", ""}});
        QTest::newRow("line breaks and umlauts") << *DateiKodieren({{"a\r\nb", " ", "Öß€", "", "x", "y"}});
        QTest::newRow("four lines") << QByteArray("b\r\n\r\n\r\nc");
        QTest::newRow("one more CR LF") << QByteArray("b\r\n\r\n\r\nc\r\n\r\n\r\n\r\n");
        QTest::newRow("lone LF and CR") << QByteArray("a\nb\rc\r\n");
    }
    void ladenWieZeilenGeteilt()
    {
        QFETCH(QByteArray, bytes);
        QVector<Datensatz> expected;
        int position = 0;
        // zeilenTeilen calls back once per line with a pointer and a length. position runs 0 to 5,
        // a new expected record starts at 0, and feld takes a 1-based index, hence position + 1.
        // Returning true lets splitting continue.
        QVERIFY(zeilenTeilen(bytes, [&](const char *line, qsizetype length) {
            if (position == 0)
                expected.append(Datensatz{});
            QString text;
            for (qsizetype i = 0; i < length; ++i)
                text += cp1252::toUnicode(
                    static_cast<unsigned char>(static_cast<unsigned char>(line[i]) - kKodierVersatz));
            expected.last().feld(position + 1) = text;
            position = (position + 1) % Datensatz::kFelder;
            return true;
        }));
        const Leseergebnis gelesen = uebungsdateiLesen(bytes);
        QVERIFY(gelesen);
        QCOMPARE(gelesen.records, expected);
        // Appending a single zero byte makes the reader refuse the file.
        QVERIFY(!uebungsdateiLesen(bytes + QByteArray("\0", 1)));
    }

    void exportFormat()
    {
        // An empty list exports to no bytes at all.
        QCOMPARE(textExportieren({})->bytes, QByteArray());
        // Every field becomes one line ending in CR LF, empty fields included, encoded as
        // Windows-1252.
        QCOMPARE(textExportieren({{"Häus", "", " ", "a", "", "€"}})->bytes,
                 QByteArray("H\xe4us\r\n\r\n \r\na\r\n\r\n\x80\r\n"));
        // A character with no Windows-1252 form makes the export fail.
        QVERIFY(!textExportieren({{"α", "", "", "", "", ""}}));
    }

    void exportImportRoundTrip()
    {
        // Surrounding blanks, an all-empty record in the middle, and a single-blank field must all
        // survive export followed by import.
        const QVector<Datensatz> records{{" Haus ", "", "", "house", "home", ""},
                                         {"", "", "", "", "", ""},
                                         {"gehen", "", "laufen", "to go", "", " "}};
        QCOMPARE(*textImportieren(textExportieren(records)->bytes), records);
    }

    // The text format has no escape for a line break: written as it is, it
    // would make two lines and shift every later field of the file. It is
    // written as one space, the fields that held one are counted, and every
    // record after it comes back as it was.
    void exportedLineBreakBecomesSpace_data()
    {
        QTest::addColumn<Datensatz>("record");
        QTest::addColumn<Datensatz>("back");
        QTest::addColumn<int>("fields");
        QTest::newRow("CR LF") << Datensatz{"a", "b1\r\nb2", "c", "d", "e", "f"}
                               << Datensatz{"a", "b1 b2", "c", "d", "e", "f"} << 1;
        QTest::newRow("lone CR") << Datensatz{"a\rb", "", "", "d", "", ""} << Datensatz{"a b", "", "", "d", "", ""}
                                 << 1;
        QTest::newRow("lone LF") << Datensatz{"a", "", "", "d\ne", "", ""} << Datensatz{"a", "", "", "d e", "", ""}
                                 << 1;
        QTest::newRow("two breaks in one field, one in another")
            << Datensatz{"x\r\n\r\ny", "", "", "", "", "z\r\n"} << Datensatz{"x  y", "", "", "", "", "z "} << 2;
        QTest::newRow("none") << Datensatz{" a ", "", "", "b", "", ""} << Datensatz{" a ", "", "", "b", "", ""} << 0;
    }
    void exportedLineBreakBecomesSpace()
    {
        QFETCH(Datensatz, record);
        QFETCH(Datensatz, back);
        // A fixed record after the broken one shows whether any later field has shifted.
        const Datensatz danach{"nach", "dem", "Umbruch", "after", "the", "break"};
        const Ergebnis<Exportdaten> exportiert = textExportieren({record, danach});
        QVERIFY(exportiert);
        // Two records of six lines each make 12 CR LF; a break written as it is would have added
        // more.
        QCOMPARE(exportiert->bytes.count("\r\n"), 12);
        QTEST(exportiert->umbrochen, "fields");
        QCOMPARE(*textImportieren(exportiert->bytes), (QVector<Datensatz>{back, danach}));
    }
};

// Runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestEditorRegeln)
#include "test_editor_regeln.moc"
