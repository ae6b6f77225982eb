/*
 * Shows the choices for importing a CSV or KVTML file together with a live preview of their
 * effect. The constructor loads the suggested Importwahl into the widgets, fills the column or
 * language boxes, and connects every box and check box to aktualisieren. aktualisieren copies all
 * widgets back into m_wahl, reads the file again through importLesen, and redraws the preview
 * table, the summary and the note on characters an exercise file cannot store. wahl returns m_wahl
 * once the dialog has closed. QtImportWaehler runs the dialog modally and carries the chosen form
 * separator over to its next call.
 */
#include "importdialog.h"

#include "ersatzzeichen.h"
#include "uebungsdatei.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Creates a combo box holding each entry's text with its value as item data.
QComboBox *auswahl(QWidget *parent, const char *name, const QList<std::pair<QString, QVariant>> &eintraege)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    for (const auto &[text, wert] : eintraege)
        combo->addItem(text, wert);
    return combo;
}

void waehlen(QComboBox *combo, const QVariant &wert)
{
    // A value not found among the items leaves the current index as it was.
    const int i = combo->findData(wert);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

// How the dialog names a character: itself, or its code when it is invisible.
QString zeichenName(const QString &zeichen)
{
    // toUcs4 makes a character outside the BMP count as one code point rather than a surrogate
    // pair.
    const char32_t code = zeichen.toUcs4().value(0);
    if (code < 0x20 || (code >= 0x7F && code < 0xA0) || QChar::category(code) == QChar::Other_Format)
        return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    return zeichen;
}

} // namespace

