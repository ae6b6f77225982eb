/*
 * Imports, exports and saves 2000 records while a fake progress service cancels at a chosen step.
 * The test then compares the document, its undo history and the files with what they held before.
 * geoeffnet() builds each document from an exercise file of kSaetze records plus one unsaved
 * change. schrittePruefen checks the last progress run. After a cancelled import or save, the same
 * command runs uncancelled to show that the data itself comes in or goes out whole.
 */
#include "csvaustausch.h"
#include "dateien.h"
#include "editordokument.h"
#include "editorharness.h"
#include "fakes.h"
#include "kvtmlaustausch.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"

#include <QTest>

#include <memory>

// Long file work with progress: the steps come in batches of records, and a
// cancel at any of them leaves the document and the files as they were.

using Records = QVector<Datensatz>;

namespace {

// The record count of every generated file. With progress steps every 512 records, the largest
// step below it is 1536.
constexpr int kSaetze = 2000;

// Numbers each record ("Wort 0" - "word 0", "Wort 1" - "word 1", ...), so every record is distinct
// and order matters in comparisons.
Records viele(const QString &wort)
{
    Records records;
    for (int i = 0; i < kSaetze; ++i)
        records.append({QStringLiteral("%1 %2").arg(wort).arg(i), "", "", QStringLiteral("word %1").arg(i), "", ""});
    return records;
}

// Writes records in the text exercise form: fields 1 to kFelder of each record, each on its own
// CRLF line, empty fields included.
QByteArray vokDatei(const Records &records)
{
    QByteArray bytes;
    for (const Datensatz &r : records)
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            bytes += r.feld(position).toUtf8() + "\r\n";
    return bytes;
}

} // namespace

class TestDateifortschritt : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<EditorHarness<Editordokument>> m_h;

    // A document opened from a file, with one change not yet saved.
    Editordokument &geoeffnet()
    {
        Editordokument &d = m_h->bauen();
        // QVERIFY returns from the enclosing function on failure. Wrapping it in a lambda lets it
        // return void inside a method that returns a reference.
        [&] { QVERIFY(uebungAnlegen(m_h->pfad("klasse.wlq"), viele("Wort")).ok); }();
        m_h->fakes.files.choose(m_h->pfad("klasse.wlq"));
        d.cmdOeffnen_Click();
        // The unsaved change makes the changed flag, the title and the undo state differ from the
        // file on disk.
        d.datensatzSpeichern({"neu", "", "", "new", "", ""});
        return d;
    }

    // Checks the last run: it has the given title and was ended despite the cancel. Its last value
    // is the cancel step, and every value is a multiple of 512. Cancelling at 1024, for example,
    // means the run's values end with 1024.
    void schrittePruefen(const QString &titel, int abbrechenBei)
    {
        const QList<FakeProgressService::Run> &runs = m_h->fakes.progress.runs;
        QVERIFY(!runs.isEmpty());
        const FakeProgressService::Run &lauf = runs.constLast();
        QCOMPARE(lauf.title, titel);
        QVERIFY(lauf.ended);
        QCOMPARE(lauf.values.constLast(), abbrechenBei);
        for (qsizetype i = 0; i < lauf.values.size(); ++i)
            QCOMPARE(lauf.values.at(i) % 512, 0);
    }

