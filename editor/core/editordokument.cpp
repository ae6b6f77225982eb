#include "editordokument.h"

#include "austausch.h"
#include "beschaeftigt.h"
#include "dateilog.h"
#include "filewriter.h"
#include "listendruck.h"
#include "printer.h"
#include "uebungsdatei.h"

#include <QFileInfo>

namespace {

const QString kFehler = QStringLiteral("Fehler");
const QString kSicherheitsabfrage = QStringLiteral("Sicherheitsabfrage");
const QString kFrageSpeichern = QStringLiteral("Sollen die Änderungen gespeichert werden?");
const QString kFrageBeenden = QStringLiteral("Soll das Programm wirklich beendet werden?");
const QString kFrageLoeschen = QStringLiteral("Soll der markierte Datensatz wirklich gelöscht werden?");
const QString kNichtGespeichert = QStringLiteral("Die Datei kann leider nicht gespeichert werden.");
const QString kNichtExportiert = QStringLiteral("Die Datei kann leider nicht exportiert werden.");
const QString kNichtGeoeffnet = QStringLiteral("Diese Datei kann leider nicht geöffnet werden.");
const QString kNichtImportiert = QStringLiteral("Diese Datei kann leider nicht importiert werden.");
const QString kFremdGeaendert
    = QStringLiteral("Die Datei wurde inzwischen von einem anderen Programm geändert. Trotzdem speichern?");
const QString kFilterWlq = QStringLiteral("*.wlq|*.wlq");
const QString kFilterImport = QStringLiteral("*.vok|*.vok|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml");
const QString kFilterExport = QStringLiteral("*.txt|*.txt|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml");

FileDialogOptions dialog(FileDialogOptions::Mode mode, const QString &filter, const QString &title)
{
    FileDialogOptions options;
    options.mode = mode;
    options.filter = filter;
    options.title = title;
    options.confirmOverwrite = mode == FileDialogOptions::Mode::Save;
    return options;
}

} // namespace

const QString Editordokument::kTitel = QStringLiteral("KALDO-Wortello (Eingabemodul)");

Editordokument::Editordokument(const Services &services, QString documentsFolder, QObject *parent)
    : QObject(parent)
    , m_services(services.require(Services::Messages | Services::Files | Services::Writer, "Editordokument"))
    , m_ordner(std::move(documentsFolder))
    , m_dlgPfad(m_ordner)
    , m_lblAnzahl(anzahlText(0))
    , m_fensterTitel(kTitel)
{
}

void Editordokument::melden()
{
    emit zustandGeaendert();
}

void Editordokument::setFensterTitel(const QString &title)
{
    m_fensterTitel = title;
}

void Editordokument::auswahlAufheben()
{
    m_auswahl = -1;
    m_datensatzBefehle = false;
    emit auswahlAufgehoben();
}

void Editordokument::lstFragen_Click(int row)
{
    if (row < 0 || row >= m_lstFragen.count())
        return;
    m_auswahl = row;
    m_datensatzBefehle = true;
    melden();
}

void Editordokument::subListeAufbauen()
{
    m_lstFragen.neuAufbauen(m_tabelle.records());
    m_lblAnzahl = anzahlText(m_lstFragen.count());
    auswahlAufheben();
    melden();
}

std::optional<FileChoice> Editordokument::dateiWaehlen(FileDialogOptions options)
{
    // A document without a file has no name of its own; the last file's name
    // would let one Return write this table over that file.
    if (options.mode == FileDialogOptions::Mode::Save && m_strDateiPfad.isEmpty())
        options.fileName = QStringLiteral("");
    std::optional<FileChoice> choice = m_services.files->chooseFile(m_dlgPfad.prepare(std::move(options)));
    if (choice)
        m_dlgPfad.remember(*choice);
    return choice;
}

// Asks whether to save unsaved changes; false when the command must stop:
// the teacher asked to keep the records and they did not reach a file.
bool Editordokument::aenderungenSichern()
{
    if (!m_blnGeaendert)
        return true;
    if (!m_services.messages->ask(kFrageSpeichern, kSicherheitsabfrage))
        return true;
    return subSpeichern() == Speichern::Gespeichert;
}

void Editordokument::cmdNeu_Click()
{
    subNeu();
    auswahlAufheben();
    melden();
}

