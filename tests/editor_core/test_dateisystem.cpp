// The writer and the reading chain on the real file system, where the
// failures are the kernel's own: a file-size limit and a full disk, files
// that are not files, a folder without rights. Each case runs in a child
// process, so that limits, rights and a hang stay there.
#include "austausch.h"
#include "dateien.h"
#include "editordokument.h"
#include "fakes.h"
#include "filewriter.h"
#include "fortschritt.h"
#include "kindprozess.h"
#include "lesekette.h"
#include "schreibfehler.h"
#include "textaustausch.h"
#include "uebungsdatei.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One record of an exercise file, "Alt" - "old".
const QByteArray kAlt = "Bmu\r\n\r\n\r\npme\r\n\r\n\r\n";

// What the child reports of an editor command, as bits of its exit code.
enum Meldung { Fehlermeldung = 1, NochGeaendert = 2 };

// A write command of the editor: whether it writes the open file again
// without a dialog, what it does, the message its failure gives.
struct Befehl
{
    bool offeneDatei = false;
    std::function<void(Editordokument &)> ausfuehren;
    QString meldung;
    // The teacher cancels at this step of the progress (-1: never).
    int abbrechenBei = -1;
};

// Runs the command on a document holding records of about `groesse` bytes,
// with the real writer; reports the message and the changed flag.
int befehlAusfuehren(const Befehl &befehl, const QString &ordner, const QString &ziel, qsizetype groesse)
{
    FakeServices fakes;
    AtomicFileWriter echt;
    Services services = fakes.services();
    services.writer = &echt;
    Editordokument doc(services, ordner);
    if (befehl.offeneDatei) {
        fakes.files.choose(ziel);
        doc.cmdOeffnen_Click();
    }
    // Long fields make a large file from few records.
    for (qsizetype rest = groesse; rest > 0; rest -= kMax16Bit)
        doc.datensatzSpeichern({QString(qMin<qsizetype>(rest, kMax16Bit), QLatin1Char('w')), "", "", "w", "", ""});
    if (!befehl.offeneDatei)
        fakes.files.choose(ziel);
    if (befehl.abbrechenBei >= 0)
        fakes.progress.cancelAt(befehl.abbrechenBei);
    befehl.ausfuehren(doc);
    int bits = 0;
    if (!fakes.messages.calls.isEmpty() && fakes.messages.calls.constLast().text == befehl.meldung)
        bits |= Fehlermeldung;
    if (doc.blnGeaendert())
        bits |= NochGeaendert;
    return bits;
}

long eigeneSpitzeKiB()
{
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    return verbrauch.ru_maxrss;
}

const Befehl kSpeichern{true, [](Editordokument &d) { d.cmdSpeichern_Click(); },
                        QStringLiteral("Die Datei kann leider nicht gespeichert werden.")};
const Befehl kSpeichernUnter{false, [](Editordokument &d) { d.cmdSpUnter_Click(); },
                             QStringLiteral("Die Datei kann leider nicht gespeichert werden.")};
const Befehl kExport{false, [](Editordokument &d) { d.cmdExport_Click(); },
                     QStringLiteral("Die Datei kann leider nicht exportiert werden.")};

// How a path is made into something that is not a readable file; false when
// the system does not allow it.
using Herrichten = std::function<bool(const QString &pfad)>;

} // namespace

Q_DECLARE_METATYPE(Befehl)
Q_DECLARE_METATYPE(Herrichten)

