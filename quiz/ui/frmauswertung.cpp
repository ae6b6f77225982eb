/*
 * Shows the protocol of a finished run in an editable box and offers going back, exit, save and
 * print. The constructor fetches the protocol from the session once, for the given date, and turns
 * its CR LF into the box's lines. protokoll() turns them back, so saving, printing and the print
 * preview all take whatever the pupil has edited. The preview opens on Ctrl+Shift+P, at most one
 * at a time, and prints through the same drucken method as the Drucken button. The save dialog's
 * folder lives on across runs in the shared FileDialogMemory; the proposed file name lives only as
 * long as this screen.
 */
#include "frmauswertung.h"

#include "appsetup.h"
#include "bausteine.h"
#include "bilder.h"
#include "dateilog.h"
#include "druckvorschau.h"
#include "filedialogmemory.h"
#include "filewriter.h"
#include "hilfe.h"
#include "printer.h"
#include "protokoll.h"
#include "protokolldruck.h"
#include "quizsitzung.h"
#include "textguard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

// The protocol screen's commands stand in one column on the right.
QRect spalte(int y)
{
    // The x position and size are fixed. Callers step y by 60, which leaves 14 pixels between the
    // 46-pixel buttons.
    return QRect(600, y, 176, 46);
}

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// require runs inside the base class initializer, so the four services are checked before the base
// class takes their message service. The whole set is then copied into m_services.
frmAuswertung::frmAuswertung(const Services &services, const QuizSitzung &sitzung, const QString &datum,
                             FileDialogMemory &dlgAusgabe, QWidget *parent)
    : QuizFenster(
        *services.require(Services::Messages | Services::Files | Services::Writer | Services::Progress, "frmAuswertung")
             .messages,
        kHilfeProgrammablauf, parent),
      m_services(services), m_dlgAusgabe(dlgAusgabe)
{
    setObjectName(QStringLiteral("frmAuswertung"));
    setWindowTitle(QStringLiteral("KALDO-Merkprobe"));
    festeGroesse(tw(12000), tw(9000));
    hintergrundSetzen(bilder::kHintergrund);

    Label1 = grauesLabel(this, "Label1", marke::kName, QRect(24, 12, 540, 24), 14, true);
    Label2 = grauesLabel(this, "Label2", marke::kAdresse, QRect(24, 40, 540, 18), 9, false);
    Label3 = grauesLabel(this, "Label3", QStringLiteral("Für alle Klassen"), QRect(600, 16, 176, 24), 11, true);

    cmdAuswahl = knopf(this, "cmdAuswahl", QStringLiteral("Zurück zur Auswahl"), QString(), spalte(80));
    cmdEnde = knopf(this, "cmdEnde", QStringLiteral("Beenden"), QString(), spalte(140));
    cmdSpeichern = knopf(this, "cmdSpeichern", QStringLiteral("Speichern"), QString(), spalte(200));
    cmdDrucken = knopf(this, "cmdDrucken", QStringLiteral("Drucken"), QString(), spalte(260));

    txtProtokoll = new QPlainTextEdit(this);
    txtProtokoll->setObjectName(QStringLiteral("txtProtokoll"));
    txtProtokoll->setGeometry(24, 72, 556, 500);
    txtProtokoll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtProtokoll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtProtokoll->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves focus on instead of being typed, so focus can leave the box at the end of the tab
    // order set below.
    txtProtokoll->setTabChangesFocus(true);
    TextGuard::attach(txtProtokoll);
    txtProtokoll->setFont(QFont(QStringLiteral("Arial"), 10));
    txtProtokoll->setAccessibleName(QStringLiteral("Übungsprotokoll"));
    txtProtokoll->setAccessibleDescription(
        QStringLiteral("Kann noch geändert werden; Drucken und Speichern nehmen den Text, wie er hier steht"));

    // Focus runs down the button column and enters the protocol box last.
    setTabOrder(cmdAuswahl, cmdEnde);
    setTabOrder(cmdEnde, cmdSpeichern);
    setTabOrder(cmdSpeichern, cmdDrucken);
    setTabOrder(cmdDrucken, txtProtokoll);

    connect(cmdDrucken, &QPushButton::clicked, this, &frmAuswertung::cmdDrucken_Click);
    connect(cmdSpeichern, &QPushButton::clicked, this, &frmAuswertung::cmdSpeichern_Click);
    connect(cmdAuswahl, &QPushButton::clicked, this, &frmAuswertung::cmdAuswahl_Click);
    connect(cmdEnde, &QPushButton::clicked, this, &frmAuswertung::cmdEnde_Click);

    // The protocol is composed once here; later changes in the session do not reach this screen.
    Form_Load(sitzung.protokoll(datum));
    zentrieren(*this);
    // Focus starts on the button that goes back to the selection screen, not in the editable text.
    cmdAuswahl->setFocus();
}

