/*
 * Builds the start screen where an exercise file is picked, and reports how loading it went. A
 * file reaches dateiOeffnen from the open dialog or from a drop. dateiOeffnen only updates the
 * labels and emits dateiGewaehlt; whoever loads the file answers through dateiGeladen, which reads
 * the question count from the shared QuizSitzung. Weiter starts disabled, is enabled by a
 * successful load and is disabled again by keineDateiGeoeffnet. Clicking Weiter still asks the
 * session, through genugFragen, before weiterGewaehlt is emitted.
 */
#include "frmauswahl.h"

#include "bausteine.h"

#include "appsetup.h"
#include "bilder.h"
#include "dateilog.h"
#include "hilfe.h"
#include "quizsitzung.h"
#include "zahltext.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

const QString frmAuswahl::kTextStart = QStringLiteral(
    "Hallo, Klicke auf den Button [Übungsdatei öffnen], um die Vokabeln in den Speicher zu laden. Im "
    "Dialogfenster musst du die Datei suchen und anklicken.");
const QString frmAuswahl::kTextGut = QStringLiteral(
    "Gut gemacht! Klicke nun auf den Button [Weiter]! Danach gibst du deinen Namen und die Klasse ein, "
    "wählst die Übungszeit und schon gehts los.");
const QString frmAuswahl::kTextZuWenig = QStringLiteral(
    "Die Datei besteht nur aus einer Frage. Das ist zu wenig. Bitte öffne eine andere Datei!");

namespace {

// Places a picture label at a fixed point. The label is not in a layout and gets no fitting size
// by itself, so it is resized to its pixmap's size hint.
QLabel *bild(QWidget *parent, const char *name, const QString &file, const QPoint &at)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(QPixmap(file));
    l->move(at);
    l->resize(l->sizeHint());
    return l;
}

} // namespace

// Lays out the screen with fixed pixel positions in a window of fixed size, then connects the two
// buttons and file drops. The session is held by const reference and is only read here.
frmAuswahl::frmAuswahl(MessageService &messages, FileDialogService &files, const QuizSitzung &sitzung,
                       QString vokabelOrdner, QWidget *parent)
    : QuizFenster(messages, kHilfeWillkommen, parent), m_files(files), m_sitzung(sitzung),
      m_vokabelOrdner(std::move(vokabelOrdner))
{
    setObjectName(QStringLiteral("frmAuswahl"));
    setWindowTitle(QStringLiteral("KALDO-Wortello (Abfragemodul)"));
    festeGroesse(tw(12000), tw(9000));
    hintergrundSetzen(bilder::kHintergrund);

    Label1 = grauesLabel(this, "Label1", marke::kName, QRect(24, 14, 400, 26), 14, true);
    Label4 = grauesLabel(this, "Label4", marke::kSlogan, QRect(24, 42, 400, 20), 10, false);
    Label5 = grauesLabel(this, "Label5", marke::kAdresse, QRect(24, 566, 600, 20), 9, false);

    imgEule = bild(this, "imgEule", bilder::kEule, QPoint(40, 210));
    imgSprechblase = bild(this, "imgSprechblase", bilder::kSprechblase, QPoint(170, 80));
    lblSprechen = neuesLabel(this, "lblSprechen", kTextStart, QRect(190, 92, 290, 140));
    lblSprechen->setWordWrap(true);
    lblSprechen->setFont(QFont(QStringLiteral("Arial"), 11));
    imgBuecher = bild(this, "imgBuecher", bilder::kBuecher, QPoint(580, 110));

    fraInfos = new QGroupBox(QStringLiteral("Informationen"), this);
    fraInfos->setObjectName(QStringLiteral("fraInfos"));
    fraInfos->setGeometry(220, 320, 440, 110);
    fraInfos->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
    // Not the frame's bold caption.
    const QFont info(QStringLiteral("Arial"), 10, QFont::Normal);
    Label2 = neuesLabel(fraInfos, "Label2", QStringLiteral("Übungsdatei:"), QRect(16, 34, 120, 24));
    lblDatei = neuesLabel(fraInfos, "lblDatei", QStringLiteral("noch kein Übungsdatei geöffnet"),
                          QRect(140, 34, 290, 24));
    Label6 = neuesLabel(fraInfos, "Label6", QStringLiteral("Übungsanzahl:"), QRect(16, 68, 120, 24));
    lblAnzahl = neuesLabel(fraInfos, "lblAnzahl", QStringLiteral("0"), QRect(140, 68, 290, 24));
    for (QLabel *l : {Label2, lblDatei, Label6, lblAnzahl})
        l->setFont(info);

    cmdDat = new QPushButton(QStringLiteral("Übungsdatei  öffnen"), this);
    cmdDat->setObjectName(QStringLiteral("cmdDat"));
    cmdDat->setGeometry(220, 455, 210, 44);
    cmdWeiter = new QPushButton(QStringLiteral("Weiter"), this);
    cmdWeiter->setObjectName(QStringLiteral("cmdWeiter"));
    cmdWeiter->setGeometry(450, 455, 210, 44);
    // Stays off until dateiGeladen reports a file that could be read.
    cmdWeiter->setEnabled(false);
    for (QPushButton *b : {cmdDat, cmdWeiter})
        b->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    cmdDat->setAccessibleDescription(QStringLiteral("Öffnet eine Übungsdatei (*.wlq)"));
    cmdWeiter->setAccessibleDescription(QStringLiteral("Weiter zu Name und Klasse"));

    // Form_Load
    setBackColour(cmdWeiter, kButtonFarbe);
    setBackColour(cmdDat, kButtonFarbe);
    setBackColour(fraInfos, kInfoFarbe);

    connect(cmdDat, &QPushButton::clicked, this, &frmAuswahl::cmdDat_Click);
    connect(cmdWeiter, &QPushButton::clicked, this, &frmAuswahl::cmdWeiter_Click);
    // A dropped file is turned into a FileChoice and then takes the same path as a choice made in
    // the dialog, so labelling and the load request happen in one place.
    dateiAblageAnnehmen(this, [this](const QString &path) { dateiOeffnen(fileChoiceFor(path)); });
    zentrieren(*this);
}