bool Editordokument::subNeu()
{
    if (!aenderungenSichern())
        return false;
    m_tabelle.clear();
    m_strDateiPfad.clear();
    m_strDateiTitel.clear();
    dateiStandMerken();
    setFensterTitel(kTitel + QStringLiteral(" - Neue leere Datei - bereit für die Dateneingabe"));
    subListeAufbauen();
    return true;
}

void Editordokument::subOeffnen()
{
    if (!aenderungenSichern())
        return;
    const std::optional<FileChoice> choice
        = dateiWaehlen(dialog(FileDialogOptions::Mode::Open, kFilterWlq, QStringLiteral("wlq-Datei öffnen")));
    if (!choice)
        return;
    dateiOeffnen(*choice);
}

void Editordokument::dateiOeffnen(const FileChoice &choice)
{
    Leseergebnis gelesen = [&] {
        const Beschaeftigt beschaeftigt;
        return uebungsdateiLesen(choice.path);
    }();
    if (!gelesen) {
        qCWarning(lcDatei, "Opening %ls failed: %ls", qUtf16Printable(choice.path),
                  qUtf16Printable(gelesen.result.error));
        // Nothing half-read may later be saved over the real file.
        m_tabelle.clear();
        m_strDateiPfad.clear();
        m_strDateiTitel.clear();
        setFensterTitel(kTitel);
        dateiStandMerken();
        subListeAufbauen();
        m_services.messages->inform(kNichtGeoeffnet, kFehler, gelesen.result.error);
        return;
    }
    m_strDateiPfad = choice.path;
    m_strDateiTitel = choice.title;
    setFensterTitel(kTitel + QStringLiteral(" - ") + m_strDateiTitel);
    m_tabelle.setRecords(std::move(gelesen.records));
    dateiStandMerken();
    m_cmdExport = true;
    subListeAufbauen();
}

Result Editordokument::subDateiSchreiben()
{
    const Result written = [&] {
        const Beschaeftigt beschaeftigt;
        return DateiSchreiben(m_strDateiPfad, m_tabelle.records(), *m_services.writer);
    }();
    if (!written) {
        qCWarning(lcDatei, "Saving %ls failed: %ls", qUtf16Printable(m_strDateiPfad), qUtf16Printable(written.error));
        return written;
    }
    dateiStandMerken();
    m_blnGeaendert = false;
    melden();
    return written;
}

// What the open file looked like when it was last read or written here.
void Editordokument::dateiStandMerken()
{
    const QFileInfo info(m_strDateiPfad);
    m_dateiStand = m_strDateiPfad.isEmpty() || !info.isFile()
        ? DateiStand{}
        : DateiStand{m_strDateiPfad, info.lastModified(), info.size()};
}

// True when the open file was changed on disk by someone else since.
bool Editordokument::fremdGeaendert() const
{
    if (m_dateiStand.pfad != m_strDateiPfad || m_strDateiPfad.isEmpty())
        return false;
    const QFileInfo info(m_strDateiPfad);
    // A file that is gone loses nothing when it is written again; what took
    // its place is no file to be saved over, and the write says so.
    if (!info.isFile())
        return false;
    return info.lastModified() != m_dateiStand.geaendert || info.size() != m_dateiStand.groesse;
}

Editordokument::Speichern Editordokument::unterNeuemNamenSchreiben(const FileChoice &choice)
{
    const QString oldPath = m_strDateiPfad;
    const QString oldTitle = m_strDateiTitel;
    const QString oldWindowTitle = m_fensterTitel;
    m_strDateiPfad = choice.path;
    m_strDateiTitel = choice.title;
    setFensterTitel(kTitel + QStringLiteral(" - ") + m_strDateiTitel);
    const Result written = subDateiSchreiben();
    if (written) {
        melden();
        return Speichern::Gespeichert;
    }
    // The document keeps naming the file it really belongs to.
    m_strDateiPfad = oldPath;
    m_strDateiTitel = oldTitle;
    setFensterTitel(oldWindowTitle);
    m_services.messages->inform(kNichtGespeichert, kFehler, written.error);
    return Speichern::Fehlgeschlagen;
}