class TestDateisystem : public QObject
{
    Q_OBJECT
private slots:
    // A full disk, as a file-size limit: every write command fails, says
    // so, keeps the old file and its records unsaved. Small files are the
    // dangerous ones: QSaveFile keeps them in memory until commit().
    void vollePlatte_data()
    {
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<qsizetype>("groesse");
        QTest::addColumn<long>("grenze");
        QTest::addColumn<bool>("gelingt");
        const std::pair<const char *, Befehl> befehle[] = {
            {"Speichern", kSpeichern}, {"Speichern unter", kSpeichernUnter}, {"Export", kExport}};
        const struct
        {
            const char *name;
            qsizetype groesse;
            long grenze;
            bool gelingt;
        } faelle[] = {
            {"unter 16 KB", 2000, 1000, false},
            {"ueber 16 KB, Grenze darin, Rest unter 16 KB", 30000, 20000, false},
            {"weit ueber der Grenze", 1000000, 4096, false},
            {"Grenze weit genug", 2000, 1000000, true},
            // Written in pieces while the next is made.
            {"mehrere Stuecke, Grenze im dritten", 3000000, 1200000, false},
            {"mehrere Stuecke, Grenze weit genug", 3000000, 8000000, true},
        };
        for (const auto &[befehlName, befehl] : befehle) {
            for (const auto &fall : faelle)
                QTest::addRow("%s, %s", befehlName, fall.name) << befehl << fall.groesse << fall.grenze << fall.gelingt;
        }
    }
    void vollePlatte()
    {
        QFETCH(Befehl, befehl);
        QFETCH(qsizetype, groesse);
        QFETCH(long, grenze);
        QFETCH(bool, gelingt);
        QTemporaryDir dir;
        const QString ziel = dir.filePath(QStringLiteral("tiere.wlq"));
        QVERIFY(schreiben(ziel, kAlt));

        Kindprozess kind;
        kind.dateiGrenze = grenze;
        const int bits = kind.ausfuehren([&] { return befehlAusfuehren(befehl, dir.path(), ziel, groesse); }).code;
        if (gelingt) {
            // Export leaves the document as unsaved as it was.
            QCOMPARE(bits, befehl.meldung == kExport.meldung ? NochGeaendert : 0);
            QVERIFY(lesen(ziel).size() > groesse);
        } else {
            QCOMPARE(bits, Fehlermeldung | NochGeaendert);
            QCOMPARE(lesen(ziel), kAlt);
        }
        // No temporary file is left beside it.
        QCOMPARE(eintraege(dir.path()), QStringList{QStringLiteral("tiere.wlq")});
    }

    // A file made in pieces while the disk takes the ones before: the bytes
    // arrive in order, a piece larger than the usual one and bytes handed
    // on whole among them. A content that fails or is cancelled after
    // pieces reached the disk, and a disk that fills up in the middle,
    // leave the old file and nothing beside it.
    void inStuecken_data()
    {
        QTest::addColumn<QString>("ausgang");
        for (const char *ausgang : {"ganz", "Inhalt scheitert", "abgebrochen", "Platte voll"})
            QTest::newRow(ausgang) << QString::fromLatin1(ausgang);
    }
    void inStuecken()
    {
        QFETCH(QString, ausgang);
        QTemporaryDir dir;
        const QString ziel = dir.filePath(QStringLiteral("liste.txt"));
        QVERIFY(schreiben(ziel, kAlt));
        FakeFileWriter writer;
        if (ausgang == QLatin1String("Platte voll"))
            writer.failAfter(700000);
        QByteArray erwartet;
        const auto inhalt = [&](Bytestrom &strom) {
            erwartet.clear();
            for (int i = 0; i < 3000; ++i) {
                const QByteArray zeile = QByteArray::number(i).repeated(1 + i % 300) + "\r\n";
                strom.anhaengen(zeile.constData(), zeile.size());
                erwartet += zeile;
                if (i == 1000) {
                    const QByteArray gross(1536 * 1024, 'g');
                    char *p = strom.platz(gross.size());
                    strom.weiter(std::copy(gross.cbegin(), gross.cend(), p));
                    erwartet += gross;
                } else if (i == 2000) {
                    static const QByteArray ganz(100000, 'd');
                    strom.durchreichen(ganz.constData(), ganz.size());
                    erwartet += ganz;
                }
            }
            if (ausgang == QLatin1String("abgebrochen"))
                throw Abbruch{};
            if (ausgang == QLatin1String("Inhalt scheitert"))
                return Result::failure(QStringLiteral("kaputt"));
            return Result::success();
        };
        bool geworfen = false;
        Result r = Result::success();
        try {
            r = writer.writeFrom(ziel, inhalt);
        } catch (const Abbruch &) {
            geworfen = true;
        }
        QVERIFY(erwartet.size() > 3000000);
        QCOMPARE(geworfen, ausgang == QLatin1String("abgebrochen"));
        if (ausgang == QLatin1String("ganz")) {
            QVERIFY(r);
            QCOMPARE(lesen(ziel), erwartet);
            QCOMPARE(*inhaltSammeln(inhalt), erwartet);
        } else {
            if (!geworfen) {
                QVERIFY(!r);
                QCOMPARE(r.error,
                         ausgang == QLatin1String("Platte voll")
                             ? QStringLiteral("Kein Platz mehr auf dem Datenträger.")
                             : QStringLiteral("kaputt"));
            }
            QCOMPARE(lesen(ziel), kAlt);
        }
        QCOMPARE(eintraege(dir.path()), QStringList{QStringLiteral("liste.txt")});
    }

