/*
 * Shows a window for entering a new record or editing row m_row of the document: six plain-text
 * boxes, each limited by TextGuard, with two character counters and save or update buttons on a
 * Hintergrund. Every edit runs pruefen(), which checks the record built by datensatz() and sets
 * the counters, accessible descriptions and buttons. A button click hands that record to the
 * Editordokument and closes the window. While the window is open, the main window is hidden; it is
 * shown again on every close, and the form then deletes itself.
 */
#include "frmeingabe.h"

#include "textguard.h"

#include "appsetup.h"
#include "editordokument.h"
#include "eingaberegeln.h"
#include "hilfe.h"
#include "hintergrund.h"
#include "programmtasten.h"
#include "uebungsdatei.h"
#include "umbruchknopf.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The box's text as it stands: toPlainText() would turn a no-break space
// into a blank.
QString rohText(const QPlainTextEdit *field)
{
    // toRawText keeps no-break spaces but ends each paragraph with U+2029; those become LF again.
    return field->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void zaehlerZeigen(QLabel *label, const Zaehlerstand &stand)
{
    label->setText(stand.text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, stand.rot ? QColor(255, 0, 0) : QColor(0, 0, 0));
    label->setPalette(palette);
}

} // namespace

frmEingabe::frmEingabe(Editordokument &dokument, int row, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), m_dokument(dokument), m_row(row), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmEingabe"));
    // Deleted on close, so each opening builds a fresh form.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *client = new Hintergrund(this);
    layout->addWidget(client);

    QFont kopf(QStringLiteral("MS Sans Serif"));
    kopf.setPointSizeF(13.5);
    kopf.setBold(true);
    beschriftung(QStringLiteral("Label2"), QStringLiteral("Begriff"), twips(360, 1560, 5535, 495))->setFont(kopf);
    beschriftung(QStringLiteral("Label3"), QStringLiteral("Übersetzung"), twips(6120, 1560, 3255, 495))->setFont(kopf);
    const QStringList formen{QStringLiteral("Bedeutung/Schreibweise A"), QStringLiteral("Bedeutung/Schreibweise B"),
                             QStringLiteral("Bedeutung/Schreibweise C")};
    // Tops of the A, B and C rows: i % 3 picks the row and its label text, and i < 3 the left
    // side.
    const int tops[] = {1920, 3840, 5760};
    QList<QLabel *> formLabels;
    for (int i = 0; i < Datensatz::kFelder; ++i)
        formLabels << beschriftung(QStringLiteral("Label1_%1").arg(i), formen.at(i % 3),
                                   twips(i < 3 ? 360 : 6120, tops[i % 3], 3735, 375));

    lblZeichenLinks = beschriftung(QStringLiteral("lblZeichenLinks"), QString(), twips(3360, 1920, 2415, 255));
    lblZeichenRechts = beschriftung(QStringLiteral("lblZeichenRechts"), QString(), twips(9480, 1920, 2055, 255));
    lblZeichenLinks->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblZeichenRechts->setAlignment(Qt::AlignRight | Qt::AlignTop);

    txtSpr1A = textfeld(QStringLiteral("txtSpr1A"), twips(360, 2280, 5415, 1215));
    txtSpr2A = textfeld(QStringLiteral("txtSpr2A"), twips(6120, 2280, 5415, 1215));
    txtSpr1B = textfeld(QStringLiteral("txtSpr1B"), twips(360, 4200, 5415, 1215));
    txtSpr2B = textfeld(QStringLiteral("txtSpr2B"), twips(6120, 4200, 5415, 1215));
    txtSpr1C = textfeld(QStringLiteral("txtSpr1C"), twips(360, 6120, 5415, 1215));
    txtSpr2C = textfeld(QStringLiteral("txtSpr2C"), twips(6120, 6120, 5415, 1215));

    // Each box is named after its side and its label; the label leads to it.
    const QList<QPlainTextEdit *> felder{txtSpr1A, txtSpr1B, txtSpr1C, txtSpr2A, txtSpr2B, txtSpr2C};
    for (int i = 0; i < Datensatz::kFelder; ++i) {
        formLabels.at(i)->setBuddy(felder.at(i));
        felder.at(i)->setAccessibleName((i < 3 ? QStringLiteral("Begriff, ") : QStringLiteral("Übersetzung, "))
                                        + formen.at(i % 3));
    }

    auto *line1 = new QFrame(client);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Plain);
    // Runs from 2040 down to 7560 twips, just above the buttons at 7680.
    line1->setGeometry(tw(5930), tw(2040), 1, tw(7560 - 2040));

    auto knopf = [client](const QString &name, const QString &text, const QRect &where) {
        return UmbruchKnopf::erzeugen(client, name, text, where);
    };
    // Save and update share one place; the mode shows only one of them.
    cmdSatzSpeichern = knopf(QStringLiteral("cmdSatzSpeichern"), QStringLiteral("Datensatz speichern"),
                             twips(7080, 7680, 2175, 495));
    cmdSatzAktualisieren = knopf(QStringLiteral("cmdSatzAktualisieren"), QStringLiteral("Datensatz aktualisieren"),
                                 twips(7080, 7680, 2175, 495));
    cmdAbbrechen = knopf(QStringLiteral("cmdAbbrechen"), QStringLiteral("Abbrechen"), twips(9360, 7680, 2175, 495));

    // Tab goes across row by row, left box then right, then to the buttons; the hidden button
    // takes no focus.
    const QList<QWidget *> tabOrder{txtSpr1A,     txtSpr2A,         txtSpr1B,
                                    txtSpr2B,     txtSpr1C,         txtSpr2C,
                                    cmdAbbrechen, cmdSatzSpeichern, cmdSatzAktualisieren};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i), tabOrder.at(i + 1));

    connect(cmdSatzSpeichern, &QPushButton::clicked, this, &frmEingabe::cmdSatzSpeichern_Click);
    connect(cmdSatzAktualisieren, &QPushButton::clicked, this, &frmEingabe::cmdSatzAktualisieren_Click);
    // Abbrechen only closes: no record is handed over, and closeEvent still brings back the main
    // window.
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QWidget::close);
    Programmtasten::setHilfeThema(this, kHilfeProgrammablauf);

    // Start state, then the mode.
    const bool bearbeiten = m_row >= 0;
    // A negative row means a new record; a row of 0 or more is edited in place.
    setWindowTitle(Editordokument::kTitel
                   + (bearbeiten ? QStringLiteral(" - Datensatz bearbeiten") : QStringLiteral(" - Neuer Datensatz")));
    cmdSatzSpeichern->setVisible(!bearbeiten);
    cmdSatzAktualisieren->setVisible(bearbeiten);
    // The first check runs on empty boxes, so counters and buttons are right before any typing.
    pruefen();
    if (bearbeiten) {
        // Kept for datensatz(), which merges each box with this record's field through feldAusBox.
        m_original = m_dokument.tabelle().get(m_row);
        // Silences feldGeaendert while the boxes are filled, so the check runs once afterwards
        // instead of once per box.
        m_zuweisung = true;
        for (int position = 1; position <= Datensatz::kFelder; ++position)
            TextGuard::setText(feld(position), boxAnsicht(m_original.feld(position)));
        m_zuweisung = false;
        pruefen();
    }
    setFixedSize(Hintergrund::kBreite, Hintergrund::kHoehe);
}

