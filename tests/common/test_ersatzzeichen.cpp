/*
 * Checks how anpassen turns text holding characters an exercise file cannot store into storable
 * text. Each such character is either replaced by a letter the file holds, or dropped and listed.
 * hinweisText then builds the note for the user from those two lists. Every case goes through
 * zeichenSpeicherbar, the rule the file writer itself applies, so the expectations follow that
 * rule.
 */
#include "ersatzzeichen.h"
#include "uebungsdatei.h"

#include <QTest>

// What becomes of text that holds characters an exercise file cannot store.
class TestErsatzzeichen : public QObject
{
    Q_OBJECT
private slots:
    // One row per character, with the letter the test expects in its place. A ligature, a control
    // character or a symbol has no single letter and is dropped instead.
    void naechsterBuchstabe_data()
    {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("ersatz"); // empty: left out
        QTest::newRow("stroke, no decomposition") << "\u0141"
                                                  << "L";
        QTest::newRow("small stroke") << "\u0142"
                                      << "l";
        QTest::newRow("cedilla") << "\u015F"
                                 << "s";
        QTest::newRow("double acute") << "\u0151"
                                      << "o";
        QTest::newRow("acute on z") << "\u017A"
                                    << "z";
        QTest::newRow("dotless i") << "\u0131"
                                   << "i";
        // Windows-1252 has ÿ, the shift cannot store it.
        QTest::newRow("y diaeresis") << "\u00FF"
                                     << "y";
        // Two marks: the first step already gives a letter the file holds.
        QTest::newRow("u diaeresis macron") << "\u01D6"
                                            << "\u00FC";
        QTest::newRow("full-width letter") << "\uFF21"
                                           << "A";
        QTest::newRow("ligature is two letters") << "\uFB01"
                                                 << "";
        QTest::newRow("form feed") << "\f"
                                   << "";
        QTest::newRow("smiley") << "\u263A"
                                << "";
        // U+1F600 is a surrogate pair in a QString; the row expects both units dropped together
        // and listed as a single entry.
        QTest::newRow("outside the basic plane") << "\U0001F600"
                                                 << "";
        QTest::newRow("mathematical bold A") << "\U0001D400"
                                             << "A";
    }
    void naechsterBuchstabe()
    {
        QFETCH(QString, zeichen);
        QFETCH(QString, ersatz);
        // Putting a and b around the character checks that its neighbours survive and that a
        // two-unit character is handled as one.
        const Angepasst a = anpassen(QStringLiteral("a") + zeichen + QStringLiteral("b"), &zeichenSpeicherbar);
        QCOMPARE(a.text, QStringLiteral("a") + ersatz + QStringLiteral("b"));
        QCOMPARE(a.ersetzt.size(), ersatz.isEmpty() ? 0 : 1);
        QCOMPARE(a.weggelassen, ersatz.isEmpty() ? QStringList{zeichen} : QStringList());
    }

    // Text the file holds stays as it is, byte for byte.
    void haltbarerTextBleibt()
    {
        // The non-breaking space, the low and high quotes, the en dash, the umlauts, ß, CR LF and
        // the euro sign all have Windows-1252 codes.
        const QString text = QStringLiteral(" \u00A0\u201Eja\u201C \u2013 \u00E4\u00F6\u00FC\u00DF\r\n\u20AC ");
        const Angepasst a = anpassen(text, &zeichenSpeicherbar);
        QCOMPARE(a.text, text);
        QVERIFY(!a.geaendert());
        QCOMPARE(hinweisText(a), QString());
    }

    // The note names each character once, the invisible ones by their code.
    void hinweis()
    {
        // Ł occurs twice yet is named once, ó is storable and stays, and the form feed is named as
        // U+000C.
        const Angepasst a = anpassen(QStringLiteral("\u0141\u00F3d\u017A \u0141\u263A\f"), &zeichenSpeicherbar);
        QCOMPARE(a.text, QStringLiteral("L\u00F3dz L"));
        QCOMPARE(hinweisText(a),
                 QStringLiteral("Nicht speicherbar, darum ersetzt: \u0141 durch L, \u017A durch z\n"
                                "Nicht speicherbar, darum weggelassen: \u263A, U+000C"));
    }
};

QTEST_GUILESS_MAIN(TestErsatzzeichen)
#include "test_ersatzzeichen.moc"