ImportDialog::ImportDialog(const Importangebot &angebot, const Importwahl &vorschlag, QWidget *parent)
    : QDialog(parent), m_angebot(angebot), m_wahl(vorschlag)
{
    setObjectName(QStringLiteral("dlgImport"));
    setWindowTitle(QStringLiteral("Import: %1").arg(QFileInfo(angebot.pfad).fileName()));
    // Decides which widgets appear and how the column boxes are labelled.
    const bool csv = angebot.format == Austauschformat::Csv;

    cboKodierung = auswahl(this, "cboKodierung",
                           {{QStringLiteral("UTF-8"), int(Kodierung::Utf8)},
                            {QStringLiteral("UTF-16"), int(Kodierung::Utf16)},
                            {QStringLiteral("Windows-1252"), int(Kodierung::Windows1252)}});
    // The separator's value is its character code; aktualisieren turns it back into a char.
    cboTrenner = auswahl(this, "cboTrenner",
                         {{QStringLiteral("Semikolon ( ; )"), int(';')},
                          {QStringLiteral("Komma ( , )"), int(',')},
                          {QStringLiteral("Tabulator"), int('\t')},
                          {QStringLiteral("Senkrechter Strich ( | )"), int('|')}});
    chkKopfzeile = new QCheckBox(QStringLiteral("Erste Zeile ist eine Überschrift"), this);
    chkKopfzeile->setObjectName(QStringLiteral("chkKopfzeile"));
    chkSechsFelder = new QCheckBox(QStringLiteral("Sechs Spalten: Begriff, zwei Formen, Übersetzung, zwei Formen"),
                                   this);
    chkSechsFelder->setObjectName(QStringLiteral("chkSechsFelder"));
    cboBegriff = auswahl(this, "cboBegriff", {});
    cboUebersetzung = auswahl(this, "cboUebersetzung", {});
    cboFormen = auswahl(this, "cboFormen",
                        {{QStringLiteral("bei \" / \""), int(Formtrenner::LeerStrichLeer)},
                         {QStringLiteral("bei \"/\""), int(Formtrenner::Strich)},
                         {QStringLiteral("bei \",\""), int(Formtrenner::Komma)},
                         {QStringLiteral("nicht trennen"), int(Formtrenner::Keine)}});

    auto *form = new QFormLayout;
    if (csv) {
        form->addRow(QStringLiteral("&Zeichensatz:"), cboKodierung);
        form->addRow(QStringLiteral("&Trennzeichen:"), cboTrenner);
        form->addRow(QString(), chkKopfzeile);
        form->addRow(QString(), chkSechsFelder);
    } else {
        // For KVTML the CSV widgets are hidden but still exist, and aktualisieren reads them into
        // m_wahl.csv all the same.
        for (QWidget *w : {static_cast<QWidget *>(cboKodierung), static_cast<QWidget *>(cboTrenner),
                           static_cast<QWidget *>(chkKopfzeile), static_cast<QWidget *>(chkSechsFelder)})
            w->hide();
    }
    form->addRow(csv ? QStringLiteral("&Begriff aus:") : QStringLiteral("&Begriff (Sprache):"), cboBegriff);
    form->addRow(csv ? QStringLiteral("Ü&bersetzung aus:") : QStringLiteral("Ü&bersetzung (Sprache):"),
                 cboUebersetzung);
    form->addRow(QStringLiteral("&Formen trennen:"), cboFormen);

    tblVorschau = new QTableWidget(0, 2, this);
    tblVorschau->setObjectName(QStringLiteral("tblVorschau"));
    tblVorschau->setAccessibleName(QStringLiteral("Vorschau"));
    tblVorschau->setHorizontalHeaderLabels({QStringLiteral("Begriff"), QStringLiteral("Übersetzung")});
    tblVorschau->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblVorschau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblVorschau->setMinimumSize(560, 200);

    lblZusammenfassung = new QLabel(this);
    lblZusammenfassung->setObjectName(QStringLiteral("lblZusammenfassung"));
    lblZusammenfassung->setWordWrap(true);
    lblUnhaltbar = new QLabel(this);
    lblUnhaltbar->setObjectName(QStringLiteral("lblUnhaltbar"));
    lblUnhaltbar->setWordWrap(true);
    chkErsetzen = new QCheckBox(
        QStringLiteral("Durch den nächsten Buchstaben &ersetzen, Zeichen ohne einen solchen weglassen"), this);
    chkErsetzen->setObjectName(QStringLiteral("chkErsetzen"));

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Vorschau der ersten %1 Datensätze:").arg(kVorschauZeilen), this));
    layout->addWidget(tblVorschau);
    layout->addWidget(lblZusammenfassung);
    layout->addWidget(lblUnhaltbar);
    layout->addWidget(chkErsetzen);
    layout->addWidget(buttons);
    // Wrapped labels do not tell the layout their height; two lines each.
    for (QLabel *l : {lblZusammenfassung, lblUnhaltbar})
        l->setMinimumHeight(2 * l->fontMetrics().lineSpacing() + 4);

    // The widgets are set before their signals are connected, so loading the suggestion runs
    // aktualisieren only once, by the explicit call below.
    waehlen(cboKodierung, int(m_wahl.csv.kodierung));
    waehlen(cboTrenner, int(m_wahl.csv.trenner));
    chkKopfzeile->setChecked(m_wahl.csv.kopfzeile);
    chkSechsFelder->setChecked(m_wahl.csv.sechsFelder);
    // The form separator is taken from the part of the suggestion that matches the file's format.
    waehlen(cboFormen, int(csv ? m_wahl.csv.formen : m_wahl.kvtml.formen));
    chkErsetzen->setChecked(m_wahl.ersetzen);
    spaltenFuellen();

    for (QComboBox *c : {cboKodierung, cboTrenner, cboBegriff, cboUebersetzung, cboFormen})
        connect(c, &QComboBox::currentIndexChanged, this, &ImportDialog::aktualisieren);
    for (QCheckBox *c : {chkKopfzeile, chkSechsFelder, chkErsetzen})
        connect(c, &QCheckBox::toggled, this, &ImportDialog::aktualisieren);
    aktualisieren();
}