QPlainTextEdit *frmEingabe::textfeld(const QString &name, const QRect &where)
{
    // The constructor creates the Hintergrund before any box or label; without it findChild would
    // give no parent.
    auto *field = new QPlainTextEdit(findChild<Hintergrund *>());
    field->setObjectName(name);
    field->setGeometry(where);
    field->setFont(QFont(QStringLiteral("Courier New"), 12));
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next widget instead of typing a tab into the field.
    field->setTabChangesFocus(true);
    // The exercise file's own rule, so that every record typed can be saved.
    TextGuard::attach(field, kFeldGrenze, &zeichenSpeicherbar);
    connect(field, &QPlainTextEdit::textChanged, this, &frmEingabe::feldGeaendert);
    return field;
}

QLabel *frmEingabe::beschriftung(const QString &name, const QString &text, const QRect &where)
{
    auto *label = new QLabel(text, findChild<Hintergrund *>());
    label->setObjectName(name);
    label->setGeometry(where);
    return label;
}

QPlainTextEdit *frmEingabe::feld(int position) const
{
    QPlainTextEdit *const felder[] = {txtSpr1A, txtSpr1B, txtSpr1C, txtSpr2A, txtSpr2B, txtSpr2C};
    // Positions run from 1 in field order: 1 to 3 are txtSpr1A to txtSpr1C, and 4 to 6 are
    // txtSpr2A to txtSpr2C.
    return felder[position - 1];
}

Datensatz frmEingabe::datensatz() const
{
    // Only what was edited comes from the box; the rest is the record's own.
    Datensatz record;
    for (int position = 1; position <= Datensatz::kFelder; ++position)
        record.feld(position) = feldAusBox(m_original.feld(position), rohText(feld(position)));
    return record;
}

void frmEingabe::feldGeaendert()
{
    // Set only while the constructor fills the boxes.
    if (m_zuweisung)
        return;
    pruefen();
}

void frmEingabe::pruefen()
{
    // One check gives both counters and the two button states.
    const Eingabezustand state = eingabePruefen(datensatz());
    zaehlerZeigen(lblZeichenLinks, state.links);
    zaehlerZeigen(lblZeichenRechts, state.rechts);
    // Screen readers get the counter of the box's own side as its description.
    for (QPlainTextEdit *field : {txtSpr1A, txtSpr1B, txtSpr1C})
        field->setAccessibleDescription(state.links.text);
    for (QPlainTextEdit *field : {txtSpr2A, txtSpr2B, txtSpr2C})
        field->setAccessibleDescription(state.rechts.text);
    // A new record needs room below the 16-bit limit; an update replaces one and needs none.
    const bool platz = m_dokument.tabelle().count() < kMax16Bit;
    cmdSatzSpeichern->setEnabled(state.speichernAktiv && platz);
    cmdSatzAktualisieren->setEnabled(state.aktualisierenAktiv);
}

void frmEingabe::cmdSatzSpeichern_Click()
{
    // The record goes to the document before the close, which brings the main window back.
    m_dokument.datensatzSpeichern(datensatz());
    close();
}

void frmEingabe::cmdSatzAktualisieren_Click()
{
    m_dokument.datensatzAktualisieren(m_row, datensatz());
    close();
}

void frmEingabe::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The main window goes once the form stands, so the form takes over the focus.
    if (m_mainWindow)
        m_mainWindow->hide();
    // The first box takes the focus, whichever mode the form is in.
    txtSpr1A->setFocus();
    // After the window system has dealt with the hidden main window.
    QTimer::singleShot(0, this, [this] { activateWindow(); });
}

void frmEingabe::closeEvent(QCloseEvent *event)
{
    // Shown again on any close: a save, an update, Abbrechen or the window's own close button.
    if (m_mainWindow)
        m_mainWindow->show();
    // Always accepted, so edits not handed over are dropped with the form.
    event->accept();
}