void frmAuswertung::Form_Load(const QString &text)
{
    // The box shows lines; the protocol's CR LF come back when it is read.
    TextGuard::setText(txtProtokoll, QString(text).replace(kCrLf, QStringLiteral("\n")));
    for (QPushButton *b : {cmdAuswahl, cmdEnde, cmdSpeichern, cmdDrucken})
        setBackColour(b, kButtonFarbe);
}

// For example, a box holding A and B on two lines yields A CR LF B, with nothing after the last
// line; cmdSpeichern_Click adds that final CR LF.
QString frmAuswertung::protokoll() const
{
    // The raw text keeps no-break spaces, which toPlainText() turns into blanks.
    return txtProtokoll->document()->toRawText().replace(QChar::ParagraphSeparator, kCrLf);
}

void frmAuswertung::cmdDrucken_Click()
{
    drucken(this);
}

void frmAuswertung::drucken(QWidget *fenster)
{
    // Every failure ends the command without a word, the cancelled dialog too.
    std::unique_ptr<PageSurface> surface = m_services.files->choosePrinter(fenster);
    if (!surface)
        return;
    // The progress service and the asking window are passed here. The preview's painter calls
    // protokollDrucken without them.
    const Result gedruckt = protokollDrucken(protokoll(), *surface, m_services.progress, fenster);
    if (gedruckt.wasCancelled())
        qCInfo(lcDruck, "Printing the protocol was cancelled");
    else if (!gedruckt)
        qCWarning(lcDruck, "Printing the protocol failed: %ls", qUtf16Printable(gedruckt.error));
}

bool frmAuswertung::formKeyDown(QKeyEvent *event)
{
    // Exactly Ctrl+Shift is required, so an extra modifier such as Alt lets the key through.
    // Returning true marks the key as handled.
    if (event->key() == Qt::Key_P && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        druckvorschauZeigen();
        return true;
    }
    return false;
}

Druckvorschau *frmAuswertung::vorschau() const
{
    return m_vorschau;
}

void frmAuswertung::druckvorschauZeigen()
{
    // Only one preview at a time. m_vorschau is a QPointer and becomes null once the preview,
    // deleted on close, is gone; the shortcut then opens a new one.
    if (m_vorschau)
        return;
    // The text as it stands when the preview paints, as Drucken takes it.
    auto maler = [this](PageSurface &surface, int) { return bool(protokollDrucken(protokoll(), surface)); };
    // The preview's print command calls drucken with the preview as the window, so the printer
    // dialog and progress are parented to the preview.
    m_vorschau = new Druckvorschau(
        maler, {}, [this](int, QWidget *fenster) { drucken(fenster); }, this);
    m_vorschau->setAttribute(Qt::WA_DeleteOnClose);
    m_vorschau->open();
}

void frmAuswertung::cmdSpeichern_Click()
{
    FileDialogOptions options;
    options.mode = FileDialogOptions::Mode::Save;
    options.filter = QStringLiteral("*.txt (Text)|*.txt");
    options.title = QStringLiteral("Protokoll speichern");
    // On a machine pupils share, one Return must never replace another
    // pupil's protocol: the name is proposed again only on this screen, and
    // an existing file is replaced only after the dialog's question.
    options.fileName = m_gespeichertAls.isNull() ? QStringLiteral("") : m_gespeichertAls;
    options.confirmOverwrite = true;
    const std::optional<FileChoice> choice = m_services.files->chooseFile(this, m_dlgAusgabe.prepare(options));
    // Cancel or an empty path ends the command before anything is remembered.
    if (!choice || choice->path.isEmpty())
        return;
    // Folder and name are remembered before writing, so a failed write still proposes the same
    // name next time.
    m_dlgAusgabe.remember(*choice);
    m_gespeichertAls = choice->path;
    // The appended CR LF ends the last line, which protokoll() leaves open.
    const Result written = protokollSpeichern(protokoll() + kCrLf, choice->path, *m_services.writer);
    if (!written) {
        qCWarning(lcDatei, "Saving the protocol to %ls failed: %ls", qUtf16Printable(choice->path),
                  qUtf16Printable(written.error));
        m_messages.inform(this, QStringLiteral("Das Protokoll kann leider nicht gespeichert werden."),
                          QStringLiteral("Fehler"), written.error);
    }
}

void frmAuswertung::cmdAuswahl_Click()
{
    // The box is emptied before the signal, so the protocol no longer stands in this screen.
    txtProtokoll->clear();
    emit zurueckZurAuswahlGewaehlt();
}

void frmAuswertung::cmdEnde_Click()
{
    // Exit is announced only when beendenFragen returns true.
    if (beendenFragen())
        emit programmEndeGewaehlt();
}