    // The same on a real disk that is full: a small tmpfs.
    void kleinesTmpfs()
    {
        QTemporaryDir dir;
        if (mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("this environment allows no tmpfs mount (it needs root with CAP_SYS_ADMIN)");
        const auto aushaengen = qScopeGuard([&] { umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH); });
        const QString ziel = dir.filePath(QStringLiteral("tiere.wlq"));
        QVERIFY(schreiben(ziel, kAlt));
        // Fill the disk to the last block.
        QFile fuell(dir.filePath(QStringLiteral("fuell")));
        QVERIFY(fuell.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (fuell.write(block) == block.size()) {}
        fuell.close();

        for (const Befehl &befehl : {kSpeichern, kSpeichernUnter, kExport}) {
            QCOMPARE(befehlAusfuehren(befehl, dir.path(), ziel, 3000), Fehlermeldung | NochGeaendert);
            QCOMPARE(lesen(ziel), kAlt);
            QCOMPARE(eintraege(dir.path()), (QStringList{QStringLiteral("fuell"), QStringLiteral("tiere.wlq")}));
        }
    }

    // Every way a file comes in (an exercise file opened or loaded by the
    // quiz, each import) refuses what is not a regular file, at once and
    // without reading it whole.
    void keineGewoehnlicheDatei_data()
    {
        QTest::addColumn<Herrichten>("herrichten");
        QTest::addColumn<QString>("endung");
        QTest::addColumn<QString>("grund");
        const QString keine = QStringLiteral("keine gewöhnliche Datei");
        const struct
        {
            const char *name;
            Herrichten herrichten;
            // The reason for an exercise or text file, and for CSV and KVTML.
            QString grundZeilen;
            QString grundGroesse;
        } arten[] = {
            {"FIFO", [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }, keine,
             keine},
            {"Link auf FIFO",
             [](const QString &p) {
                 return mkfifo(QFile::encodeName(p + ".fifo").constData(), 0600) == 0 && QFile::link(p + ".fifo", p);
             },
             keine, keine},
            {"/dev/zero", [](const QString &p) { return QFile::link(QStringLiteral("/dev/zero"), p); }, keine, keine},
            {"/dev/urandom", [](const QString &p) { return QFile::link(QStringLiteral("/dev/urandom"), p); }, keine,
             keine},
            {"Socket",
             [](const QString &p) {
                 const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                 sockaddr_un adresse{};
                 adresse.sun_family = AF_UNIX;
                 const QByteArray name = QFile::encodeName(p);
                 if (fd < 0 || name.size() >= qsizetype(sizeof adresse.sun_path))
                     return false;
                 std::memcpy(adresse.sun_path, name.constData(), std::size_t(name.size()));
                 const bool ok = bind(fd, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) == 0;
                 close(fd);
                 return ok;
             },
             keine, keine},
            {"Ordner", [](const QString &p) { return QDir().mkdir(p); }, QStringLiteral("ist ein Ordner"),
             QStringLiteral("ist ein Ordner")},
            {"verwaister Link", [](const QString &p) { return QFile::link(p + ".weg", p); },
             QStringLiteral("gibt es nicht"), QStringLiteral("gibt es nicht")},
            {"duenne Datei, 3 GB",
             [](const QString &p) {
                 QFile datei(p);
                 return datei.open(QIODevice::WriteOnly) && datei.resize(3LL * 1024 * 1024 * 1024);
             },
             QStringLiteral("Zeile 1 hat mehr als 32767 Zeichen."), QStringLiteral("zu groß")},
        };
        for (const auto &art : arten) {
            for (const char *endung : {"wlq", "vok", "csv", "kvtml"}) {
                const bool zeilen = qstrcmp(endung, "wlq") == 0 || qstrcmp(endung, "vok") == 0;
                QTest::addRow("%s, *.%s", art.name, endung)
                    << art.herrichten << QString::fromLatin1(endung) << (zeilen ? art.grundZeilen : art.grundGroesse);
            }
        }
    }
    void keineGewoehnlicheDatei()
    {
        QFETCH(Herrichten, herrichten);
        QFETCH(QString, endung);
        QFETCH(QString, grund);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("liste.") + endung);
        if (!herrichten(pfad))
            QSKIP("the file system here cannot make this kind of file");

        Kindprozess kind;
        kind.sekunden = 10;
        const Kindprozess::Ende ende = kind.ausfuehren([&] {
            Result gelesen = Result::success();
            if (endung == QLatin1String("wlq")) {
                gelesen = uebungsdateiLesen(pfad).result;
            } else {
                Importergebnis ergebnis;
                gelesen = dateiImportieren(pfad, ergebnis);
            }
            return gelesen ? 0 : gelesen.error.contains(grund) ? 1 : 2;
        });
        QCOMPARE(ende.code, 1);
        // Far less than the file: what a few pieces of it take at most.
        QCOMPARE_LT(ende.spitzeKiB, eigeneSpitzeKiB() + 64 * 1024);
    }