Editordokument::Speichern Editordokument::subSpeichern()
{
    if (m_strDateiPfad.isEmpty()) {
        const std::optional<FileChoice> choice
            = dateiWaehlen(dialog(FileDialogOptions::Mode::Save, kFilterWlq, QStringLiteral("wlq-Datei speichern")));
        if (!choice)
            return Speichern::Abgebrochen;
        return unterNeuemNamenSchreiben(*choice);
    }
    // Two editors on one class file, or a colleague's newer copy: never write
    // the older records over the newer without asking.
    if (fremdGeaendert() && !m_services.messages->ask(kFremdGeaendert, kSicherheitsabfrage))
        return Speichern::Abgebrochen;
    const Result written = subDateiSchreiben();
    if (written)
        return Speichern::Gespeichert;
    m_services.messages->inform(kNichtGespeichert, kFehler, written.error);
    return Speichern::Fehlgeschlagen;
}

Editordokument::Speichern Editordokument::subDateiSpeichernUnter()
{
    FileDialogOptions options
        = dialog(FileDialogOptions::Mode::Save, kFilterWlq, QStringLiteral("wbq-Datei speichern"));
    options.fileName = m_strDateiPfad.isNull() ? QStringLiteral("") : m_strDateiPfad;
    const std::optional<FileChoice> choice = dateiWaehlen(options);
    if (!choice)
        return Speichern::Abgebrochen;
    return unterNeuemNamenSchreiben(*choice);
}

bool Editordokument::subBeenden()
{
    if (!m_services.messages->ask(kFrageBeenden, kSicherheitsabfrage))
        return false;
    return aenderungenSichern();
}

void Editordokument::dateiUebernehmen(const QString &path)
{
    if (istImportdatei(path)) {
        importBefehl(path);
        return;
    }
    if (!aenderungenSichern())
        return;
    dateiOeffnen(fileChoiceFor(path));
}

void Editordokument::cmdImport_Click()
{
    importBefehl(QString());
}

// The import command; a path handed in takes the place of the dialog.
void Editordokument::importBefehl(const QString &path)
{
    if (!aenderungenSichern())
        return;
    // What the import dialog's "Abbrechen" brings back.
    const QVector<Datensatz> alteRecords = m_tabelle.records();
    const QString altePfad = m_strDateiPfad;
    const QString alterTitel = m_strDateiTitel;
    const QString alterFensterTitel = m_fensterTitel;
    const DateiStand alterStand = m_dateiStand;
    const bool altGeaendert = m_blnGeaendert;
    m_strDateiPfad.clear();
    m_strDateiTitel.clear();
    dateiStandMerken();
    m_tabelle.clear();
    m_lstFragen.neuAufbauen(m_tabelle.records());
    setFensterTitel(kTitel + QStringLiteral(" - Datei wurde noch nicht gespeichert"));
    melden();
    m_importAbgebrochen = false;
    if (path.isEmpty())
        subImport();
    else
        importLesen(path);
    if (std::exchange(m_importAbgebrochen, false)) {
        m_tabelle.setRecords(alteRecords);
        m_strDateiPfad = altePfad;
        m_strDateiTitel = alterTitel;
        m_dateiStand = alterStand;
        m_blnGeaendert = altGeaendert;
        setFensterTitel(alterFensterTitel);
    }
    subListeAufbauen();
}

void Editordokument::subImport()
{
    const std::optional<FileChoice> choice = dateiWaehlen(
        dialog(FileDialogOptions::Mode::Open, kFilterImport, QStringLiteral("txt-Datei öffnen")));
    if (!choice)
        return;
    importLesen(choice->path);
}

