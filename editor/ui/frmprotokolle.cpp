/*
 * Builds a modal dialog from a Protokollauswertung: a count of protocols read, two hint lists for
 * skipped files and unmatched lines, and a sortable table fed by an Auswertungsmodell through a
 * QSortFilterProxyModel. The table can be sorted by its column heads or by a combo box whose
 * entries carry a column number as data. The rows named by nichtUebersetzt start out selected, and
 * the take-over button is enabled only while at least one row is selected. On that button the
 * selected proxy rows are mapped back to source rows, the matching records go to the document's
 * neueUebung, and the dialog closes only when that call returns true.
 */
#include "frmprotokolle.h"

#include "auswertungsmodell.h"
#include "editordokument.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// Members are initialised in their declared order, and m_auswertung comes before m_modell, so the
// model is handed the evaluation after it has been moved in, not the moved-from parameter.
frmProtokolle::frmProtokolle(Protokollauswertung auswertung, Editordokument &dokument, QWidget *parent)
    : QDialog(parent), m_auswertung(std::move(auswertung)), m_dokument(dokument),
      m_modell(new Auswertungsmodell(m_auswertung, this)), m_sortiert(new QSortFilterProxyModel(this))
{
    setObjectName(QStringLiteral("frmProtokolle"));
    setWindowTitle(QStringLiteral("Protokolle auswerten"));
    // The rows name the document's records: nothing may change them meanwhile.
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);

    // Singular only for exactly one; 0 gives "0 Protokolle gelesen".
    const int n = m_auswertung.gelesen();
    lblGelesen = new QLabel(
        n == 1 ? QStringLiteral("1 Protokoll gelesen") : QStringLiteral("%1 Protokolle gelesen").arg(n), this);
    lblGelesen->setObjectName(QStringLiteral("lblGelesen"));
    layout->addWidget(lblGelesen);

    QStringList uebersprungen;
    for (const auto &u : m_auswertung.uebersprungen())
        uebersprungen.append(u.datei + QStringLiteral(": ") + u.grund);
    // hinweisListe adds its label and list to this dialog's layout itself, so it must run after
    // the layout is set, and the order of these calls is their order on screen.
    lstUebersprungen = hinweisListe(QStringLiteral("lstUebersprungen"), QStringLiteral("Übersprungene Dateien:"),
                                    uebersprungen);
    QStringList fremd;
    for (const auto &f : m_auswertung.fremdzeilen())
        fremd.append(QStringLiteral("%1, Zeile %2: %3").arg(f.datei).arg(f.nummer).arg(f.text));
    lstFremd = hinweisListe(QStringLiteral("lstFremd"), QStringLiteral("Zeilen ohne passenden Datensatz:"), fremd);

    m_sortiert->setSourceModel(m_modell);
    // Text columns compare by the user's locale rather than by code point.
    m_sortiert->setSortLocaleAware(true);
    tblAuswertung = new QTableView(this);
    tblAuswertung->setObjectName(QStringLiteral("tblAuswertung"));
    tblAuswertung->setAccessibleName(QStringLiteral("Auswertung je Datensatz"));
    tblAuswertung->setModel(m_sortiert);
    tblAuswertung->setSortingEnabled(true);
    // Matches the combo box's first entry, so the box and the table agree without the box emitting
    // a change at start.
    tblAuswertung->sortByColumn(Auswertungsmodell::Nr, Qt::AscendingOrder);
    tblAuswertung->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblAuswertung->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblAuswertung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblAuswertung->setTabKeyNavigation(false);
    tblAuswertung->verticalHeader()->hide();
    // One line per record, as in the list; the numbers as wide as their heads.
    tblAuswertung->setWordWrap(false);
    // Row height is one text line plus 6 pixels.
    tblAuswertung->verticalHeader()->setDefaultSectionSize(tblAuswertung->fontMetrics().height() + 6);
    QHeaderView *koepfe = tblAuswertung->horizontalHeader();
    koepfe->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except the record text, which takes the width left over.
    koepfe->setSectionResizeMode(Auswertungsmodell::Zeile, QHeaderView::Stretch);
    // Thirty names would push the records out of sight: the names get a
    // width of their own, the tooltip holds them all.
    koepfe->setSectionResizeMode(Auswertungsmodell::Schueler, QHeaderView::Interactive);
    // Otherwise the last column would take the spare width that the record column is meant to get.
    koepfe->setStretchLastSection(false);
    koepfe->resizeSection(Auswertungsmodell::Schueler, 200);
    // Qt's own parts of the table; the heads' sort is also the box's.
    tblAuswertung->horizontalHeader()->setObjectName(QStringLiteral("qt_spaltenkoepfe"));
    tblAuswertung->verticalHeader()->setObjectName(QStringLiteral("qt_zeilenkoepfe"));
    tblAuswertung->setCornerButtonEnabled(false);
    // The first QAbstractButton found among the table's children is taken as its corner button.
    if (auto *ecke = tblAuswertung->findChild<QAbstractButton *>())
        ecke->setObjectName(QStringLiteral("qt_ecke"));

    auto *sortierZeile = new QHBoxLayout;
    auto *lblSortierung = new QLabel(QStringLiteral("S&ortieren nach:"), this);
    cmbSortierung = new QComboBox(this);
    cmbSortierung->setObjectName(QStringLiteral("cmbSortierung"));
    cmbSortierung->setAccessibleName(QStringLiteral("Sortieren nach"));
    lblSortierung->setBuddy(cmbSortierung);
    const QList<QPair<QString, int>> sortierungen{
        {QStringLiteral("Reihenfolge der Übung"), Auswertungsmodell::Nr},
        {QStringLiteral("Nicht übersetzt, häufigste zuerst"), Auswertungsmodell::Loesungsprotokolle},
        {QStringLiteral("Mit Tippfehlern, häufigste zuerst"), Auswertungsmodell::Tippfehlerprotokolle},
        {QStringLiteral("Lösungen gezeigt, meiste zuerst"), Auswertungsmodell::Loesungen},
        {QStringLiteral("Tippfehler, meiste zuerst"), Auswertungsmodell::Tippfehler},
        {QStringLiteral("Datensatz, A bis Z"), Auswertungsmodell::Zeile}};
    for (const auto &[text, spalte] : sortierungen)
        cmbSortierung->addItem(text, spalte);
    connect(cmbSortierung, &QComboBox::currentIndexChanged, this, [this](int i) {
        const int spalte = cmbSortierung->itemData(i).toInt();
        // Number and record text sort ascending; the counts sort descending so the largest come
        // first. Picking "Tippfehler, meiste zuerst", for example, sorts the Tippfehler column
        // from high to low.
        const bool aufsteigend = spalte == Auswertungsmodell::Nr || spalte == Auswertungsmodell::Zeile;
        tblAuswertung->sortByColumn(spalte, aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    sortierZeile->addWidget(lblSortierung);
    sortierZeile->addWidget(cmbSortierung);
    sortierZeile->addStretch(1);
    layout->addLayout(sortierZeile);
    layout->addWidget(tblAuswertung, 1);
    // With a screen reader's bridge Qt drops the table's cells after a sort.
    // Without one (the interfaces asked in the process, as a test or an
    // assistant tool does) Qt 6.4 keeps them, each following its old record
    // to a new row, so a cell reads one row's number under another's name.
    connect(m_sortiert, &QAbstractItemModel::layoutChanged, this, [this] {
        // With a bridge active, Qt already drops the cells itself, so nothing needs to be done
        // here.
        if (QAccessible::isActive())
            return;
        // Reporting a model reset to the table's accessible interface makes it discard the cells
        // it holds; tables without a table interface are left alone.
        QAccessibleTableModelChangeEvent neu(tblAuswertung, QAccessibleTableModelChangeEvent::ModelReset);
        if (QAccessibleInterface *tabelle = QAccessible::queryAccessibleInterface(tblAuswertung);
            tabelle && tabelle->tableInterface())
            tabelle->tableInterface()->modelChange(&neu);
    });

    auto *knoepfe = new QDialogButtonBox(this);
    cmdUebernehmen = knoepfe->addButton(QStringLiteral("Als neue Übung übernehmen"), QDialogButtonBox::AcceptRole);
    cmdUebernehmen->setObjectName(QStringLiteral("cmdUebernehmen"));
    cmdUebernehmen->setAccessibleDescription(
        QStringLiteral("Die ausgewählten Datensätze werden eine neue Übung ohne Datei"));
    cmdSchliessen = knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    layout->addWidget(knoepfe);
    connect(cmdUebernehmen, &QPushButton::clicked, this, &frmProtokolle::uebernehmen);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);

    // What the class still cannot, selected from the start.
    QItemSelection auswahl;
    for (const int row : m_auswertung.nichtUebersetzt()) {
        // Source rows are mapped to where the current sort shows them.
        const QModelIndex index = m_sortiert->mapFromSource(m_modell->index(row, 0));
        // The range spans the first to the last column, because selectedRows in ausgewaehlt counts
        // only rows whose every column is selected.
        auswahl.select(index, index.siblingAtColumn(Auswertungsmodell::Spalten - 1));
    }
    // All preselected rows are added in one call.
    tblAuswertung->selectionModel()->select(auswahl, QItemSelectionModel::Select);
    const auto knopfStand = [this] { cmdUebernehmen->setEnabled(!ausgewaehlt().isEmpty()); };
    connect(tblAuswertung->selectionModel(), &QItemSelectionModel::selectionChanged, this, knopfStand);
    // The selection signal is connected only after the preselection, so the button's first state
    // is set here by hand.
    knopfStand();
    // Top to bottom, as the window reads.
    setTabOrder(lstUebersprungen, lstFremd);
    setTabOrder(lstFremd, cmbSortierung);
    setTabOrder(cmbSortierung, tblAuswertung);
    setTabOrder(tblAuswertung, cmdUebernehmen);
    setTabOrder(cmdUebernehmen, cmdSchliessen);
    tblAuswertung->setFocus();
    resize(960, 560);
}

// Adds a titled list of hints to the dialog's layout and returns the list, hidden together with
// its title when there are no lines.
QListWidget *frmProtokolle::hinweisListe(const QString &name, const QString &titel, const QStringList &zeilen)
{
    auto *label = new QLabel(titel, this);
    auto *liste = new QListWidget(this);
    liste->setObjectName(name);
    liste->addItems(zeilen);
    // The title minus its final character, the colon: "Übersprungene Dateien:" becomes
    // "Übersprungene Dateien".
    liste->setAccessibleName(titel.chopped(1));
    label->setBuddy(liste);
    // As high as its lines, up to five; more scroll.
    const int sichtbar = int(qBound(qsizetype(1), zeilen.size(), qsizetype(5)));
    // For three lines: three text lines, twice the frame width, and 6 pixels. An empty list is
    // still sized for one line, but it is hidden below.
    liste->setFixedHeight(sichtbar * liste->fontMetrics().height() + 2 * liste->frameWidth() + 6);
    layout()->addWidget(label);
    layout()->addWidget(liste);
    // Nothing to say: no list to tab through.
    label->setVisible(!zeilen.isEmpty());
    liste->setVisible(!zeilen.isEmpty());
    return liste;
}

QVector<int> frmProtokolle::ausgewaehlt() const
{
    QVector<int> rows;
    for (const QModelIndex &index : tblAuswertung->selectionModel()->selectedRows())
        rows.append(m_sortiert->mapToSource(index).row());
    // Sorting gives document order whatever the table's sort; selected rows shown as 7 above 2
    // come back as 2, 7.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void frmProtokolle::uebernehmen()
{
    QVector<Datensatz> records;
    for (const int row : ausgewaehlt())
        records.append(m_auswertung.records().at(row));
    // If the document refuses the new exercise, the dialog stays open with its selection intact.
    if (m_dokument.neueUebung(records))
        accept();
}