// The columns of the file, named by their first row, or the languages.
void ImportDialog::spaltenFuellen()
{
    // The blocker lasts only for the clear; the items added afterwards are not blocked.
    for (QComboBox *c : {cboBegriff, cboUebersetzung}) {
        const QSignalBlocker block(c);
        c->clear();
    }
    if (m_angebot.format == Austauschformat::Kvtml) {
        for (const KvtmlSprache &s : m_angebot.kvtml.sprachen) {
            // A language without a name shows its id, and a locale, when present, is appended in
            // parentheses. The item data is the id, which aktualisieren reads back as a string.
            QString name = s.name.isEmpty() ? QStringLiteral("Kennung %1").arg(s.id) : s.name;
            if (!s.locale.isEmpty())
                name += QStringLiteral(" (%1)").arg(s.locale);
            cboBegriff->addItem(name, s.id);
            cboUebersetzung->addItem(name, s.id);
        }
        waehlen(cboBegriff, m_wahl.kvtml.begriff);
        waehlen(cboUebersetzung, m_wahl.kvtml.uebersetzung);
        return;
    }
    // At least two columns are offered even when the file reports fewer, so Begriff and
    // Übersetzung can point at different columns.
    const int spalten = std::max(m_angebot.csv.spalten, 2);
    for (int i = 0; i < spalten; ++i) {
        QString name = QStringLiteral("Spalte %1").arg(i + 1);
        const QString erste = m_angebot.csv.ersteZeile.value(i).simplified();
        if (!erste.isEmpty())
            name += QStringLiteral(": %1").arg(erste.size() > 24 ? erste.left(23) + QChar(0x2026) : erste);
        cboBegriff->addItem(name, i);
        cboUebersetzung->addItem(name, i);
    }
    waehlen(cboBegriff, m_wahl.csv.begriff);
    waehlen(cboUebersetzung, m_wahl.csv.uebersetzung);
}

Importwahl ImportDialog::wahl() const
{
    return m_wahl;
}

