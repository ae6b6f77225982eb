/*
 * Builds the editor's main window around an Editordokument it owns as a Qt child. Buttons and the
 * record list sit on a Hintergrund client at positions given in twips, and nearly every button and
 * menu item is connected directly to a document slot. The document reports back through
 * zustandGeaendert, which refreshes the title, count and enabled states in anzeigen, and through
 * auswahlAufgehoben, which clears the list selection without passing that change back to the
 * document. The input form and the print preview are created on demand and tracked through
 * QPointer members, which become null when those windows are destroyed. Exiting by button, menu or
 * window system goes through the document's cmdBeenden_Click, and programmBeendet is emitted only
 * when that call allows it.
 */
#include "frmstart.h"

#include "appsetup.h"
#include "druckvorschau.h"
#include "editordokument.h"
#include "frmeingabe.h"
#include "hilfe.h"
#include "hintergrund.h"
#include "programmtasten.h"
#include "protokollbefehl.h"
#include "suchleiste.h"
#include "umbruchknopf.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

frmStart::frmStart(const Services &services, const QString &documentsFolder, QWidget *parent)
    : QMainWindow(parent), m_hilfe(*services.require(Services::Help, "frmStart").help),
      m_dokument(new Editordokument(services, documentsFolder, this))
{
    setObjectName(QStringLiteral("frmStart"));
    m_dokument->setFenster(this);
    // The editor's one application filter, for the keys of all its windows.
    new Programmtasten(m_hilfe, this);
    Programmtasten::setHilfeThema(this, kHilfeWillkommen);
    // Must be the central widget before knopf is used, because knopf places each button on
    // centralWidget().
    auto *client = new Hintergrund(this);
    setCentralWidget(client);

    cmdNeu = knopf(QStringLiteral("cmdNeu"), QStringLiteral("neue Datei"), twips(360, 1800, 1575, 495));
    cmdOeffnen = knopf(QStringLiteral("cmdOeffnen"), QStringLiteral("Datei öffnen..."), twips(360, 2400, 1575, 495));
    cmdSpeichern = knopf(QStringLiteral("cmdSpeichern"), QStringLiteral("Datei speichern"),
                         twips(360, 3360, 1575, 495));
    cmdSpUnter = knopf(QStringLiteral("cmdSpUnter"), QStringLiteral("Date speichern unter..."),
                       twips(360, 3960, 1575, 495));
    cmdImport = knopf(QStringLiteral("cmdImport"), QStringLiteral("Import aus txt-Datei"), twips(360, 4920, 1575, 495));
    cmdExport = knopf(QStringLiteral("cmdExport"), QStringLiteral("Export als txt-Datei"), twips(360, 5520, 1575, 495));
    cmdDrucken = knopf(QStringLiteral("cmdDrucken"), QStringLiteral("Datei drucken"), twips(360, 6360, 1575, 495));
    cmdBeenden = knopf(QStringLiteral("cmdBeenden"), QStringLiteral("Programm beenden"), twips(360, 7440, 1575, 495));

    lstFragen = new Datensatzliste(client);
    lstFragen->setObjectName(QStringLiteral("lstFragen"));
    lstFragen->setGeometry(twips(2160, 1680, 7575, 6300));
    // The list shows the document's own model, so record changes made by the document appear
    // without further calls here.
    lstFragen->setModel(m_dokument->lstFragen());
    lstFragen->setAccessibleName(QStringLiteral("Datensätze"));

    lblAnzahl = new QLabel(client);
    lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    lblAnzahl->setGeometry(twips(9960, 1800, 1815, 375));
    QFont anzahlFont(QStringLiteral("MS Sans Serif"));
    anzahlFont.setPointSizeF(9.75);
    lblAnzahl->setFont(anzahlFont);

    cmdDatensatzNeu = knopf(QStringLiteral("cmdDatensatzNeu"), QStringLiteral("Neuer Datensatz"),
                            twips(9960, 2760, 1575, 495));
    cmdDatensatzBearbeiten = knopf(QStringLiteral("cmdDatensatzBearbeiten"), QStringLiteral("Datensatz bearbeiten"),
                                   twips(9960, 3360, 1575, 495));
    cmdDatensatzLoeschen = knopf(QStringLiteral("cmdDatensatzLoeschen"), QStringLiteral("Datensatz löschen"),
                                 twips(9960, 3960, 1575, 495));

    // The find bar and the protocol command are created before menueAufbauen, which connects
    // shortcuts and a menu item to them; cmdNeu must also exist by then.
    suchleiste = new Suchleiste(*m_dokument, lstFragen, client);
    protokolle = new Protokollbefehl(*m_dokument, this);
    menueAufbauen();

    // Captions that do not say what the command does.
    cmdNeu->setAccessibleDescription(QStringLiteral("Beginnt eine neue, leere Übungsdatei"));
    cmdSpUnter->setAccessibleDescription(QStringLiteral("Speichert die Übungsdatei unter einem neuen Namen"));
    cmdImport->setAccessibleDescription(QStringLiteral("Liest Datensätze aus einer Textdatei ein"));
    cmdExport->setAccessibleDescription(QStringLiteral("Schreibt die Datensätze in eine Textdatei"));

    const QList<QWidget *> tabOrder{cmdDatensatzLoeschen,
                                    cmdDatensatzBearbeiten,
                                    cmdDatensatzNeu,
                                    lstFragen,
                                    cmdExport,
                                    cmdImport,
                                    cmdBeenden,
                                    cmdDrucken,
                                    cmdOeffnen,
                                    cmdSpUnter,
                                    cmdSpeichern,
                                    cmdNeu};
    // Each widget is chained to the next, so twelve widgets give eleven calls.
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));

    auto *doc = m_dokument;
    connect(cmdNeu, &QPushButton::clicked, doc, &Editordokument::cmdNeu_Click);
    connect(cmdOeffnen, &QPushButton::clicked, doc, &Editordokument::cmdOeffnen_Click);
    connect(cmdSpeichern, &QPushButton::clicked, doc, &Editordokument::cmdSpeichern_Click);
    connect(cmdSpUnter, &QPushButton::clicked, doc, &Editordokument::cmdSpUnter_Click);
    connect(cmdImport, &QPushButton::clicked, doc, &Editordokument::cmdImport_Click);
    connect(cmdExport, &QPushButton::clicked, doc, &Editordokument::cmdExport_Click);
    connect(cmdDrucken, &QPushButton::clicked, doc, &Editordokument::cmdDrucken_Click);
    connect(cmdBeenden, &QPushButton::clicked, this, &frmStart::cmdBeenden_Click);
    connect(cmdDatensatzLoeschen, &QPushButton::clicked, doc, &Editordokument::cmdDatensatzLoeschen_Click);
    // false means a new record: eingabeOeffnen passes row -1 to the form.
    connect(cmdDatensatzNeu, &QPushButton::clicked, this, [this] { eingabeOeffnen(false); });
    connect(cmdDatensatzBearbeiten, &QPushButton::clicked, this, [this] { eingabeOeffnen(true); });
    connect(lstFragen, &QListView::doubleClicked, this, [this] {
        // A double click on empty space with no selected record opens nothing.
        if (m_dokument->auswahl() >= 0)
            eingabeOeffnen(true);
    });
    connect(lstFragen->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Set only while auswahlLeeren clears the list, so a clear requested by the document is
        // not reported back to it as a click.
        if (m_leere)
            return;
        const QModelIndexList rows = lstFragen->selectionModel()->selectedRows();
        // With more than one selected row, only the first is reported.
        if (!rows.isEmpty())
            m_dokument->lstFragen_Click(rows.constFirst().row());
    });
    connect(doc, &Editordokument::zustandGeaendert, this, &frmStart::anzeigen);
    connect(doc, &Editordokument::auswahlAufgehoben, this, &frmStart::auswahlLeeren);

    // Each path handed over is passed to the document's dateiUebernehmen; the lambda captures the
    // document, not the window.
    dateiAblageAnnehmen(this, [doc = m_dokument](const QString &path) { doc->dateiUebernehmen(path); });
    // Taken after all children are placed, so the size hint covers the whole client area.
    setFixedSize(sizeHint());
    // Sets the title, count and enabled states once before the document first signals a change.
    anzeigen();
    cmdDatensatzNeu->setFocus();
}

