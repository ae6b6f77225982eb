// Seeded random sessions of the editor's document commands: records typed,
// changed and deleted, files opened, imported, saved and exported, with
// writes that fail at random. After every step the list shows the table, and
// every file on disk holds what was last written there successfully.
#include "dateien.h"
#include "datensatztabelle.h"
#include "editordokument.h"
#include "fakes.h"
#include "filewriter.h"
#include "printer.h"
#include "textaustausch.h"
#include "uebungsdatei.h"
#include "zufall.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// No character here forms a UTF-8 sequence with its neighbours in
// Windows-1252, so an exported file reads back as it was written.
const QString kZeichen = QStringLiteral("aAbBeEhHsS äöüß.-'7é\t");

QString zufallsText(Wuerfel &w)
{
    QString text;
    for (int i = w.zahl(8); i > 0; --i)
        text += kZeichen.at(w.zahl(int(kZeichen.size())));
    if (w.chance(3))
        text += QStringLiteral("\r\nzwei"); // the input form allows line breaks
    return text;
}

Datensatz zufallsSatz(Wuerfel &w)
{
    Datensatz d;
    for (int p = 1; p <= Datensatz::kFelder; ++p)
        d.feld(p) = (p == 1 || p == 4 || w.chance(30)) ? zufallsText(w) : QString();
    return d;
}

bool hatZeilenumbruch(const QVector<Datensatz> &records)
{
    for (const Datensatz &d : records) {
        for (int p = 1; p <= Datensatz::kFelder; ++p) {
            if (d.feld(p).contains(QLatin1Char('\r')) || d.feld(p).contains(QLatin1Char('\n')))
                return true;
        }
    }
    return false;
}

// Picks a file from those each dialog may offer, or cancels.
struct ZufallsDialog : FileDialogService
{
    ZufallsDialog(Wuerfel &w, const QDir &dir) : m_w(w), m_dir(dir) {}

    std::optional<FileChoice> chooseFile(QWidget *, const FileDialogOptions &options) override
    {
        if (m_w.chance(10))
            return std::nullopt;
        QStringList names;
        if (options.filter.contains(QLatin1String("wlq")))
            names = options.mode == FileDialogOptions::Mode::Open
                ? QStringList{"a.wlq", "b.wlq", "kaputt.wlq", "ordner", "fehlt.wlq"}
                : QStringList{"a.wlq", "b.wlq", "ordner"};
        else if (options.filter.contains(QLatin1String("vok")))
            names = {"x.vok", "y.vok", "fehlt.vok", "ordner"};
        else
            names = {"e.txt", "ordner"};
        const QString name = names.at(m_w.zahl(int(names.size())));
        return FileChoice{m_dir.filePath(name), name};
    }
    std::unique_ptr<PageSurface> choosePrinter(QWidget *) override { return nullptr; }

    Wuerfel &m_w;
    QDir m_dir;
};

// Fails a write now and then, as a full disk would after some bytes; checks
// that what is written is what the table holds; keeps the model of the disk.
struct ZufallsSchreiber : FileWriter
{
    explicit ZufallsSchreiber(Wuerfel &w) : m_w(w) {}

    Result writeFrom(const QString &path, const Dateiinhalt &inhalt) override
    {
        const Ergebnis<QByteArray> gemacht = inhaltSammeln(inhalt);
        if (!gemacht)
            return gemacht.result();
        const QByteArray &data = *gemacht;
        const QVector<Datensatz> &records = dokument->tabelle().records();
        if (exportiert) {
            if (!hatZeilenumbruch(records) && textImportieren(data) != records)
                fehler = QStringLiteral("export differs from the table");
        } else {
            const Leseergebnis gelesen = uebungsdateiLesen(data);
            if (!gelesen || gelesen.records != records)
                fehler = QStringLiteral("saved file differs from the table");
        }
        if (m_w.chance(25)) {
            // Fewer bytes than the data fit, so the write must fail.
            m_platte.failAfter(m_w.zahl(int(data.size()) + 1) - 1);
            const Result r = m_platte.writeFile(path, data);
            m_platte.writeNormally();
            if (r)
                fehler = QStringLiteral("a full disk did not fail the write");
            return r;
        }
        const Result r = m_platte.writeFile(path, data);
        if (r)
            platte[path] = data;
        return r;
    }

    FakeFileWriter m_platte;

    Wuerfel &m_w;
    const Editordokument *dokument = nullptr;
    // The running command exports text rather than saving the exercise file.
    bool exportiert = false;
    QMap<QString, QByteArray> platte;
    QString fehler;
};

} // namespace