private slots:
    void init() { m_h = std::make_unique<EditorHarness<Editordokument>>(); }
    void cleanup() { m_h.reset(); }

    // Steps at record 512, 1024 and 1536 of 2000: the first, a middle and
    // the last one, for each format a teacher imports.
    void importAbgebrochen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("abbrechenBei");
        const Records records = viele("Import");
        const QByteArray formate[] = {vokDatei(records), csvExportieren(records, ';'), csvExportieren(records, '\t'),
                                      *kvtmlExportieren(records, QStringLiteral("k"))};
        const char *namen[] = {"liste.vok", "liste.csv", "liste.tsv", "liste.kvtml"};
        // Four formats times three steps give twelve rows, named like "liste.csv at 1024".
        for (int f = 0; f < 4; ++f)
            for (const int k : {512, 1024, 1536})
                QTest::addRow("%s at %d", namen[f], k) << QString::fromLatin1(namen[f]) << formate[f] << k;
    }
    void importAbgebrochen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, abbrechenBei);
        QVERIFY(schreiben(m_h->pfad(name), bytes));
        Editordokument &d = geoeffnet();
        // A snapshot of everything the cancelled import must leave as it was, undo text included.
        const Records vorher = d.tabelle().records();
        const QStringList zeilen = d.lstFragen()->zeilen();
        const QString titel = d.fensterTitel();
        const int schritte = d.verlauf().count();
        const QString rueckgaengig = d.verlauf().undoText();

        m_h->fakes.messages.answer(false); // the unsaved change is not saved
        m_h->fakes.progress.cancelAt(abbrechenBei);
        m_h->fakes.files.choose(m_h->pfad(name));
        d.cmdImport_Click();

        schrittePruefen(QStringLiteral("Importieren"), abbrechenBei);
        QCOMPARE(d.tabelle().records(), vorher);
        QCOMPARE(d.lstFragen()->zeilen(), zeilen);
        QCOMPARE(d.strDateiPfad(), m_h->pfad("klasse.wlq"));
        QCOMPARE(d.fensterTitel(), titel);
        QVERIFY(d.blnGeaendert());
        QCOMPARE(d.verlauf().count(), schritte);
        QCOMPARE(d.verlauf().undoText(), rueckgaengig);
        QVERIFY(!d.verlauf().isClean());
        // The save question only: no message about a failed import.
        QCOMPARE(m_h->fakes.messages.calls.size(), 1);

        // Not cancelled, the same file comes in whole.
        m_h->fakes.messages.answer(false);
        m_h->fakes.files.choose(m_h->pfad(name));
        d.cmdImport_Click();
        // The uncancelled import replaces the table with the file's kSaetze records.
        QCOMPARE(d.tabelle().count(), kSaetze);
    }

    // Steps at record 0, 512, 1024 and 1536: a cancelled export leaves the
    // old file byte for byte and says nothing.
    void exportAbgebrochen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("abbrechenBei");
        // Four names times steps 0, 1024 and 1536 give twelve rows.
        for (const char *name : {"aus.csv", "aus.tsv", "aus.kvtml", "aus.txt"})
            for (const int k : {0, 1024, 1536})
                QTest::newRow(QByteArray(name).append(" at ").append(QByteArray::number(k)).constData())
                    << QString::fromLatin1(name) << k;
    }
    void exportAbgebrochen()
    {
        QFETCH(QString, name);
        QFETCH(int, abbrechenBei);
        const QByteArray alt = QByteArrayLiteral("die alte Datei\r\n");
        QVERIFY(schreiben(m_h->pfad(name), alt));
        Editordokument &d = geoeffnet();
        m_h->fakes.progress.cancelAt(abbrechenBei);
        m_h->fakes.files.choose(m_h->pfad(name));
        d.cmdExport_Click();
        schrittePruefen(QStringLiteral("Exportieren"), abbrechenBei);
        // The run's total is one more than the record count: 2001 for 2000 records.
        QCOMPARE(m_h->fakes.progress.runs.constLast().total, kSaetze + 1);
        QCOMPARE(lesen(m_h->pfad(name)), alt);
        QVERIFY(m_h->fakes.messages.calls.isEmpty());
        // Only klasse.wlq and the export target remain, so the cancelled export left no temporary
        // file.
        QCOMPARE(QDir(m_h->dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Save and Save As cancelled: the old file unchanged, the document still
    // changed and still naming its own file, no message.
    void speichernAbgebrochen_data()
    {
        QTest::addColumn<bool>("unter");
        QTest::addColumn<int>("abbrechenBei");
        for (const bool unter : {false, true})
            for (const int k : {0, 1024, 1536})
                QTest::addRow("%s at %d", unter ? "save as" : "save", k) << unter << k;
    }
    void speichernAbgebrochen()
    {
        QFETCH(bool, unter);
        QFETCH(int, abbrechenBei);
        Editordokument &d = geoeffnet();
        // Save targets the opened klasse.wlq itself, and Save As targets another existing file
        // whose bytes must survive.
        const QString ziel = m_h->pfad(unter ? "andere.wlq" : "klasse.wlq");
        if (unter)
            QVERIFY(schreiben(ziel, QByteArrayLiteral("eine andere Datei")));
        const QByteArray alt = lesen(ziel);
        const QString titel = d.fensterTitel();
        m_h->fakes.progress.cancelAt(abbrechenBei);
        if (unter) {
            m_h->fakes.files.choose(ziel);
            d.cmdSpUnter_Click();
        } else {
            d.cmdSpeichern_Click();
        }
        schrittePruefen(QStringLiteral("Speichern"), abbrechenBei);
        QCOMPARE(lesen(ziel), alt);
        QVERIFY(d.blnGeaendert());
        QCOMPARE(d.strDateiPfad(), m_h->pfad("klasse.wlq"));
        QCOMPARE(d.fensterTitel(), titel);
        QVERIFY(m_h->fakes.messages.calls.isEmpty());

        // Saved whole afterwards, the file holds every record.
        d.cmdSpeichern_Click();
        QVERIFY(!d.blnGeaendert());
        QCOMPARE(uebungsdateiLesen(m_h->pfad("klasse.wlq")).records, d.tabelle().records());
    }
};

QTEST_GUILESS_MAIN(TestDateifortschritt)
#include "test_dateifortschritt.moc"