frmStart::~frmStart()
{
    // The QPointer is null once the form has been destroyed, so only a form that still exists is
    // deleted here.
    if (m_eingabe)
        delete m_eingabe;
}

QPushButton *frmStart::knopf(const QString &name, const QString &text, const QRect &where)
{
    // Buttons are created through UmbruchKnopf::erzeugen on the central widget at the given place.
    return UmbruchKnopf::erzeugen(centralWidget(), name, text, where);
}

void frmStart::menueAufbauen()
{
    QMenu *mnuDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    auto eintrag = [this](QMenu *menu, const QString &name, const QString &text) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name);
        return action;
    };
    auto trenner = [](QMenu *menu, const QString &name) { menu->addSeparator()->setObjectName(name); };
    mnuNeu = eintrag(mnuDatei, QStringLiteral("mnuNeu"), QStringLiteral("&Neu"));
    mnuOeffnen = eintrag(mnuDatei, QStringLiteral("mnuOeffnen"), QStringLiteral("Ö&ffnen"));
    trenner(mnuDatei, QStringLiteral("mnuL1"));
    mnuSpeichern = eintrag(mnuDatei, QStringLiteral("mnuSpeichern"), QStringLiteral("&Speichern"));
    mnuSpeichernUnter = eintrag(mnuDatei, QStringLiteral("mnuSpeichernUnter"), QStringLiteral("Speichern &unter ..."));
    trenner(mnuDatei, QStringLiteral("mnuL2"));
    mnuImport = eintrag(mnuDatei, QStringLiteral("mnuImport"), QStringLiteral("txt&Import"));
    mnuExport = eintrag(mnuDatei, QStringLiteral("mnuExport"), QStringLiteral("txt&Export"));
    mnuProtokolle = eintrag(mnuDatei, QStringLiteral("mnuProtokolle"), QStringLiteral("&Protokolle auswerten …"));
    trenner(mnuDatei, QStringLiteral("mnuL3"));
    mnuDrucken = eintrag(mnuDatei, QStringLiteral("mnuDrucken"), QStringLiteral("&Drucken ..."));
    mnuDruckvorschau = eintrag(mnuDatei, QStringLiteral("mnuDruckvorschau"), QStringLiteral("Druck&vorschau …"));
    mnuDruckvorschau->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    trenner(mnuDatei, QStringLiteral("mnuL4"));
    mnuBeenden = eintrag(mnuDatei, QStringLiteral("mnuBeenden"), QStringLiteral("&Beenden"));

    QMenu *mnuBearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    mnuBearbeiten->setObjectName(QStringLiteral("mnuBearbeiten"));
    // Created without text; anzeigen sets it on every change of state.
    mnuRueckgaengig = eintrag(mnuBearbeiten, QStringLiteral("mnuRueckgaengig"), QString());
    mnuRueckgaengig->setShortcut(QKeySequence::Undo);
    mnuWiederherstellen = eintrag(mnuBearbeiten, QStringLiteral("mnuWiederherstellen"), QString());
    // Both keys that desktops use for redo.
    mnuWiederherstellen->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    QMenu *mnuHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));
    // F1 itself belongs to the program's key filter; the menu only names it.
    mnuHilfethemen = eintrag(mnuHilfe, QStringLiteral("mnuHilfethemen"), QStringLiteral("Hilfethemen\tF1"));
    mnuProgInfos = eintrag(mnuHilfe, QStringLiteral("mnuProgInfos"), QStringLiteral("Programminformationen"));

    // Each item runs exactly what its button runs.
    connect(mnuNeu, &QAction::triggered, cmdNeu, &QPushButton::click);
    connect(mnuOeffnen, &QAction::triggered, m_dokument, &Editordokument::cmdOeffnen_Click);
    connect(mnuSpeichern, &QAction::triggered, m_dokument, &Editordokument::cmdSpeichern_Click);
    connect(mnuSpeichernUnter, &QAction::triggered, m_dokument, &Editordokument::cmdSpUnter_Click);
    connect(mnuImport, &QAction::triggered, m_dokument, &Editordokument::cmdImport_Click);
    connect(mnuExport, &QAction::triggered, m_dokument, &Editordokument::cmdExport_Click);
    connect(mnuDrucken, &QAction::triggered, m_dokument, &Editordokument::cmdDrucken_Click);
    // The preview and the protocol evaluation have no button; they are reached only through the
    // menu.
    connect(mnuDruckvorschau, &QAction::triggered, this, &frmStart::druckvorschauZeigen);
    connect(mnuBeenden, &QAction::triggered, this, &frmStart::cmdBeenden_Click);
    connect(mnuRueckgaengig, &QAction::triggered, m_dokument, &Editordokument::rueckgaengig);
    connect(mnuWiederherstellen, &QAction::triggered, m_dokument, &Editordokument::wiederherstellen);
    connect(mnuProtokolle, &QAction::triggered, protokolle, &Protokollbefehl::ausfuehren);

    // The find bar has no menu item: its keys are the usual ones.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, suchleiste, &Suchleiste::oeffnen);
    // FindNext searches forward, FindPrevious backward; both act on the find bar's current text.
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, suchleiste,
            [this] { suchleiste->weiter(true); });
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, suchleiste,
            [this] { suchleiste->weiter(false); });
    connect(mnuHilfethemen, &QAction::triggered, this, [this] { subHilfeAnzeigen(m_hilfe, kHilfeWillkommen); });
    connect(mnuProgInfos, &QAction::triggered, this, [this] { subHilfeAnzeigen(m_hilfe, kHilfeProgrammablauf); });
}

