// Every write of the editor against every way a write can fail: the user is
// told, and what was on disk before stays byte for byte as it was.
#include "editordokument.h"
#include "dateien.h"
#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TestSchreibfehler : public QObject
{
    Q_OBJECT
private slots:
    void jedesSchreibenJederFehler_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fehler");
        for (const char *befehl : {"Speichern", "Speichern unter", "Export"}) {
            for (const char *fehler : {"Platte voll", "Ziel ist ein Ordner", "Ordner ist eine Datei",
                                       "Ordner schreibgeschuetzt"})
                QTest::addRow("%s, %s", befehl, fehler) << befehl << fehler;
        }
    }

    void jedesSchreibenJederFehler()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, fehler);
        if (fehler == QLatin1String("Ordner schreibgeschuetzt") && geteuid() == 0)
            QSKIP("root writes into any folder; 'Ordner ist eine Datei' is the refusal the kernel makes for root too");

        QTemporaryDir dir;
        const QString ordner = dir.filePath(QStringLiteral("klasse7"));
        const QString ziel = ordner + QStringLiteral("/tiere.wlq");
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(schreiben(ziel, kAlt));

        FakeServices fakes;
        if (fehler == QLatin1String("Platte voll"))
            fakes.writer.failAfter(7);
        Editordokument doc(fakes.services(), dir.path());
        if (befehl == QLatin1String("Speichern")) {
            // The open file is written again without a dialog.
            fakes.files.choose(ziel);
            doc.cmdOeffnen_Click();
            QCOMPARE(doc.strDateiPfad(), ziel);
        }
        doc.datensatzSpeichern({"neu", "", "", "new", "", ""});
        const QString titel = doc.fensterTitel();

        // Turn the place into the failure; the witness is what must stay.
        QString zeuge = ziel;
        if (fehler == QLatin1String("Ziel ist ein Ordner")) {
            QVERIFY(QFile::remove(ziel));
            QVERIFY(QDir().mkpath(ziel + QStringLiteral("/drin")));
        } else if (fehler == QLatin1String("Ordner ist eine Datei")) {
            QVERIFY(QDir(ordner).removeRecursively());
            QVERIFY(schreiben(ordner, kAlt));
            zeuge = ordner;
        } else if (fehler == QLatin1String("Ordner schreibgeschuetzt")) {
            QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QString vorher = zustand(zeuge);
        const QStringList nachbarn = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        if (befehl == QLatin1String("Speichern")) {
            doc.cmdSpeichern_Click();
        } else if (befehl == QLatin1String("Speichern unter")) {
            fakes.files.choose(ziel);
            doc.cmdSpUnter_Click();
        } else {
            fakes.files.choose(ziel);
            doc.cmdExport_Click();
        }
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(fakes.messages.calls.size(), 1);
        QCOMPARE(fakes.messages.calls.last().text, befehl == QLatin1String("Export")
                     ? QStringLiteral("Die Datei kann leider nicht exportiert werden.")
                     : QStringLiteral("Die Datei kann leider nicht gespeichert werden."));
        QCOMPARE(fakes.messages.calls.last().title, QStringLiteral("Fehler"));
        QVERIFY(!fakes.messages.calls.last().question);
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
