/*
 * Implements the editor's document. It keeps the record table, file name, window title and the
 * file's on-disk time and size in m_inhalt. Edits, New, Import and new exercises go through
 * Dokumentbefehl commands on a QUndoStack, so the changed mark follows undo and redo; Open
 * replaces the table directly and starts a fresh history. File commands ask through the services
 * for dialogs, questions, printers and progress, and a cancel in a progress surfaces as Abbruch,
 * which is caught here. After each change subListeAufbauen refreshes the count and drops the
 * selection, and melden emits zustandGeaendert so the window can redraw.
 */
#include "editordokument.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "austausch.h"
#include "beschaeftigt.h"
#include "dateilog.h"
#include "filewriter.h"
#include "fortschritt.h"
#include "listendruck.h"
#include "printer.h"
#include "uebungsdatei.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <utility>

namespace {

// Progress label for writes whose total is known; for example, erledigt 5 and gesamt 120 give
// "Datensatz 5 von 120".
QString datensatzVon(qsizetype erledigt, qsizetype gesamt)
{
    return QStringLiteral("Datensatz %1 von %2").arg(erledigt).arg(gesamt);
}

// Progress label for reads, whose progress is created with total 0, so the second argument goes
// unused and only the count read so far is shown.
QString datensaetzeGelesen(qsizetype erledigt, qsizetype)
{
    return QStringLiteral("%1 Datensätze gelesen").arg(erledigt);
}

const QString kFehler = QStringLiteral("Fehler");
const QString kSicherheitsabfrage = QStringLiteral("Sicherheitsabfrage");
const QString kFrageSpeichern = QStringLiteral("Sollen die Änderungen gespeichert werden?");
const QString kFrageBeenden = QStringLiteral("Soll das Programm wirklich beendet werden?");
const QString kFrageLoeschen = QStringLiteral("Soll der markierte Datensatz wirklich gelöscht werden?");
const QString kNichtGespeichert = QStringLiteral("Die Datei kann leider nicht gespeichert werden.");
const QString kNichtExportiert = QStringLiteral("Die Datei kann leider nicht exportiert werden.");
const QString kNichtGeoeffnet = QStringLiteral("Diese Datei kann leider nicht geöffnet werden.");
const QString kNichtImportiert = QStringLiteral("Diese Datei kann leider nicht importiert werden.");
const QString kFremdGeaendert = QStringLiteral(
    "Die Datei wurde inzwischen von einem anderen Programm geändert. Trotzdem speichern?");
const QString kFilterWlq = QStringLiteral("*.wlq|*.wlq");
const QString kFilterImport = QStringLiteral("*.vok|*.vok|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml");
// Commands kept for undo; a table of 32767 records is about 10 MB.
constexpr int kVerlaufGrenze = 100;
const QString kFilterExport = QStringLiteral("*.txt|*.txt|*.csv|*.csv|*.tsv|*.tsv|*.kvtml|*.kvtml");

// Only Save dialogs ask before an existing file is replaced; Open dialogs never do.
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

// The services must provide messages, files, writer and progress. The empty table is handed to the
// list at once, so the list and the count label start in step.
Editordokument::Editordokument(const Services &services, QString documentsFolder, QObject *parent)
    : QObject(parent),
      m_services(services.require(Services::Messages | Services::Files | Services::Writer | Services::Progress,
                                  "Editordokument")),
      m_ordner(std::move(documentsFolder)), m_dlgPfad(m_ordner), m_lblAnzahl(anzahlText(0))
{
    m_inhalt.fensterTitel = kTitel;
    m_lstFragen.neuAufbauen(m_inhalt.tabelle.records());
    // Record commands are small; Import and New keep one table each.
    m_verlauf.setUndoLimit(kVerlaufGrenze);
}

// push runs the command's redo at once. The mark is then recomputed from the stack instead of
// simply set, because New and an Import that read nothing keep the previous mark.
void Editordokument::ausfuehren(Dokumentbefehl *befehl)
{
    m_verlauf.push(befehl);
    m_blnGeaendert = verlaufGeaendert(m_verlauf);
}

// Open replaces the document with one that has no history; the changed mark
// stays as it was, as Open leaves it.
void Editordokument::verlaufBeginnen()
{
    m_verlauf.clear();
    // After clear the stack counts as clean. resetClean leaves no index clean, so a document that
    // was marked changed stays changed across the fresh history.
    if (m_blnGeaendert)
        m_verlauf.resetClean();
}

// The shared tail of undo and redo. The mark follows the stack's new index, and the list state is
// rebuilt, which also drops the selection.
void Editordokument::nachVerlauf()
{
    m_blnGeaendert = verlaufGeaendert(m_verlauf);
    subListeAufbauen();
}

void Editordokument::rueckgaengig()
{
    // The guard keeps a disabled shortcut from rebuilding the list and clearing the selection for
    // nothing.
    if (!m_verlauf.canUndo())
        return;
    m_verlauf.undo();
    nachVerlauf();
}

void Editordokument::wiederherstellen()
{
    if (!m_verlauf.canRedo())
        return;
    m_verlauf.redo();
    nachVerlauf();
}

QString Editordokument::rueckgaengigText() const
{
    const QString text = m_verlauf.undoText();
    // For example, an undo text of "Import" gives "Rückgängig: Import". With nothing to undo the
    // stack's text is empty, and only the bare word is shown.
    return text.isEmpty() ? QStringLiteral("Rückgängig") : QStringLiteral("Rückgängig: ") + text;
}

QString Editordokument::wiederherstellenText() const
{
    const QString text = m_verlauf.redoText();
    return text.isEmpty() ? QStringLiteral("Wiederherstellen") : QStringLiteral("Wiederherstellen: ") + text;
}

void Editordokument::melden()
{
    emit zustandGeaendert();
}

void Editordokument::setFensterTitel(const QString &title)
{
    m_inhalt.fensterTitel = title;
}

void Editordokument::auswahlAufheben()
{
    // -1 means no row is selected. The edit and delete commands are switched off together with it.
    m_auswahl = -1;
    m_datensatzBefehle = false;
    emit auswahlAufgehoben();
}

void Editordokument::lstFragen_Click(int row)
{
    // Clicks outside the list's rows are ignored, so m_auswahl stays either a valid row or -1.
    if (row < 0 || row >= m_lstFragen.count())
        return;
    m_auswahl = row;
    m_datensatzBefehle = true;
    melden();
}

// The list follows the table by itself; count, selection and window follow here.
void Editordokument::subListeAufbauen()
{
    // The count is set first, then the selection is cleared, then zustandGeaendert is emitted. In
    // this order the window reads the new count and the disabled record buttons together.
    m_lblAnzahl = anzahlText(m_lstFragen.count());
    auswahlAufheben();
    melden();
}

std::optional<FileChoice> Editordokument::dateiWaehlen(FileDialogOptions options)
{
    // A document without a file has no name of its own; the last file's name
    // would let one Return write this table over that file.
    if (options.mode == FileDialogOptions::Mode::Save && m_inhalt.strDateiPfad.isEmpty())
        options.fileName = QStringLiteral("");
    // The options pass through the dialog memory before the dialog opens. Only an accepted choice
    // is remembered, so a cancelled dialog leaves the memory as it was.
    std::optional<FileChoice> choice = m_services.files->chooseFile(m_fenster, m_dlgPfad.prepare(std::move(options)));
    if (choice)
        m_dlgPfad.remember(*choice);
    return choice;
}

// Asks whether to save unsaved changes; false when the command must stop:
// the teacher asked to keep the records and they did not reach a file.
bool Editordokument::aenderungenSichern()
{
    // An unchanged document has nothing to lose, so the command goes on.
    if (!m_blnGeaendert)
        return true;
    // Answering no discards the changes and lets the command go on.
    if (!m_services.messages->ask(m_fenster, kFrageSpeichern, kSicherheitsabfrage))
        return true;
    // Only a completed write lets the command go on. A cancelled dialog or a failed write stops
    // it, so, for example, Open does not replace unsaved records.
    return subSpeichern() == Speichern::Gespeichert;
}

void Editordokument::cmdNeu_Click()
{
    // The result is not checked. Whether New ran or was stopped, the selection is cleared and the
    // window refreshed.
    subNeu();
    auswahlAufheben();
    melden();
}

bool Editordokument::subNeu()
{
    if (!aenderungenSichern())
        return false;
    // New is an undoable exchange of the whole content. Passing false keeps the previous changed
    // mark, and the export button keeps its state.
    Dokumentinhalt neu;
    neu.fensterTitel = kTitel + QStringLiteral(" - Neue leere Datei - bereit für die Dateneingabe");
    neu.cmdExport = m_inhalt.cmdExport;
    ausfuehren(new DokumentTauschen(m_inhalt, m_lstFragen, QStringLiteral("Neue Datei"), std::move(neu), false));
    subListeAufbauen();
    return true;
}

void Editordokument::subOeffnen()
{
    if (!aenderungenSichern())
        return;
    const std::optional<FileChoice> choice = dateiWaehlen(
        dialog(FileDialogOptions::Mode::Open, kFilterWlq, QStringLiteral("wlq-Datei öffnen")));
    if (!choice)
        return;
    dateiOeffnen(*choice);
}

void Editordokument::dateiOeffnen(const FileChoice &choice)
{
    // The read runs in a lambda that is called at once, so the Beschaeftigt object lives only for
    // the read and is gone before any message box opens.
    Leseergebnis gelesen = [&] {
        const Beschaeftigt beschaeftigt;
        return uebungsdateiLesen(choice.path);
    }();
    // On failure the document becomes an empty one without a file, not the one shown before Open.
    if (!gelesen) {
        qCWarning(lcDatei, "Opening %ls failed: %ls", qUtf16Printable(choice.path),
                  qUtf16Printable(gelesen.result.error));
        // Nothing half-read may later be saved over the real file.
        m_lstFragen.ersetzen([this] { m_inhalt.tabelle.clear(); });
        m_inhalt.strDateiPfad.clear();
        m_inhalt.strDateiTitel.clear();
        setFensterTitel(kTitel);
        dateiStandMerken();
        // The history starts after the content is replaced, so Undo cannot bring back a table from
        // before Open.
        verlaufBeginnen();
        subListeAufbauen();
        m_services.messages->inform(m_fenster, kNichtGeoeffnet, kFehler, gelesen.result.error);
        return;
    }
    m_inhalt.strDateiPfad = choice.path;
    m_inhalt.strDateiTitel = choice.title;
    setFensterTitel(kTitel + QStringLiteral(" - ") + m_inhalt.strDateiTitel);
    // The records are moved into the table inside ersetzen, so the list is rebuilt once around the
    // change.
    m_lstFragen.ersetzen([&] { m_inhalt.tabelle.setRecords(std::move(gelesen.records)); });
    dateiStandMerken();
    // A file that was read enables Export, even when it holds no records.
    m_inhalt.cmdExport = true;
    verlaufBeginnen();
    subListeAufbauen();
}

Result Editordokument::subDateiSchreiben()
{
    // The flag is reset before each write because callers read it after this returns.
    m_schreibenAbgebrochen = false;
    const Result written = [&] {
        const Beschaeftigt beschaeftigt;
        try {
            // The progress has the record count as its total and uses datensatzVon for its label.
            const Stapelfortschritt fortschritt(m_services.progress, m_fenster, QStringLiteral("Speichern"),
                                                m_inhalt.tabelle.count(), datensatzVon);
            return DateiSchreiben(m_inhalt.strDateiPfad, m_inhalt.tabelle.records(), *m_services.writer);
        } catch (const Abbruch &) {
            // Cancelled while writing: the temporary file went, the old file
            // was never touched.
            m_schreibenAbgebrochen = true;
            return Result::failure(QStringLiteral("abgebrochen"));
        }
    }();
    // A cancel returns the failure without a warning and without any state change. Callers check
    // m_schreibenAbgebrochen to skip the error message.
    if (m_schreibenAbgebrochen) {
        qCInfo(lcDatei, "Saving %ls was cancelled", qUtf16Printable(m_inhalt.strDateiPfad));
        return written;
    }
    if (!written) {
        qCWarning(lcDatei, "Saving %ls failed: %ls", qUtf16Printable(m_inhalt.strDateiPfad),
                  qUtf16Printable(written.error));
        return written;
    }
    // These steps run only after a good write. Re-reading the stand keeps the next Save from
    // seeing its own write as an outside change. setClean makes the current index clean, so
    // undoing past it marks the document changed again.
    dateiStandMerken();
    m_verlauf.setClean();
    m_blnGeaendert = false;
    melden();
    return written;
}

// What the open file looked like when it was last read or written here.
void Editordokument::dateiStandMerken()
{
    const QFileInfo info(m_inhalt.strDateiPfad);
    // With no path, or with no regular file at the path, the stand is empty with size -1.
    // fremdGeaendert then ignores it, because its path no longer matches.
    m_inhalt.dateiStand = m_inhalt.strDateiPfad.isEmpty() || !info.isFile()
        ? Dateistand{}
        : Dateistand{m_inhalt.strDateiPfad, info.lastModified(), info.size()};
}

// True when the open file was changed on disk by someone else since.
bool Editordokument::fremdGeaendert() const
{
    // A stand recorded for another path, or no path at all, cannot be compared, so no warning is
    // given.
    if (m_inhalt.dateiStand.pfad != m_inhalt.strDateiPfad || m_inhalt.strDateiPfad.isEmpty())
        return false;
    const QFileInfo info(m_inhalt.strDateiPfad);
    // A file that is gone loses nothing when it is written again; what took
    // its place is no file to be saved over, and the write says so.
    if (!info.isFile())
        return false;
    // Either a different modification time or a different size counts as an outside change. For
    // example, a rewrite of the same size with a later time still counts.
    return info.lastModified() != m_inhalt.dateiStand.geaendert || info.size() != m_inhalt.dateiStand.groesse;
}

Editordokument::Speichern Editordokument::unterNeuemNamenSchreiben(const FileChoice &choice)
{
    // The old names are kept so that a failed or cancelled write can restore them.
    const QString oldPath = m_inhalt.strDateiPfad;
    const QString oldTitle = m_inhalt.strDateiTitel;
    const QString oldWindowTitle = m_inhalt.fensterTitel;
    m_inhalt.strDateiPfad = choice.path;
    m_inhalt.strDateiTitel = choice.title;
    // The new path has to be set first, because subDateiSchreiben writes to m_inhalt.strDateiPfad.
    setFensterTitel(kTitel + QStringLiteral(" - ") + m_inhalt.strDateiTitel);
    const Result written = subDateiSchreiben();
    if (written) {
        melden();
        return Speichern::Gespeichert;
    }
    // The document keeps naming the file it really belongs to.
    m_inhalt.strDateiPfad = oldPath;
    m_inhalt.strDateiTitel = oldTitle;
    setFensterTitel(oldWindowTitle);
    // A cancel restores the names silently; only a real failure is reported.
    if (m_schreibenAbgebrochen)
        return Speichern::Abgebrochen;
    m_services.messages->inform(m_fenster, kNichtGespeichert, kFehler, written.error);
    return Speichern::Fehlgeschlagen;
}

Editordokument::Speichern Editordokument::subSpeichern()
{
    // A document without a file takes the Save As route through a fresh dialog.
    if (m_inhalt.strDateiPfad.isEmpty()) {
        const std::optional<FileChoice> choice = dateiWaehlen(
            dialog(FileDialogOptions::Mode::Save, kFilterWlq, QStringLiteral("wlq-Datei speichern")));
        if (!choice)
            return Speichern::Abgebrochen;
        return unterNeuemNamenSchreiben(*choice);
    }
    // Two editors on one class file, or a colleague's newer copy: never write
    // the older records over the newer without asking.
    if (fremdGeaendert() && !m_services.messages->ask(m_fenster, kFremdGeaendert, kSicherheitsabfrage))
        return Speichern::Abgebrochen;
    const Result written = subDateiSchreiben();
    if (written)
        return Speichern::Gespeichert;
    if (m_schreibenAbgebrochen)
        return Speichern::Abgebrochen;
    m_services.messages->inform(m_fenster, kNichtGespeichert, kFehler, written.error);
    return Speichern::Fehlgeschlagen;
}

Editordokument::Speichern Editordokument::subDateiSpeichernUnter()
{
    FileDialogOptions options = dialog(FileDialogOptions::Mode::Save, kFilterWlq,
                                       QStringLiteral("wbq-Datei speichern"));
    // Save As proposes the current file's path. dateiWaehlen still clears it for a document that
    // has no file.
    options.fileName = m_inhalt.strDateiPfad.isNull() ? QStringLiteral("") : m_inhalt.strDateiPfad;
    const std::optional<FileChoice> choice = dateiWaehlen(options);
    if (!choice)
        return Speichern::Abgebrochen;
    return unterNeuemNamenSchreiben(*choice);
}

bool Editordokument::subBeenden()
{
    // Quitting needs two answers: first the confirmation to quit, then the unsaved-changes
    // question. False from either keeps the program running.
    if (!m_services.messages->ask(m_fenster, kFrageBeenden, kSicherheitsabfrage))
        return false;
    return aenderungenSichern();
}

void Editordokument::dateiUebernehmen(const QString &path)
{
    // Exchange files take the import route, which asks about unsaved changes itself.
    if (istImportdatei(path)) {
        importBefehl(path);
        return;
    }
    if (!aenderungenSichern())
        return;
    // fileChoiceFor builds the choice a dialog would have given, so Open runs without a dialog.
    dateiOeffnen(fileChoiceFor(path));
}

void Editordokument::cmdImport_Click()
{
    // An empty path makes importBefehl show the import dialog.
    importBefehl(QString());
}

// The import command; a path handed in takes the place of the dialog.
void Editordokument::importBefehl(const QString &path)
{
    if (!aenderungenSichern())
        return;
    // What the import dialog's "Abbrechen" and Undo bring back; the table is
    // shared, not copied.
    Dokumentinhalt vorher = m_inhalt;
    // The document is emptied and shown before any dialog, so the import starts on a table that
    // has no file.
    m_inhalt.strDateiPfad.clear();
    m_inhalt.strDateiTitel.clear();
    dateiStandMerken();
    m_lstFragen.ersetzen([this] { m_inhalt.tabelle.clear(); });
    setFensterTitel(kTitel + QStringLiteral(" - Datei wurde noch nicht gespeichert"));
    melden();
    // Both flags are reset here, because importLesen and importSchritte report their outcome only
    // through them.
    m_importAbgebrochen = false;
    m_importGelesen = false;
    if (path.isEmpty())
        subImport();
    else
        importLesen(path);
    // One reset for the read records, the way back and the command.
    m_lstFragen.ersetzen([&] {
        // exchange empties m_importiert, so no records linger for the next import. After a failed
        // or cancelled import an empty vector is moved in. After the swap, m_inhalt again holds
        // the content from before the import and vorher holds the new one. The command's redo, run
        // by push, swaps them back, which makes the import visible; a cancel pushes nothing and
        // leaves the old content in place.
        m_inhalt.tabelle.setRecords(std::exchange(m_importiert, {}));
        std::swap(m_inhalt, vorher);
        // A dialog or a read that failed still leaves the emptied document,
        // which Undo takes back too; only a complete read marks it changed.
        if (!std::exchange(m_importAbgebrochen, false))
            ausfuehren(new DokumentTauschen(m_inhalt, m_lstFragen, QStringLiteral("Import"), std::move(vorher),
                                            std::exchange(m_importGelesen, false)));
    });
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

namespace {

// An import builds and frees many small blocks (a parsed document, the file's
// bytes); glibc keeps the freed pages resident unless asked to give them back.
void speicherZurueckgeben()
{
#ifdef __GLIBC__
    // Asks glibc to return freed heap pages to the system, keeping no extra padding at the top of
    // the heap.
    malloc_trim(0);
#endif
}

} // namespace

// The format is the one the file's extension names.
void Editordokument::importLesen(const QString &path)
{
    // Only Abbruch is caught. It sets the flag, so importBefehl brings back the previous document
    // without pushing a command.
    try {
        importSchritte(path);
    } catch (const Abbruch &) {
        // As the import dialog's "Abbrechen": the document comes back whole.
        qCInfo(lcDatei, "Importing %ls was cancelled", qUtf16Printable(path));
        m_importAbgebrochen = true;
    }
}

void Editordokument::importSchritte(const QString &path)
{
    Importangebot angebot;
    Result gelesen = [&] {
        const Beschaeftigt beschaeftigt;
        // The total is 0 because the number of records is not known while reading, so the label
        // shows only how many were read.
        const Stapelfortschritt fortschritt(m_services.progress, m_fenster, QStringLiteral("Importieren"), 0,
                                            datensaetzeGelesen);
        return importAnbieten(path, angebot);
    }();
    // The offer's suggested choice is used as is for plain text, after a failed read, and when no
    // chooser was set.
    Importwahl wahl = angebot.vorschlag();
    if (gelesen && angebot.format != Austauschformat::Text && m_waehler) {
        const std::optional<Importwahl> gewaehlt = m_waehler->waehlen(angebot, wahl);
        if (!gewaehlt) {
            // Closing the chooser without a choice counts as a cancel, the same as "Abbrechen" in
            // the import dialog.
            m_importAbgebrochen = true;
            return;
        }
        wahl = *gewaehlt;
    }
    Importergebnis ergebnis;
    if (gelesen) {
        const Beschaeftigt beschaeftigt;
        const Stapelfortschritt fortschritt(m_services.progress, m_fenster, QStringLiteral("Importieren"), 0,
                                            datensaetzeGelesen);
        // The second pass shows the same kind of progress and applies the choice to build the
        // records.
        gelesen = importUebernehmen(angebot, wahl, ergebnis);
    }
    // A failure is reported but not marked as a cancel. importBefehl therefore still pushes a
    // command holding the emptied document, with the changed mark left as it was.
    if (!gelesen) {
        qCWarning(lcDatei, "Importing %ls failed: %ls", qUtf16Printable(path), qUtf16Printable(gelesen.error));
        m_services.messages->inform(m_fenster, kNichtImportiert, kFehler, gelesen.error);
        return;
    }
    m_importiert = std::move(ergebnis.records);
    // Only a complete read sets this, and with it the changed mark of the Import command.
    m_importGelesen = true;
    speicherZurueckgeben();
}

void Editordokument::subExport()
{
    const std::optional<FileChoice> choice = dateiWaehlen(
        dialog(FileDialogOptions::Mode::Save, kFilterExport, QStringLiteral("txt-Datei exportieren")));
    if (!choice)
        return;
    // exportSchreiben fills this with the number of fields whose line breaks were written as
    // spaces.
    int umbrochen = 0;
    bool abgebrochen = false;
    const Result written = [&] {
        const Beschaeftigt beschaeftigt;
        try {
            const Stapelfortschritt fortschritt(m_services.progress, m_fenster, QStringLiteral("Exportieren"),
                                                m_inhalt.tabelle.count(), datensatzVon);
            return exportSchreiben(choice->path, m_inhalt.tabelle.records(), *m_services.writer, umbrochen);
        } catch (const Abbruch &) {
            // Cancelled while writing: the temporary file went, the old file
            // was never touched.
            abgebrochen = true;
            return Result::cancelled();
        }
    }();
    if (abgebrochen) {
        qCInfo(lcDatei, "Exporting to %ls was cancelled", qUtf16Printable(choice->path));
        return;
    }
    if (!written) {
        qCWarning(lcDatei, "Exporting to %ls failed: %ls", qUtf16Printable(choice->path),
                  qUtf16Printable(written.error));
        m_services.messages->inform(m_fenster, kNichtExportiert, kFehler, written.error);
        return;
    }
    // For example, a count of 1 uses the singular text, and 3 gives "In 3 Feldern …".
    if (umbrochen > 0) {
        const QString text = umbrochen == 1
            ? QStringLiteral("In 1 Feld wurde jeder Zeilenumbruch als Leerzeichen exportiert.")
            : QStringLiteral("In %1 Feldern wurde jeder Zeilenumbruch als Leerzeichen exportiert.").arg(umbrochen);
        m_services.messages->inform(m_fenster, text, QStringLiteral("Hinweis"));
    }
}

void Editordokument::cmdDrucken_Click()
{
    // While a print runs, m_laeuft keeps a second print from starting.
    if (m_laeuft)
        return;
    // An empty list prints nothing, but the selection is cleared either way.
    if (m_lstFragen.count() >= 1)
        subDrucken(Druckart::Liste, m_fenster);
    auswahlAufheben();
    melden();
}

void Editordokument::druckenAls(Druckart art, QWidget *fenster)
{
    if (m_laeuft || m_lstFragen.count() < 1)
        return;
    subDrucken(art, fenster);
}

void Editordokument::subDrucken(Druckart art, QWidget *fenster)
{
    // A cancelled printer dialog returns null and ends the command.
    std::unique_ptr<PageSurface> surface = m_services.files->choosePrinter(fenster);
    if (!surface)
        return;
    // The rollback sets m_laeuft for the length of the job and restores its old value on every way
    // out, including exceptions.
    const QScopedValueRollback<bool> laeuft(m_laeuft, true);
    // A failing printer ends the job without a message; the log says so.
    const Result gedruckt = druckenAuf(*surface, art, m_services.progress, fenster);
    // A cancel is logged only at info level; a failure is logged as a warning.
    if (gedruckt.wasCancelled())
        qCInfo(lcDruck, "Printing the list was cancelled");
    else if (!gedruckt)
        qCWarning(lcDruck, "Printing the list failed: %ls", qUtf16Printable(gedruckt.error));
}

Result Editordokument::druckenAuf(PageSurface &surface, Druckart art, ProgressService *progress, QWidget *fenster) const
{
    if (art == Druckart::Liste) {
        // The list layout prints the rows the list shows. The test sheet instead takes one display
        // term for each record of the table.
        const QStringList zeilen = m_lstFragen.zeilen();
        return drucken(
            surface, [&](Drucker &drucker) { listeDrucken(drucker, m_inhalt.strDateiTitel, zeilen); }, progress,
            fenster);
    }
    QStringList begriffe;
    begriffe.reserve(m_inhalt.tabelle.count());
    for (const Datensatz &record : m_inhalt.tabelle.records())
        begriffe.append(anzeigeBegriff(record));
    return drucken(
        surface, [&](Drucker &drucker) { testblattDrucken(drucker, m_inhalt.strDateiTitel, begriffe); }, progress,
        fenster);
}

void Editordokument::cmdDatensatzLoeschen_Click()
{
    // Deletion acts on the selection. A value of -1, or a row past the table's end, ends it
    // quietly.
    const int i = m_auswahl;
    if (i < 0 || i >= m_inhalt.tabelle.count())
        return;
    if (!m_services.messages->ask(m_fenster, kFrageLoeschen, kSicherheitsabfrage))
        return;
    ausfuehren(new DatensatzLoeschen(m_inhalt, m_lstFragen, i));
    auswahlAufheben();
    // Export stays enabled only while records remain. The list is not rebuilt here; only the count
    // label is updated.
    m_inhalt.cmdExport = m_lstFragen.count() >= 1;
    m_lblAnzahl = anzahlText(m_lstFragen.count());
    melden();
}

void Editordokument::datensatzSpeichern(const Datensatz &record)
{
    // A new record is silently dropped once the table holds kMax16Bit records.
    if (m_inhalt.tabelle.count() >= kMax16Bit)
        return;
    ausfuehren(new DatensatzAnhaengen(m_inhalt, m_lstFragen, record));
    subListeAufbauen();
}

void Editordokument::datensatzAktualisieren(int i, const Datensatz &record)
{
    // An index outside the table is ignored, so no command is pushed.
    if (i < 0 || i >= m_inhalt.tabelle.count())
        return;
    ausfuehren(new DatensatzErsetzen(m_inhalt, m_lstFragen, i, record));
    subListeAufbauen();
}

bool Editordokument::neueUebung(const QVector<Datensatz> &records)
{
    if (!aenderungenSichern())
        return false;
    // As an Import: a document without a file, changed, and undoable.
    Dokumentinhalt neu = m_inhalt;
    neu.strDateiPfad.clear();
    neu.strDateiTitel.clear();
    neu.dateiStand = Dateistand{};
    neu.tabelle.setRecords(records);
    neu.fensterTitel = kTitel + QStringLiteral(" - Datei wurde noch nicht gespeichert");
    // Passing true means that, unlike New, this exchange always marks the document changed.
    ausfuehren(
        new DokumentTauschen(m_inhalt, m_lstFragen, QStringLiteral("Als neue Übung übernehmen"), std::move(neu), true));
    subListeAufbauen();
    return true;
}
