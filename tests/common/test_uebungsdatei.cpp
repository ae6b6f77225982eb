/*
 * Tests the exercise file codec: each field is one line ending in CR LF, and six lines make a
 * record. A field's characters are coded as Windows-1252 bytes shifted up by kKodierVersatz, with
 * CR and LF left as they are. The slots cover the code page table, the bounds of the shift, which
 * characters the writer accepts and how it names a refusal, and the byte layout. They also cover
 * damaged input, the line counter against the splitter, failed writes that must keep the old file,
 * and the number helpers. shifted and readBytes prepare input and turn read results into
 * comparable fields.
 */
#include "cp1252.h"
#include "dateien.h"
#include "fakes.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"
#include "zahltext.h"
#include "zeilen.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

namespace {

// One field read back: its place from 1 to 6 in its record, and its text.
struct Field
{
    int position;
    QString text;
    friend bool operator==(const Field &a, const Field &b) { return a.position == b.position && a.text == b.text; }
};

QList<Field> readBytes(const QByteArray &bytes, std::optional<Result> *result = nullptr)
{
    // The fields in file order, as many lines as were read: a record the
    // file ends inside of gives its first fields only.
    QList<Field> fields;
    const Leseergebnis gelesen = uebungsdateiLesen(bytes);
    qsizetype zeile = 0;
    for (const Datensatz &record : gelesen.records) {
        for (int position = 1; position <= Datensatz::kFelder && zeile < gelesen.zeilen; ++position, ++zeile)
            fields.append({position, record.feld(position)});
    }
    // result is filled even when reading failed, so a row can check the fields read before the
    // error.
    if (result)
        *result = gelesen.result;
    return fields;
}

// Mirrors the writer's coding for ASCII test text: every byte except CR and LF moves up by the
// offset, so with the rows here Haus becomes Ibvt.
QByteArray shifted(const QByteArray &plain)
{
    QByteArray out = plain;
    for (char &c : out) {
        if (c != '\r' && c != '\n')
            c = static_cast<char>(c + kKodierVersatz);
    }
    return out;
}

// Collects every Windows-1252 character the shift can store. Codes whose shifted byte would pass
// 255 or become 13, the CR, are left out.
QString allCp1252Characters()
{
    QString text;
    for (int b = 0; b < 256; ++b) {
        if (b + kKodierVersatz <= 255 && b + kKodierVersatz != 13)
            text += cp1252::toUnicode(static_cast<unsigned char>(b));
    }
    return text;
}

} // namespace

// Registers Field with the meta-type system so that QList<Field> can serve as a QTest data column.
Q_DECLARE_METATYPE(QList<Field>)

class TestUebungsdatei : public QObject
{
    Q_OBJECT

private slots:
    void cp1252RoundTrip()
    {
        for (int b = 0; b < 256; ++b) {
            const QChar ch = cp1252::toUnicode(static_cast<unsigned char>(b));
            // Each of the 256 bytes decodes to a character that encodes back to the same byte.
            QCOMPARE(cp1252::fromUnicode(ch), b);
        }
        QCOMPARE(cp1252::toUnicode(0x80), QChar(0x20AC));
        QCOMPARE(cp1252::toUnicode(0xDF), QChar(u'ß'));
        // A character with no code in the table gives -1.
        QCOMPARE(cp1252::fromUnicode(QChar(0x0100)), -1);
        qsizetype bad = -1;
        QVERIFY(!cp1252::encode(QStringLiteral("Stra\u00dfe \u4e2d"), &bad));
        // encode reports the first unit it cannot code: S, t, r, a, ß, e and the blank take 0 to
        // 6, so the CJK character sits at 7.
        QCOMPARE(bad, 7);
    }

    void codecBounds()
    {
        QCOMPARE(*ZeileKodieren(QByteArray("Haus")), shifted("Haus"));
        QCOMPARE(uebungsdateiLesen(shifted("Haus")).records.value(0).Spr1A, QStringLiteral("Haus"));
        // A byte that the shift would push past 255 fails, and so does one that would land on 13,
        // the CR. On reading, a byte below the offset has no unshifted value and also fails.
        QVERIFY(!ZeileKodieren(QByteArray(1, char(256 - kKodierVersatz))));
        QVERIFY(!ZeileKodieren(QByteArray(1, char(13 - kKodierVersatz))));
        QVERIFY(!uebungsdateiLesen(QByteArray(1, char(kKodierVersatz - 1))));
        // The line feed of a line break inside a field must not become a CR.
        QVERIFY(!ZeileKodieren(QByteArray("\r\n"))->contains('\r'));
    }