// Runs on every zustandGeaendert and brings every state-dependent part of the window in line with
// the document.
void frmStart::anzeigen()
{
    setWindowTitle(m_dokument->fensterTitel());
    lblAnzahl->setText(m_dokument->lblAnzahl());
    // The accessible description repeats the count label, so a screen reader announces it on
    // reaching the list.
    lstFragen->setAccessibleDescription(m_dokument->lblAnzahl());
    cmdDatensatzBearbeiten->setEnabled(m_dokument->datensatzBefehleAktiv());
    cmdDatensatzLoeschen->setEnabled(m_dokument->datensatzBefehleAktiv());
    cmdExport->setEnabled(m_dokument->cmdExportAktiv());
    // Like Print, the preview needs a record to show.
    mnuDruckvorschau->setEnabled(m_dokument->lstFragen()->count() >= 1);
    // The ampersand makes the first character of the document's text the item's mnemonic.
    mnuRueckgaengig->setText(QLatin1Char('&') + m_dokument->rueckgaengigText());
    mnuRueckgaengig->setEnabled(m_dokument->kannRueckgaengig());
    mnuWiederherstellen->setText(QLatin1Char('&') + m_dokument->wiederherstellenText());
    mnuWiederherstellen->setEnabled(m_dokument->kannWiederherstellen());
    // Evaluating protocols needs at least one record in the document's table.
    mnuProtokolle->setEnabled(m_dokument->tabelle().count() > 0);
}