// The format is the one the file's extension names.
void Editordokument::importLesen(const QString &path)
{
    Importangebot angebot;
    Result gelesen = [&] {
        const Beschaeftigt beschaeftigt;
        return importAnbieten(path, angebot);
    }();
    Importwahl wahl = angebot.vorschlag();
    if (gelesen && angebot.format != Austauschformat::Text && m_waehler) {
        const std::optional<Importwahl> gewaehlt = m_waehler->waehlen(angebot, wahl);
        if (!gewaehlt) {
            m_importAbgebrochen = true;
            return;
        }
        wahl = *gewaehlt;
    }
    Importergebnis ergebnis;
    if (gelesen) {
        const Beschaeftigt beschaeftigt;
        gelesen = ::importLesen(angebot, wahl, ergebnis);
    }
    // Nothing is replaced that the teacher did not choose to replace.
    if (const Unhaltbar unhaltbar = unhaltbareZeichen(ergebnis.records); gelesen && !unhaltbar.leer())
        gelesen = Result::failure(unhaltbarGrund(unhaltbar));
    if (!gelesen) {
        qCWarning(lcDatei, "Importing %ls failed: %ls", qUtf16Printable(path), qUtf16Printable(gelesen.error));
        m_services.messages->inform(kNichtImportiert, kFehler, gelesen.error);
        return;
    }
    m_tabelle.setRecords(std::move(ergebnis.records));
    m_blnGeaendert = true;
}

void Editordokument::subExport()
{
    const std::optional<FileChoice> choice = dateiWaehlen(
        dialog(FileDialogOptions::Mode::Save, kFilterExport, QStringLiteral("txt-Datei exportieren")));
    if (!choice)
        return;
    int umbrochen = 0;
    const Result written = [&] {
        const Beschaeftigt beschaeftigt;
        const std::optional<QByteArray> body = exportDaten(choice->path, m_tabelle.records(), &umbrochen);
        return body ? m_services.writer->writeFile(choice->path, *body)
                    : Result::failure(QStringLiteral("ein Feld enthält ein Zeichen, das das Format nicht speichern kann"));
    }();
    if (!written) {
        qCWarning(lcDatei, "Exporting to %ls failed: %ls", qUtf16Printable(choice->path), qUtf16Printable(written.error));
        m_services.messages->inform(kNichtExportiert, kFehler, written.error);
        return;
    }
    if (umbrochen > 0) {
        const QString text = umbrochen == 1
            ? QStringLiteral("In 1 Feld wurde jeder Zeilenumbruch als Leerzeichen exportiert.")
            : QStringLiteral("In %1 Feldern wurde jeder Zeilenumbruch als Leerzeichen exportiert.").arg(umbrochen);
        m_services.messages->inform(text, QStringLiteral("Hinweis"));
    }
}

void Editordokument::cmdDrucken_Click()
{
    if (m_lstFragen.count() >= 1)
        subDrucken();
    auswahlAufheben();
    melden();
}

void Editordokument::subDrucken()
{
    std::unique_ptr<PageSurface> surface = m_services.files->choosePrinter();
    if (!surface)
        return;
    Drucker drucker(*surface);
    listeDrucken(drucker, m_strDateiTitel, m_lstFragen.zeilen());
    // A failing printer ends the job without a message; the log says so.
    if (!drucker.endDoc())
        qCWarning(lcDruck, "Printing the list failed: the printer refused a page");
}

void Editordokument::cmdDatensatzLoeschen_Click()
{
    const int i = m_auswahl;
    if (i < 0 || i >= m_tabelle.count())
        return;
    if (!m_services.messages->ask(kFrageLoeschen, kSicherheitsabfrage))
        return;
    m_blnGeaendert = true;
    m_tabelle.remove(i);
    m_lstFragen.entfernen(i);
    auswahlAufheben();
    m_cmdExport = m_lstFragen.count() >= 1;
    m_lblAnzahl = anzahlText(m_lstFragen.count());
    melden();
}

void Editordokument::datensatzSpeichern(const Datensatz &record)
{
    if (m_tabelle.count() >= kMax16Bit)
        return;
    m_tabelle.append(record);
    m_blnGeaendert = true;
    subListeAufbauen();
}

void Editordokument::datensatzAktualisieren(int i, const Datensatz &record)
{
    if (i < 0 || i >= m_tabelle.count())
        return;
    m_tabelle.replace(i, record);
    m_blnGeaendert = true;
    subListeAufbauen();
}

bool Editordokument::neueUebung(const QVector<Datensatz> &records)
{
    if (!aenderungenSichern())
        return false;
    m_strDateiPfad.clear();
    m_strDateiTitel.clear();
    dateiStandMerken();
    setFensterTitel(kTitel + QStringLiteral(" - Datei wurde noch nicht gespeichert"));
    m_tabelle.setRecords(records);
    m_blnGeaendert = true;
    subListeAufbauen();
    return true;
}