class TestZufallEditor : public QObject
{
    Q_OBJECT

private:
    static QString verletzt(const Editordokument &doc, ZufallsSchreiber &schreiber, const QDir &dir)
    {
        if (!schreiber.fehler.isEmpty())
            return schreiber.fehler;
        const QVector<Datensatz> &records = doc.tabelle().records();
        if (doc.lstFragen()->count() != records.size())
            return QStringLiteral("list shows %1 rows of %2 records").arg(doc.lstFragen()->count()).arg(records.size());
        for (int i = 0; i < records.size(); ++i) {
            if (doc.lstFragen()->zeile(i) != anzeigeZeile(records.at(i)))
                return QStringLiteral("row %1 shows another record").arg(i);
        }
        if (doc.lblAnzahl() != anzahlText(int(records.size())))
            return QStringLiteral("count label %1").arg(doc.lblAnzahl());
        // Every file holds what was last written to it, and no temporary is left.
        const QStringList dateien = dir.entryList(QDir::Files | QDir::Hidden);
        if (dateien.size() != schreiber.platte.size())
            return QStringLiteral("files on disk: %1").arg(dateien.join(u','));
        for (auto it = schreiber.platte.cbegin(); it != schreiber.platte.cend(); ++it) {
            if (lesen(it.key()) != it.value())
                return QStringLiteral("%1 changed behind the writer").arg(it.key());
        }
        if (!QFileInfo(dir.filePath(QStringLiteral("ordner"))).isDir())
            return QStringLiteral("the folder was replaced");
        // Saved and unchanged: the open file holds exactly the table.
        if (!doc.blnGeaendert() && !doc.strDateiPfad().isEmpty()) {
            const Ergebnis<QByteArray> body = DateiKodieren(records);
            if (!body || lesen(doc.strDateiPfad()) != *body)
                return QStringLiteral("not marked changed, but %1 differs from the table").arg(doc.strDateiTitel());
        }
        return {};
    }

    static QString spielen(unsigned seed)
    {
        Wuerfel w(seed);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        ZufallsDialog dialog(w, dir);
        ZufallsSchreiber schreiber(w);
        // The files the dialogs offer that exist before the session.
        for (const QString &name : {QStringLiteral("x.vok"), QStringLiteral("y.vok")}) {
            QVector<Datensatz> records(w.zahl(5));
            for (Datensatz &d : records)
                d = zufallsSatz(w);
            schreiber.platte[dir.filePath(name)] = textExportieren(records)->bytes;
        }
        schreiber.platte[dir.filePath(QStringLiteral("kaputt.wlq"))] = QByteArray("Ibvt\r\n\x00\r\n", 9);
        for (auto it = schreiber.platte.cbegin(); it != schreiber.platte.cend(); ++it) {
            QFile f(it.key());
            if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
                return QStringLiteral("cannot set up %1").arg(it.key());
        }
        dir.mkdir(QStringLiteral("ordner"));

        FakeServices fakes;
        w.wuerfeln(fakes);
        Services services = fakes.services();
        services.files = &dialog;
        services.writer = &schreiber;
        Editordokument doc(services, dir.path());
        schreiber.dokument = &doc;

        for (int schritt = 0; schritt < 120; ++schritt) {
            const int wahl = w.zahl(15);
            schreiber.exportiert = wahl == 7;
            switch (wahl) {
            case 0:
            case 1:
            case 2:
                doc.datensatzSpeichern(zufallsSatz(w));
                break;
            case 3:
                doc.datensatzAktualisieren(w.zahl(doc.tabelle().count() + 2) - 1, zufallsSatz(w));
                break;
            case 4:
            case 5:
                doc.lstFragen_Click(w.zahl(doc.tabelle().count() + 2) - 1);
                doc.cmdDatensatzLoeschen_Click();
                break;
            case 6:
                doc.cmdImport_Click();
                break;
            case 7:
                doc.cmdExport_Click();
                break;
            case 8:
                doc.cmdSpeichern_Click();
                break;
            case 9:
                doc.cmdSpUnter_Click();
                break;
            case 10:
                doc.cmdOeffnen_Click();
                break;
            case 11:
                doc.cmdNeu_Click();
                break;
            case 12:
                if (doc.cmdBeenden_Click())
                    return verletzt(doc, schreiber, dir);
                break;
            case 13:
                doc.rueckgaengig();
                break;
            case 14:
                doc.wiederherstellen();
                break;
            }
            const QString fehler = verletzt(doc, schreiber, dir);
            if (!fehler.isEmpty())
                return QStringLiteral("step %1 (command %2): %3").arg(schritt).arg(wahl).arg(fehler);
        }
        return {};
    }

private slots:
    void zufaelligeSitzungen()
    {
        const QString fehler = seedsSpielen(30, [this](unsigned seed) { return spielen(seed); });
        if (!fehler.isEmpty())
            QFAIL(qPrintable(fehler));
    }
};

QTEST_GUILESS_MAIN(TestZufallEditor)
#include "test_zufall_editor.moc"