void frmStart::auswahlLeeren()
{
    // The flag makes the selection handler ignore the selectionChanged that clear() emits.
    m_leere = true;
    lstFragen->selectionModel()->clear();
    m_leere = false;
}

void frmStart::cmdBeenden_Click()
{
    // The document may refuse, for example after a question the user cancels; then the window
    // stays open as it is.
    if (!m_dokument->cmdBeenden_Click())
        return;
    // Set before close() so that closeEvent accepts at once instead of asking the document a
    // second time.
    m_beendet = true;
    if (m_eingabe)
        m_eingabe->close();
    close();
    emit programmBeendet();
}

void frmStart::closeEvent(QCloseEvent *event)
{
    // Already confirmed by cmdBeenden_Click, which has also emitted programmBeendet.
    if (m_beendet) {
        event->accept();
        return;
    }
    // A close by the window system runs the exit command.
    if (m_dokument->cmdBeenden_Click()) {
        m_beendet = true;
        event->accept();
        emit programmBeendet();
    } else {
        event->ignore();
    }
}

// Opens a new input form: for a new record with row -1, or for the document's selected row when
// editing.
void frmStart::eingabeOeffnen(bool bearbeiten)
{
    const int row = bearbeiten ? m_dokument->auswahl() : -1;
    // Editing without a selected record does nothing.
    if (bearbeiten && row < 0)
        return;
    // The form receives this window as its main window, which it hides while it is open.
    m_eingabe = new frmEingabe(*m_dokument, row, this);
    m_eingabe->show();
    // On the screen's centre like the main window, not over it.
    zentrieren(*m_eingabe);
}

Druckvorschau *frmStart::vorschau() const
{
    return m_vorschau;
}

void frmStart::druckvorschauZeigen()
{
    // Only one preview at a time, and none without a record to show.
    if (m_vorschau || m_dokument->lstFragen()->count() < 1)
        return;
    auto maler = [doc = m_dokument](PageSurface &surface, int variante) {
        // Variant 1 is the test sheet and any other is the list, matching the order of the two
        // names passed below: index 0 is Liste and index 1 is Testblatt.
        return bool(doc->druckenAuf(surface, variante == 1 ? Druckart::Testblatt : Druckart::Liste));
    };
    auto drucken = [doc = m_dokument](int variante, QWidget *fenster) {
        doc->druckenAls(variante == 1 ? Druckart::Testblatt : Druckart::Liste, fenster);
    };
    m_vorschau = new Druckvorschau(maler, {QStringLiteral("Liste"), QStringLiteral("Testblatt")}, drucken, this);
    // Deleted on close, and the QPointer then becomes null, so a later call can open a fresh
    // preview.
    m_vorschau->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal: the list cannot change under the preview.
    m_vorschau->open();
}