    // Reading piece by piece stops at the bound exactly: it never refuses
    // what the format holds, whatever the size of the pieces, and what it
    // refuses the format refuses too.
    void lesegrenzeGenau_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text"); // a text import, else an exercise file
        QTest::addColumn<bool>("passt");
        const QByteArray euro = "\xE2\x82\xAC";
        const QByteArray bom = "\xEF\xBB\xBF";
        QTest::newRow("exercise file, line of 32767 characters") << QByteArray(32767, 'b') + "\r\n" << false << true;
        QTest::newRow("exercise file, line of 32768 characters") << QByteArray(32768, 'b') + "\r\n" << false << false;
        QTest::newRow("exercise file, 196602 lines") << QByteArray("\r\n").repeated(196602) << false << true;
        QTest::newRow("exercise file, 196603 lines") << QByteArray("\r\n").repeated(196603) << false << false;
        QTest::newRow("text, LF alone, 196602 lines") << QByteArray("a\n").repeated(196602) << true << true;
        QTest::newRow("text, LF alone, 196603 lines") << QByteArray("a\n").repeated(196603) << true << false;
        QTest::newRow("text, more LFs inside fields than lines")
            << (QByteArray("x\n").repeated(10000) + "\r\n").repeated(20) << true << true;
        QTest::newRow("text, BOM and 32767 three-byte characters") << bom + euro.repeated(32767) + "\r\n"
                                                                   << true << true;
        QTest::newRow("text, BOM and 32768 three-byte characters") << bom + euro.repeated(32768) + "\r\n"
                                                                   << true << false;
    }
    void lesegrenzeGenau()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QFETCH(bool, passt);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("liste"));
        QVERIFY(schreiben(pfad, bytes));
        const Lesegrenze grenze = text ? Lesegrenze::textdatei() : Lesegrenze::uebungsdatei();
        for (const qint64 stueck : {7LL, 4096LL, 1LL << 22}) {
            QByteArray gelesen;
            const Result r = bytesLesen(pfad, gelesen, grenze, {0, stueck});
            QCOMPARE(bool(r), passt);
            if (passt)
                QVERIFY(gelesen == bytes);
        }
        QCOMPARE(text ? textImportieren(bytes).has_value() : bool(uebungsdateiLesen(bytes)), passt);
    }

    // A class folder that pupils may not write into, with files they may:
    // the file is written in place, as no temporary file can be made.
    void schreibgeschuetzterOrdner_data()
    {
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<QFileDevice::Permissions>("rechte"); // of the file; none: no file there
        QTest::addColumn<long>("grenze"); // -1: none
        QTest::addColumn<bool>("gelingt");
        const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
        const auto ro = QFileDevice::ReadOwner | QFileDevice::ReadOther;
        QTest::newRow("Datei beschreibbar") << kSpeichern << QFileDevice::Permissions(rw) << -1L << true;
        QTest::newRow("Datei schreibgeschuetzt") << kSpeichern << QFileDevice::Permissions(ro) << -1L << false;
        QTest::newRow("Datei neu") << kSpeichernUnter << QFileDevice::Permissions() << -1L << false;
        QTest::newRow("Datei beschreibbar, Platte voll")
            << kSpeichern << QFileDevice::Permissions(rw) << 1000L << false;
        // Written in place, a file is made whole before it is touched.
        Befehl abgebrochen = kSpeichern;
        abgebrochen.abbrechenBei = 0;
        QTest::newRow("Datei beschreibbar, abgebrochen") << abgebrochen << QFileDevice::Permissions(rw) << -1L << false;
    }
    void schreibgeschuetzterOrdner()
    {
        QFETCH(Befehl, befehl);
        QFETCH(QFileDevice::Permissions, rechte);
        QFETCH(long, grenze);
        QFETCH(bool, gelingt);
        Kindprozess kind;
        if (geteuid() == 0) {
            const auto niemand = Kindprozess::niemand();
            if (!niemand)
                QSKIP("running as root, and the system has no user 'nobody' to run without rights");
            kind.benutzer = niemand->first;
            kind.gruppe = niemand->second;
        }
        if (grenze >= 0)
            kind.dateiGrenze = grenze;

        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString ordner = dir.filePath(QStringLiteral("klasse"));
        const QString ziel = ordner + QStringLiteral("/tiere.wlq");
        QVERIFY(QDir().mkdir(ordner));
        if (rechte != QFileDevice::Permissions()) {
            QVERIFY(schreiben(ziel, kAlt));
            QVERIFY(QFile::setPermissions(ziel, rechte));
        }
        if (kind.benutzer) {
            QCOMPARE(chown(QFile::encodeName(ordner).constData(), *kind.benutzer, *kind.gruppe), 0);
            if (QFile::exists(ziel))
                QCOMPARE(chown(QFile::encodeName(ziel).constData(), *kind.benutzer, *kind.gruppe), 0);
        }
        QVERIFY(QFile::setPermissions(
            ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const auto freigeben = qScopeGuard([&] {
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        const QStringList vorher = eintraege(ordner);

        const int bits = kind.ausfuehren([&] { return befehlAusfuehren(befehl, ordner, ziel, 3000); }).code;
        if (gelingt) {
            QCOMPARE(bits, 0);
            QCOMPARE(uebungsdateiLesen(ziel).records.size(), 2);
        } else {
            // A cancel is no failure to report.
            QCOMPARE(bits, befehl.abbrechenBei >= 0 ? NochGeaendert : Fehlermeldung | NochGeaendert);
            // A file written in place cannot be kept when the disk fills up;
            // every other failure leaves it as it was.
            if (grenze < 0 && QFile::exists(ziel))
                QCOMPARE(lesen(ziel), kAlt);
        }
        QCOMPARE(eintraege(ordner), vorher);
    }
};

QTEST_GUILESS_MAIN(TestDateisystem)
#include "test_dateisystem.moc"