// Takes the choices, reads the file with them and shows what an import
// would give.
void ImportDialog::aktualisieren()
{
    // Every widget is read, including hidden ones, so m_wahl always matches what the widgets hold.
    m_wahl.csv.kodierung = Kodierung(cboKodierung->currentData().toInt());
    m_wahl.csv.trenner = char(cboTrenner->currentData().toInt());
    m_wahl.csv.kopfzeile = chkKopfzeile->isChecked();
    m_wahl.csv.sechsFelder = chkSechsFelder->isChecked();
    const auto formen = Formtrenner(cboFormen->currentData().toInt());
    // One form separator serves both formats.
    m_wahl.csv.formen = m_wahl.kvtml.formen = formen;
    if (m_angebot.format == Austauschformat::Kvtml) {
        m_wahl.kvtml.begriff = cboBegriff->currentData().toString();
        m_wahl.kvtml.uebersetzung = cboUebersetzung->currentData().toString();
    } else {
        m_wahl.csv.begriff = cboBegriff->currentData().toInt();
        m_wahl.csv.uebersetzung = cboUebersetzung->currentData().toInt();
    }
    m_wahl.ersetzen = chkErsetzen->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(cboBegriff), static_cast<QWidget *>(cboUebersetzung),
                       static_cast<QWidget *>(cboFormen)})
        w->setEnabled(!(m_angebot.format == Austauschformat::Csv && m_wahl.csv.sechsFelder));

    // The file is read without replacement, so unhaltbareZeichen still sees the original
    // characters; the replacement is then applied only to the preview copy.
    Importwahl ohneErsatz = m_wahl;
    ohneErsatz.ersetzen = false;
    Importergebnis ergebnis;
    const Result gelesen = importLesen(m_angebot, ohneErsatz, ergebnis);
    const Unhaltbar unhaltbar = unhaltbareZeichen(ergebnis.records);

    // At most kVorschauZeilen records; fewer when the file gives fewer.
    QVector<Datensatz> vorschau = ergebnis.records.mid(0, kVorschauZeilen);
    if (m_wahl.ersetzen)
        unhaltbareErsetzen(vorschau);
    tblVorschau->setRowCount(int(vorschau.size()));
    for (int r = 0; r < vorschau.size(); ++r) {
        const Datensatz &d = vorschau.at(r);
        tblVorschau->setItem(r, 0, new QTableWidgetItem(formenVerbinden(d.Spr1A, d.Spr1B, d.Spr1C)));
        tblVorschau->setItem(r, 1, new QTableWidgetItem(formenVerbinden(d.Spr2A, d.Spr2B, d.Spr2C)));
    }

    const bool csv = m_angebot.format == Austauschformat::Csv;
    QStringList zeilen;
    // A failed read shows its error, and the OK button stays disabled below.
    if (!gelesen) {
        zeilen << QStringLiteral("So kann die Datei nicht gelesen werden: %1").arg(gelesen.error);
    } else {
        const qsizetype n = ergebnis.records.size();
        QString satz = n == 1 ? QStringLiteral("1 Datensatz wird gelesen")
                              : QStringLiteral("%1 Datensätze werden gelesen").arg(n);
        // Singular and plural per format: three skipped CSV lines give ", 3 leere Zeilen
        // übersprungen".
        if (ergebnis.leer == 1)
            satz += csv ? QStringLiteral(", 1 leere Zeile übersprungen")
                        : QStringLiteral(", 1 leerer Eintrag übersprungen");
        else if (ergebnis.leer > 1)
            satz += csv ? QStringLiteral(", %1 leere Zeilen übersprungen").arg(ergebnis.leer)
                        : QStringLiteral(", %1 leere Einträge übersprungen").arg(ergebnis.leer);
        if (ergebnis.kopfzeile)
            satz += QStringLiteral(", die erste Zeile als Überschrift");
        zeilen << satz + QLatin1Char('.');
        if (ergebnis.zuViele) {
            // The same limit fills both places marked %1.
            zeilen << QStringLiteral("Die Datei hat mehr als %1 %2: nur die ersten %1 werden gelesen.")
                          .arg(kMax16Bit)
                          .arg(csv ? QStringLiteral("Zeilen") : QStringLiteral("Einträge"));
        }
        if (ergebnis.steuerzeichen > 0)
            zeilen << QStringLiteral("%1 Steuerzeichen werden weggelassen.").arg(ergebnis.steuerzeichen);
    }
    lblZusammenfassung->setText(zeilen.join(QLatin1Char('\n')));

    QStringList namen;
    QStringList ersatz;
    // Every unstorable character is named, but replacements are listed only for the first six.
    for (const QString &z : unhaltbar.zeichen) {
        namen << zeichenName(z);
        if (ersatz.size() < 6) {
            // When no nearest letter is found, the character is shown as one to leave out.
            const std::optional<QChar> durch = naechsterBuchstabe(z.toUcs4().value(0), zeichenSpeicherbar);
            ersatz << (durch ? QStringLiteral("%1 → %2").arg(zeichenName(z), *durch)
                             : QStringLiteral("%1 weglassen").arg(zeichenName(z)));
        }
    }
    lblUnhaltbar->setText(unhaltbar.leer()
                              ? QString()
                              : QStringLiteral("Eine Übungsdatei kann diese Zeichen nicht speichern: %1 (in %2). "
                                               "Beim Ersetzen: %3.")
                                    .arg(namen.join(QLatin1Char(' ')))
                                    .arg(unhaltbar.saetze == 1 ? QStringLiteral("1 Datensatz")
                                                               : QStringLiteral("%1 Datensätzen").arg(unhaltbar.saetze))
                                    .arg(ersatz.join(QStringLiteral(", "))));
    lblUnhaltbar->setVisible(!unhaltbar.leer());
    chkErsetzen->setVisible(!unhaltbar.leer());
    // OK needs a successful read and either no unstorable characters or the choice to replace
    // them.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(gelesen && (unhaltbar.leer() || m_wahl.ersetzen));
}

std::optional<Importwahl> QtImportWaehler::waehlen(const Importangebot &angebot, const Importwahl &vorschlag)
{
    Importwahl start = vorschlag;
    // From the second call on, the form separator last chosen overrides the caller's suggestion.
    if (m_formen)
        start.csv.formen = start.kvtml.formen = *m_formen;
    ImportDialog dialog(angebot, start, m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const Importwahl gewaehlt = dialog.wahl();
    m_formen = gewaehlt.csv.formen;
    return gewaehlt;
}
