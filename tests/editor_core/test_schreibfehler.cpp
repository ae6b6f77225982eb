// Every write of the editor against every way a write can fail: the user is
// told, and what was on disk before stays byte for byte as it was.
#include "editordokument.h"
#include "dateien.h"
#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

const QByteArray kAlt = "Bmu\r\n\r\n\r\npme\r\n\r\n\r\n";

// What is on disk at a path, for comparing before and after.
QString zustand(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("dir ") + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join(u',');
    if (info.isFile())
        return QStringLiteral("file ") + QString::fromLatin1(lesen(path).toHex());
    return QStringLiteral("missing");
}

// A write command of the document: whether it writes the open file again
// without a dialog, what it does, the message its failure gives.
struct Befehl
{
    bool offeneDatei = false;
    std::function<void(Editordokument &)> ausfuehren;
    QString meldung;
};

// A failure of the place written to: the disk's capacity (-1 for room
// enough), whether root writes past it all the same, and how the place is
// made to fail; that sets the path whose state must stay, false when the
// setup itself failed.
struct Fehler
{
    qint64 kapazitaet = -1;
    bool rootSchreibtTrotzdem = false;
    std::function<bool(const QString &ordner, const QString &ziel, QString &zeuge)> herrichten;
};

} // namespace

Q_DECLARE_METATYPE(Befehl)
Q_DECLARE_METATYPE(Fehler)

class TestSchreibfehler : public QObject
{
    Q_OBJECT
private slots:
    void jedesSchreibenJederFehler_data()
    {
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<Fehler>("fehler");
        const QString gespeichert = QStringLiteral("Die Datei kann leider nicht gespeichert werden.");
        const QString exportiert = QStringLiteral("Die Datei kann leider nicht exportiert werden.");
        const std::pair<const char *, Befehl> befehle[] = {
            {"Speichern", {true, [](Editordokument &d) { d.cmdSpeichern_Click(); }, gespeichert}},
            {"Speichern unter", {false, [](Editordokument &d) { d.cmdSpUnter_Click(); }, gespeichert}},
            {"Export", {false, [](Editordokument &d) { d.cmdExport_Click(); }, exportiert}},
        };
        const std::pair<const char *, Fehler> fehler[] = {
            {"Platte voll", {7, false, [](const QString &, const QString &, QString &) { return true; }}},
            {"Ziel ist ein Ordner", {-1, false, [](const QString &, const QString &ziel, QString &) {
                 return QFile::remove(ziel) && QDir().mkpath(ziel + QStringLiteral("/drin"));
             }}},
            {"Ordner ist eine Datei", {-1, false, [](const QString &ordner, const QString &, QString &zeuge) {
                 zeuge = ordner;
                 return QDir(ordner).removeRecursively() && schreiben(ordner, kAlt);
             }}},
            {"Ordner schreibgeschuetzt", {-1, true, [](const QString &ordner, const QString &, QString &) {
                 return QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             }}},
        };
        for (const auto &[befehlName, befehl] : befehle) {
            for (const auto &[fehlerName, f] : fehler)
                QTest::addRow("%s, %s", befehlName, fehlerName) << befehl << f;
        }
    }

    void jedesSchreibenJederFehler()
    {
        QFETCH(Befehl, befehl);
        QFETCH(Fehler, fehler);
        if (fehler.rootSchreibtTrotzdem && geteuid() == 0)
            QSKIP("root writes into any folder; 'Ordner ist eine Datei' is the refusal the kernel makes for root too");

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
        const QStringList nachbarn = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        if (!befehl.offeneDatei)
            fakes.files.choose(ziel);
        befehl.ausfuehren(doc);
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(fakes.messages.calls.size(), 1);
        QCOMPARE(fakes.messages.calls.last().text, befehl.meldung);
        QCOMPARE(fakes.messages.calls.last().title, QStringLiteral("Fehler"));
        QVERIFY(!fakes.messages.calls.last().question);
        // The reason is offered beside the fixed text.
        QVERIFY(!fakes.messages.calls.last().details.isEmpty());
        QCOMPARE(zustand(zeuge), vorher);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), nachbarn);
        if (QFileInfo(ordner).isDir())
            QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("tiere.wlq")});
        // The records are still there to be saved elsewhere.
        QVERIFY(doc.blnGeaendert());
        QCOMPARE(doc.fensterTitel(), titel);
        QCOMPARE(doc.tabelle().records().constLast(), Datensatz({"neu", "", "", "new", "", ""}));
    }
};

QTEST_GUILESS_MAIN(TestSchreibfehler)
#include "test_schreibfehler.moc"
