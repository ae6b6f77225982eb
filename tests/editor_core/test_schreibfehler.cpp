// Every write of the editor against every way a write can fail: the user is
// told, and what was on disk before stays byte for byte as it was.
#include "dateien.h"
#include "editordokument.h"
#include "fakes.h"
#include "schreibfehler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QByteArray kAlt = "Bmu\r\n\r\n\r\npme\r\n\r\n\r\n";

// A write command of the document: whether it writes the open file again
// without a dialog, what it does, the message its failure gives.
struct Befehl
{
    bool offeneDatei = false;
    std::function<void(Editordokument &)> ausfuehren;
    QString meldung;
};

} // namespace

Q_DECLARE_METATYPE(Befehl)

class TestSchreibfehler : public QObject
{
    Q_OBJECT
private slots:
    void jedesSchreibenJederFehler_data()
    {
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<Schreibfehler>("fehler");
        const QString gespeichert = QStringLiteral("Die Datei kann leider nicht gespeichert werden.");
        const QString exportiert = QStringLiteral("Die Datei kann leider nicht exportiert werden.");
        const std::pair<const char *, Befehl> befehle[] = {
            {"Speichern", {true, [](Editordokument &d) { d.cmdSpeichern_Click(); }, gespeichert}},
            {"Speichern unter", {false, [](Editordokument &d) { d.cmdSpUnter_Click(); }, gespeichert}},
            {"Export", {false, [](Editordokument &d) { d.cmdExport_Click(); }, exportiert}},
        };
        for (const auto &[befehlName, befehl] : befehle) {
            for (const Schreibfehler &f : jederSchreibfehler())
                QTest::addRow("%s, %s", befehlName, f.name) << befehl << f;
        }
    }

    void jedesSchreibenJederFehler()
    {
        QFETCH(Befehl, befehl);
        QFETCH(Schreibfehler, fehler);
        if (fuerDiesenNutzerWirkungslos(fehler))
            QSKIP("root writes past any rights; 'Ordner ist eine Datei' is the refusal the kernel makes for root too");

        QTemporaryDir dir;
        const QString ordner = dir.filePath(QStringLiteral("klasse7"));
        const QString ziel = ordner + QStringLiteral("/tiere.wlq");
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(schreiben(ziel, kAlt));

        FakeServices fakes;
        if (fehler.kapazitaet >= 0)
            fakes.writer.failAfter(fehler.kapazitaet);
        Editordokument doc(fakes.services(), dir.path());
        if (befehl.offeneDatei) {
            // The open file is written again without a dialog.
            fakes.files.choose(ziel);
            doc.cmdOeffnen_Click();
            QCOMPARE(doc.strDateiPfad(), ziel);
        }
        doc.datensatzSpeichern({"neu", "", "", "new", "", ""});
        const QString titel = doc.fensterTitel();

        // Turn the place into the failure; the witness is what must stay.
        QString zeuge = ziel;
        QVERIFY(fehler.herrichten(ordner, ziel, zeuge));
        const QString vorher = zustand(zeuge);
        const QStringList nachbarn = eintraege(dir.path());

        if (!befehl.offeneDatei)
            fakes.files.choose(ziel);
        befehl.ausfuehren(doc);
        rechteZurueck(ordner);

        QCOMPARE(fakes.messages.calls.size(), 1);
        QCOMPARE(fakes.messages.calls.last().text, befehl.meldung);
        QCOMPARE(fakes.messages.calls.last().title, QStringLiteral("Fehler"));
        QVERIFY(!fakes.messages.calls.last().question);
        // The reason is offered beside the fixed text.
        QVERIFY(!fakes.messages.calls.last().details.isEmpty());
        QCOMPARE(zustand(zeuge), vorher);
        QCOMPARE(eintraege(dir.path()), nachbarn);
        if (QFileInfo(ordner).isDir())
            QCOMPARE(eintraege(ordner), QStringList{QStringLiteral("tiere.wlq")});
        // The records are still there to be saved elsewhere.
        QVERIFY(doc.blnGeaendert());
        QCOMPARE(doc.fensterTitel(), titel);
        QCOMPARE(doc.tabelle().records().constLast(), Datensatz({"neu", "", "", "new", "", ""}));
    }
};

QTEST_GUILESS_MAIN(TestSchreibfehler)
#include "test_schreibfehler.moc"