void frmAuswahl::cmdDat_Click()
{
    FileDialogOptions options;
    options.mode = FileDialogOptions::Mode::Open;
    // Description and pattern are separated by a bar, and both name the exercise extension.
    options.filter = QStringLiteral("*.wlq|*.wlq");
    options.title = QStringLiteral("wlq-Datei öffnen");
    options.folder = m_vokabelOrdner;
    const std::optional<FileChoice> choice = m_files.chooseFile(this, options);
    // A cancelled dialog returns no choice, and the labels and Weiter stay as they were.
    if (!choice)
        return;
    dateiOeffnen(*choice);
}

void frmAuswahl::dateiOeffnen(const FileChoice &choice)
{
    // The count is reset before loading starts, so a failed load leaves 0 showing under the new
    // file's title. Weiter is not touched here and keeps the state the previous file left.
    lblAnzahl->setText(QStringLiteral("0"));
    lblDatei->setText(choice.title);
    // Loading happens outside this screen; its result comes back through dateiGeladen.
    emit dateiGewaehlt(choice);
}

void frmAuswahl::dateiGeladen(const FileChoice &choice, const Result &geladen)
{
    // Read before the check but used only on success, when the session holds the new file's count.
    const mdlVariablen &var = m_sitzung.variablen();
    // On failure the error is logged and shown, and the labels keep what dateiOeffnen set.
    if (!geladen) {
        qCWarning(lcDatei, "Opening %ls failed: %ls", qUtf16Printable(choice.path), qUtf16Printable(geladen.error));
        m_messages.inform(this, QStringLiteral("Diese Datei kann leider nicht geöffnet werden."),
                          QStringLiteral("Fehler"), geladen.error);
        return;
    }
    // A count of 2 gives kTextGut, while a count of 1 gives kTextZuWenig. In both cases Weiter is
    // enabled below, and cmdWeiter_Click is where a file that is too short gets turned away.
    lblSprechen->setText(var.intFragenanzahl > 1 ? kTextGut : kTextZuWenig);
    lblAnzahl->setText(textAusZahl(var.intFragenanzahl) + QStringLiteral(" Fragen"));
    cmdWeiter->setEnabled(true);
}

void frmAuswahl::cmdWeiter_Click()
{
    // The session decides. With too few questions the pupil gets a message and stays on this
    // screen.
    if (m_sitzung.genugFragen()) {
        emit weiterGewaehlt();
        return;
    }
    m_messages.inform(this, QStringLiteral("Eine Datei muss aus mindestens zwei Fragen bestehen!"),
                      QStringLiteral("Fehler"));
}

void frmAuswahl::keineDateiGeoeffnet()
{
    // Back to the starting state of the screen, as after construction.
    cmdWeiter->setEnabled(false);
    lblDatei->setText(QStringLiteral("noch keine Übungsdatei geöffnet"));
}

bool frmAuswahl::event(QEvent *event)
{
    // A click on this screen while a set-up screen stands over it activates
    // it under some window managers; the keyboard belongs to the set-up screen.
    if (event->type() == QEvent::WindowActivate)
        emit aktiviert();
    return QuizFenster::event(event);
}