    // The input form asks the same rule the writer applies: every character
    // it lets through can be saved, and every other one makes a save fail.
    void speicherbarHeisstSchreibbar()
    {
        int speicherbar = 0;
        // Runs all 65536 UTF-16 units, lone surrogates included, behind a storable a through the
        // full writer.
        for (int u = 0; u <= 0xFFFF; ++u) {
            const QChar ch(static_cast<char16_t>(u));
            Datensatz record;
            record.Spr2C = QStringLiteral("a") + ch;
            const bool geschrieben = DateiKodieren({record}).has_value();
            if (zeichenSpeicherbar(ch) != geschrieben)
                QFAIL(qPrintable(QStringLiteral("U+%1: rule and writer disagree").arg(u, 4, 16, QLatin1Char('0'))));
            speicherbar += geschrieben;
        }
        // Windows-1252's 256 codes less the two the shift cannot store: the
        // form feed lands on CR, and ÿ beyond a byte.
        QCOMPARE(speicherbar, 254);
        QVERIFY(!zeichenSpeicherbar(QChar(0x0C)));
        QVERIFY(!zeichenSpeicherbar(QChar(0xFF)));
    }

    // The writer names record, field and character in the one wording; a
    // character outside the code page is named before a control character.
    void unspeicherbarGenannt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grund");
        QTest::newRow("outside Windows-1252")
            << QStringLiteral("a\u0142b") << "Datensatz 2, Feld 4: das Zeichen U+0142 kann nicht gespeichert werden.";
        QTest::newRow("hex digits upper case")
            << QStringLiteral("\u03b1") << "Datensatz 2, Feld 4: das Zeichen U+03B1 kann nicht gespeichert werden.";
        QTest::newRow("form feed") << QStringLiteral("a\fb")
                                   << "Datensatz 2, Feld 4: ein Steuerzeichen kann nicht gespeichert werden.";
        QTest::newRow("both, named by the first outside the code page")
            << QStringLiteral("\f\u0142") << "Datensatz 2, Feld 4: das Zeichen U+0142 kann nicht gespeichert werden.";
    }
    void unspeicherbarGenannt()
    {
        QFETCH(QString, text);
        QFETCH(QString, grund);
        // The first record stays empty, so the message must count records from 1 and name the
        // second; Spr2A is reported as field 4.
        Datensatz zweiter;
        zweiter.Spr2A = text;
        const Ergebnis<QByteArray> kodiert = DateiKodieren({Datensatz(), zweiter});
        QVERIFY(!kodiert);
        QCOMPARE(kodiert.error(), grund);
        // nichtSpeicherbar, called directly, must give the writer's exact text.
        QCOMPARE(nichtSpeicherbar(2, 4, text), grund);
    }

    void byteLayout()
    {
        QTemporaryDir dir;
        const QString empty = dir.filePath(QStringLiteral("leer.wlq"));
        // An exercise without records is written as a file of zero bytes.
        QVERIFY(uebungAnlegen(empty, {}));
        QCOMPARE(lesen(empty).size(), 0);

        Datensatz record;
        record.Spr1A = QStringLiteral("Haus");
        record.Spr2A = QStringLiteral("house");
        const QString one = dir.filePath(QStringLiteral("eins.wlq"));
        QVERIFY(uebungAnlegen(one, {record}));
        // Six lines, each ending in CR LF: 4 bytes of Haus plus 5 of house plus 6 × 2 line-end
        // bytes gives 21. Empty fields still take their CR LF.
        QCOMPARE(lesen(one).size(), 21);
        QCOMPARE(lesen(one), shifted("Haus\r\n\r\n\r\nhouse\r\n\r\n\r\n"));
    }

    // Each character shifted into one byte, or the record and field named,
    // also at every place of the eight and four units the encoder takes in
    // one step, and of a last step that overlaps the one before.
    void kodiertJedesZeichen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QByteArray>("bytes"); // empty: not storable
        QTest::newRow("leer") << QString() << QByteArray();
        QTest::newRow("lang") << QStringLiteral("Haus am See") << QByteArray("Ibvt!bn!Tff");
        struct Sonder
        {
            const char *name;
            QChar zeichen;
            QByteArray bytes;
        };
        // Each special unit with its shifted byte, or none when it cannot be stored. FF would
        // become CR, ÿ would pass 255, U+0085 and U+DC00 have no Windows-1252 code, and U+010C is
        // refused even though its low byte is 0x0C.
        const Sonder sonder[] = {
            {"NUL", QChar(0), "\x01"},
            {"Tab", u'\t', "\x0A"},
            {"LF", u'\n', "\x0B"},
            {"VT", QChar(0x0B), "\x0C"},
            {"FF", QChar(0x0C), {}},
            {"CR", u'\r', "\x0E"},
            {"DEL", QChar(0x7F), "\x80"},
            {"Umlaut", u'Ö', "\xD7"},
            {"Euro", QChar(0x20AC), "\x81"},
            {"y mit Trema", QChar(0xFF), {}},
            {"NEL", QChar(0x85), {}},
            {"FF im unteren Byte", QChar(0x010C), {}},
            {"einzelnes Surrogat", QChar(0xDC00), {}},
        };
        for (const Sonder &s : sonder) {
            // Lengths 1 to 17 and every position give 49 rows per character, 637 in all; the
            // surrounding a characters are expected as b.
            for (int laenge : {1, 4, 5, 9, 13, 17}) {
                for (int stelle = 0; stelle < laenge; ++stelle) {
                    QString feld(laenge, u'a');
                    feld[stelle] = s.zeichen;
                    QTest::addRow("%s, %d von %d", s.name, stelle, laenge)
                        << feld
                        << (s.bytes.isEmpty()
                                ? QByteArray()
                                : QByteArray(stelle, 'b') + s.bytes + QByteArray(laenge - stelle - 1, 'b'));
                }
            }
        }
    }

    void kodiertJedesZeichen()
    {
        QFETCH(QString, feld);
        QFETCH(QByteArray, bytes);
        // The first record's braces put x first, feld fourth and y sixth. So field 4 sits between
        // y (shifted x) and z (shifted y), and the second record ends in {, the shifted z.
        const Ergebnis<QByteArray> kodiert = DateiKodieren({{"x", "", "", feld, "", "y"}, {"", "", "", "", "", "z"}});
        // The leer row has an empty field with empty bytes and must succeed as an empty line.
        if (bytes.isEmpty() && !feld.isEmpty()) {
            QVERIFY(!kodiert);
            QCOMPARE(kodiert.error(), nichtSpeicherbar(1, 4, feld));
            return;
        }
        QVERIFY(kodiert);
        QCOMPARE(*kodiert, "y\r\n\r\n\r\n" + bytes + "\r\n\r\nz\r\n\r\n\r\n\r\n\r\n\r\n{\r\n");
    }

    void roundTripKeepsEveryCharacter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alles.wlq"));
        // Blanks at both ends, a CR LF inside a field and runs of spaces must all come back
        // unchanged.
        Datensatz a{
            QStringLiteral(" Straße "), QStringLiteral("Äpfel\r\nÖl"), QString(), QStringLiteral("street  "), QString(),
            QStringLiteral("€ ü ß Ÿ")};
        Datensatz b;
        b.Spr1A = allCp1252Characters();
        Datensatz c; // all empty
        // The trailing empty record must survive too, even though it is six empty lines.
        const QVector<Datensatz> records{a, b, c};
        QVERIFY(uebungAnlegen(path, records));

        const Leseergebnis read = uebungsdateiLesen(path);
        QVERIFY2(read, qPrintable(read.result.error));
        QCOMPARE(read.records, records);
    }

    void readBadInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<Field>>("fields");

        const QByteArray a = shifted("a"), b = shifted("b");
        QTest::newRow("empty file") << QByteArray() << true << QList<Field>{};
        QTest::newRow("no final line end") << QByteArray(a + "\r\n" + b) << true << QList<Field>{{1, "a"}, {2, "b"}};
        // A CR LF after the sixth line opens a seventh line, which is read as an empty first field
        // of a new record.
        QTest::newRow("one more CR LF") << QByteArray(shifted(QByteArray("a\r\n\r\n\r\nb\r\n\r\n\r\n")) + "\r\n")
                                        << true << QList<Field>{{1, "a"}, {2, ""}, {3, ""}, {4, "b"},
                                                                {5, ""},  {6, ""}, {1, ""}};
        QTest::newRow("ends inside a record")
            << shifted("a\r\n\r\n\r\nb\r\n") << true << QList<Field>{{1, "a"}, {2, ""}, {3, ""}, {4, "b"}};
        // An LF without a CR does not split the line; it is unshifted like any other byte, to 10
        // minus the offset.
        QTest::newRow("lone LF is a byte") << QByteArray(a + "\n" + b + "\r\n") << true
                                           << QList<Field>{{1, QStringLiteral("a") + QChar(10 - kKodierVersatz) + "b"}};
        QTest::newRow("CR inside a line ends it")
            << QByteArray(a + "\r" + b + "\r\n") << true << QList<Field>{{1, "a"}, {2, "b"}};
        QTest::newRow("CR without LF at end") << QByteArray(a + "\r") << true << QList<Field>{{1, "a"}};
        // Reading stops with ok false at the bad byte but still returns the line before it.
        QTest::newRow("byte below offset")
            << QByteArray(a + "\r\n" + QByteArray(1, char(kKodierVersatz - 1)) + "\r\n" + b) << false
            << QList<Field>{{1, "a"}};
        QTest::newRow("positions restart after six")
            << shifted("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n") << true
            << QList<Field>{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {1, "7"}};
    }

    void readBadInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QList<Field>, fields);
        std::optional<Result> result;
        QCOMPARE(readBytes(bytes, &result), fields);
        QVERIFY(result);
        QCOMPARE(result->ok, ok);
        // error is empty exactly when ok is true.
        QCOMPARE(result->error.isEmpty(), ok);
    }

    void readFailsOnPathsThatAreNoFile()
    {
        QTemporaryDir dir;
        // Each fails and leaves no record.
        auto keinSatz = [](const Leseergebnis &gelesen) { return !gelesen && gelesen.records.isEmpty(); };
        QVERIFY(keinSatz(uebungsdateiLesen(dir.filePath(QStringLiteral("fehlt.wlq")))));
        QVERIFY(keinSatz(uebungsdateiLesen(dir.path())));
        QVERIFY(keinSatz(uebungsdateiLesen(QString())));
        const QString locked = dir.filePath(QStringLiteral("gesperrt.wlq"));
        QVERIFY(schreiben(locked, shifted("a\r\n")));
        QFile::setPermissions(locked, QFileDevice::Permissions());
        // root reads files regardless of their permissions, so the locked case is checked only for
        // other users.
        if (geteuid() != 0)
            QVERIFY(keinSatz(uebungsdateiLesen(locked)));
    }

    // The count that decides whether a file fits is the number of lines the
    // splitter gives, also for bytes that look like CR in their low bits.
    void lineCountMatchesSplitter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("CR alone") << QByteArray("\r");
        QTest::newRow("CR LF alone") << QByteArray("\r\n");
        QTest::newRow("no line end") << QByteArray("abc");
        QTest::newRow("LF alone") << QByteArray("\n");
        QTest::newRow("LF after last CR LF") << QByteArray("a\r\n\n");
        QTest::newRow("CR in every place of a word") << QByteArray("\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r");
        QTest::newRow("0x8D and 0x0C next to CR") << QByteArray("\x8D\x0C\r\x8D\x8D\x0E\r\n\x8D\xFF\x0D\x8D");
        // A fixed seed keeps the random rows the same on every run. The seven-character string,
        // its NUL included, supplies CR, LF, 0x8D, another CR, x, 0xFF and NUL.
        QRandomGenerator random(11);
        for (int n : {7, 8, 9, 63, 1000}) {
            QByteArray bytes(n, Qt::Uninitialized);
            for (char &b : bytes)
                b = "\r\n\x8D\x0Dx\xFF\x00"[random.bounded(7)];
            QTest::newRow(qPrintable(QStringLiteral("random %1 bytes").arg(n))) << bytes;
        }
    }
    void lineCountMatchesSplitter()
    {
        QFETCH(QByteArray, bytes);
        qsizetype lines = 0;
        // The callback always returns true so the splitter keeps going; lines then holds how many
        // lines it delivered.
        QVERIFY(zeilenTeilen(bytes, [&](const char *, qsizetype) { return ++lines > 0; }));
        QCOMPARE(zeilenZahl(bytes), lines);
    }

    // Each row: the second forms of the record, the writer's capacity (-1 for
    // a healthy disk), the target below the folder ("" for no name at all),
    // whether the target is a folder, whether the folder is read-only.
    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<QString>("spr1B");
        QTest::addColumn<QString>("spr2B");
        QTest::addColumn<qint64>("kapazitaet");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("zielIstOrdner");
        QTest::addColumn<bool>("schreibgeschuetzt");
        const QString alt = QStringLiteral("alt.wlq");
        QTest::newRow("character outside Windows-1252")
            << QString() << QStringLiteral("\u0141\u00f3d\u017a") << qint64(-1) << alt << false << false;
        // A unit that the shift would turn into 13 is refused rather than written out as a line
        // end.
        QTest::newRow("control character that would end a line")
            << QString(QChar(13 - kKodierVersatz)) << QString() << qint64(-1) << alt << false << false;
        QTest::newRow("disk full after 0 bytes") << QString() << QString() << qint64(0) << alt << false << false;
        // The fake writer fails once its capacity is used up, either at the very start or partway
        // through the file.
        QTest::newRow("disk full after 7 bytes") << QString() << QString() << qint64(7) << alt << false << false;
        QTest::newRow("path is a directory")
            << QString() << QString() << qint64(-1) << QStringLiteral("ordner") << true << false;
        QTest::newRow("folder without write permission")
            << QString() << QString() << qint64(-1) << alt << false << true;
        QTest::newRow("empty path") << QString() << QString() << qint64(-1) << QString() << false << false;
    }

    void failedWriteKeepsOldFile()
    {
        QFETCH(QString, spr1B);
        QFETCH(QString, spr2B);
        QFETCH(qint64, kapazitaet);
        QFETCH(QString, ziel);
        QFETCH(bool, zielIstOrdner);
        QFETCH(bool, schreibgeschuetzt);
        if (schreibgeschuetzt && geteuid() == 0)
            QSKIP("root may write into any folder");
        QTemporaryDir dir;
        // The old file holds one record of known bytes; each row tries to replace it and must
        // fail.
        QString path = dir.filePath(QStringLiteral("alt.wlq"));
        const QByteArray old = shifted("alt\r\n\r\n\r\nold\r\n\r\n\r\n");
        QVERIFY(schreiben(path, old));

        Datensatz record;
        record.Spr1A = QStringLiteral("neu");
        record.Spr1B = spr1B;
        record.Spr2A = QStringLiteral("new");
        record.Spr2B = spr2B;
        if (zielIstOrdner)
            QVERIFY(QDir(dir.path()).mkdir(ziel));
        FakeFileWriter writer;
        if (kapazitaet >= 0)
            writer.failAfter(kapazitaet);
        if (schreibgeschuetzt)
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // An empty ziel passes an empty path, not the folder itself.
        const Result result = DateiSchreiben(ziel.isEmpty() ? QString() : dir.filePath(ziel), {record}, writer);
        if (schreibgeschuetzt)
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!result);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(lesen(path), old);
        // No other non-hidden file may remain, so a failed write leaves no partial output beside
        // the old file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.wlq")});
    }

    // The failure of the file device itself, under the atomic writer.
    void deviceFailureIsReported()
    {
        QTemporaryDir dir;
        Datensatz record;
        record.Spr1A = QStringLiteral("Haus");
        FakeFileWriter writer(5);
        QVERIFY(!DateiSchreiben(dir.filePath(QStringLiteral("a.wlq")), {record}, writer));
        // Nothing at all is left in the folder, not even a partial a.wlq.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void numbersAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("plain") << "9" << 9;
        // Blanks between digits are skipped, text after the number is ignored, and text with no
        // digit gives 0. 99999 is capped at 32767, the largest 16-bit signed value.
        QTest::newRow("label") << "12. Aufgabe" << 12;
        QTest::newRow("blanks") << " 1 2 Fehler" << 12;
        QTest::newRow("no number") << "Fehler" << 0;
        QTest::newRow("beyond 16 bits") << "99999" << 32767;
    }

    void numbersAsText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(zahlAusText(text)), value);
        // plusEins16 stays at 32767 instead of wrapping to a negative number.
        QCOMPARE(int(plusEins16(32767)), 32767);
        QCOMPARE(textAusZahl(10), QStringLiteral("10"));
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestUebungsdatei)
#include "test_uebungsdatei.moc"
