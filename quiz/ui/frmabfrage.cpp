/*
 * Builds the quiz screen's controls at fixed pixel places and ties them to the practice engine.
 * Clicks, keys and mouse presses on the keyboard go to the engine, whose change callback redraws
 * everything from its AbfrageAnzeige and whose end callback emits laufBeendet. Form_Load starts
 * the engine and draws once. Closing clears the callbacks so the engine no longer reaches the
 * window.
 */
#include "frmabfrage.h"

#include "bausteine.h"

#include "abfrageengine.h"
#include "appsetup.h"
#include "bilder.h"
#include "frmloesung.h"
#include "hilfe.h"
#include "mdlvariablen.h"
#include "services.h"
#include "umbruchlabel.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace {

// Changes one role in the widget's palette; the other roles stay.
void farbe(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// What a screen reader says about key i beyond its caption.
QString tastenBeschreibung(int i, const QString &caption)
{
    // The space key is answered before the range tests. From 59 on, key i names entry i - 59 of
    // zeichen, so key 61 is the question mark; below 58 the case of the caption's first letter
    // decides.
    if (i == AbfrageEngine::kLeertaste)
        return QStringLiteral("Leertaste: tippt ein Leerzeichen");
    static const QStringList zeichen{QStringLiteral("Komma"),        QStringLiteral("Punkt"),
                                     QStringLiteral("Fragezeichen"), QStringLiteral("Ausrufezeichen"),
                                     QStringLiteral("Bindestrich"),  QStringLiteral("Apostroph")};
    if (i >= 59)
        return QStringLiteral("Taste %1 (%2)").arg(caption, zeichen.at(i - 59));
    if (i == 58)
        return QStringLiteral("Taste ß");
    return QStringLiteral("Taste %1 (%2)")
        .arg(caption, caption.at(0).isUpper() ? QStringLiteral("Großbuchstabe") : QStringLiteral("Kleinbuchstabe"));
}

QString einheit(int n, const QString &einzahl, const QString &mehrzahl)
{
    // Only n == 1 takes the singular: 0 gives "0 Minuten", 1 gives "1 Minute".
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? einzahl : mehrzahl);
}

// Left edge of the keyboard; its rows are 569 pixels wide.
constexpr int kTastenX = 115;
constexpr int kTastenY = 172;
constexpr int kZeilenAbstand = 40;

} // namespace

// All controls exist before the engine callbacks are set, so the first redraw finds every label in
// place.
frmAbfrage::frmAbfrage(MessageService &messages, AbfrageEngine &engine, const mdlVariablen &var, QWidget *parent)
    : QuizFenster(messages, kHilfeProgrammablauf, parent), m_engine(engine), m_var(var), m_loesung(new frmLoesung(this))
{
    setObjectName(QStringLiteral("frmAbfrage"));
    setWindowTitle(QStringLiteral("KALDO-Merkprobe"));
    festeGroesse(tw(12000), tw(9000));
    hintergrundSetzen(bilder::kHintergrund);

    Label1 = neuesLabel(this, "Label1", marke::kName, QRect(20, 6, 400, 20));
    Label2 = neuesLabel(this, "Label2", marke::kSlogan, QRect(20, 26, 400, 18));
    Label1->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    Label2->setFont(QFont(QStringLiteral("Arial"), 9));
    farbe(Label1, QPalette::WindowText, QColor(128, 128, 128));
    farbe(Label2, QPalette::WindowText, QColor(128, 128, 128));

    QFont zeile(QStringLiteral("Courier New"));
    zeile.setPointSizeF(14.25);
    zeile.setBold(true);
    // The lines are laid out for 67 characters, as the height rule assumes;
    // a font whose advance is a fraction of a pixel wider wraps them early.
    const qreal zeichenBreite = QFontMetricsF(zeile).horizontalAdvance(QLatin1Char('W'));
    // Courier New is monospaced, so the advance of 'W' is every character's. Space per character
    // is the label width over kZeichenProZeile, floored to whole pixels; a wider advance gets
    // negative spacing by the difference. For example, a width of 750 over 67 gives 11.19, floored
    // to 11, and an advance of 11.4 then gets -0.4.
    const qreal platzJeZeichen = std::floor(qreal(tw(11175)) / kZeichenProZeile);
    if (zeichenBreite > platzJeZeichen)
        zeile.setLetterSpacing(QFont::AbsoluteSpacing, platzJeZeichen - zeichenBreite);
    lblFrage = new UmbruchLabel(this);
    lblFrage->setObjectName(QStringLiteral("lblFrage"));
    lblFrage->setGeometry(27, 60, tw(11175), tw(375));
    lblAntwort = new UmbruchLabel(this);
    lblAntwort->setObjectName(QStringLiteral("lblAntwort"));
    lblAntwort->setGeometry(27, 116, tw(11175), tw(375));
    for (QLabel *l : {lblFrage, lblAntwort}) {
        l->setFont(zeile);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    tastaturAnlegen();

    // The praise picture starts hidden; anzeigen shows it when the engine asks.
    imgLob = neuesLabel(this, "imgLob", QString(), QRect(240, 180, 320, 180));
    imgLob->setPixmap(QPixmap(bilder::kLob));
    imgLob->setAlignment(Qt::AlignCenter);
    imgLob->hide();

    const QFont knopfSchrift(QStringLiteral("Arial"), 10, QFont::Bold);
    cmdTausch = new QPushButton(QStringLiteral("Sprachen tauschen"), this);
    cmdTausch->setObjectName(QStringLiteral("cmdTausch"));
    cmdTausch->setGeometry(40, 392, 200, 44);
    Label3 = neuesLabel(this, "Label3", QStringLiteral("Fehler"), QRect(330, 384, 140, 18));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    for (int i = 0; i < 3; ++i) {
        auto *box = new QFrame(this);
        box->setObjectName(QStringLiteral("pctFehler_%1").arg(i));
        box->setFrameShape(QFrame::Box);
        // The three boxes lie 40 pixels apart, at x 345, 385 and 425.
        box->setGeometry(345 + i * 40, 406, 30, 24);
        box->setAutoFillBackground(true);
        box->setAccessibleName(QStringLiteral("Fehlerkästchen %1").arg(i + 1));
        pctFehler << box;
    }
    cmdWeissNicht = new QPushButton(QStringLiteral("Diese Übersetzung weiß ich leider nicht."), this);
    cmdWeissNicht->setObjectName(QStringLiteral("cmdWeissNicht"));
    cmdWeissNicht->setGeometry(500, 392, 270, 44);
    cmdabbruch = new QPushButton(QIcon(bilder::kAbbruch), QStringLiteral("Abbrechen"), this);
    cmdabbruch->setObjectName(QStringLiteral("cmdabbruch"));
    cmdabbruch->setIconSize(QSize(28, 28));
    cmdabbruch->setToolTip(QStringLiteral("Abbruch"));
    cmdabbruch->setGeometry(660, 520, 124, 56);
    for (QPushButton *b : {cmdTausch, cmdWeissNicht, cmdabbruch}) {
        b->setFont(knopfSchrift);
        // A click leaves the focus where it was: Enter after a click is no
        // second press. Tab still reaches the buttons, and Enter there presses.
        b->setFocusPolicy(Qt::TabFocus);
    }

    lblZeit = neuesLabel(this, "lblZeit", QStringLiteral("00:00"), QRect(16, 522, 96, 46));
    QFont uhr(QStringLiteral("Arial"), 20, QFont::Bold);
    lblZeit->setFont(uhr);
    lblZeit->setAlignment(Qt::AlignCenter);
    lblZeit->setAutoFillBackground(true);
    farbe(lblZeit, QPalette::Window, QColor(64, 64, 64));
    farbe(lblZeit, QPalette::WindowText, QColor(0, 255, 0));
    lblZeit->setAccessibleName(QStringLiteral("Uhr"));
    lblFrage->setAccessibleDescription(QStringLiteral("Die gefragte Vokabel"));
    imgLob->setAccessibleName(QStringLiteral("Lob"));
    imgLob->setAccessibleDescription(QStringLiteral("Richtig übersetzt!"));
    cmdTausch->setAccessibleDescription(QStringLiteral("Tauscht die Richtung der Abfrage"));

    // Four status fields share one row. Each gets a box frame 3 pixels larger on every side,
    // lowered beneath its label so the border surrounds the text.
    const QList<QRect> status{{132, 534, 176, 24}, {322, 534, 130, 24}, {466, 534, 88, 24}, {568, 534, 78, 24}};
    lblUebZeit = neuesLabel(this, "lblUebZeit", QString(), status.at(0));
    lblFragenanzahl = neuesLabel(this, "lblFragenanzahl", QString(), status.at(1));
    lblAufgNr = neuesLabel(this, "lblAufgNr", QString(), status.at(2));
    lblFehler = neuesLabel(this, "lblFehler", QStringLiteral("0 Fehler"), status.at(3));
    int n = 1;
    for (QLabel *l : {lblUebZeit, lblFragenanzahl, lblAufgNr, lblFehler}) {
        l->setFont(QFont(QStringLiteral("Arial"), 9));
        l->setAlignment(Qt::AlignCenter);
        auto *rahmen = new QFrame(this);
        rahmen->setObjectName(QStringLiteral("Shape%1").arg(n++));
        rahmen->setFrameShape(QFrame::Box);
        rahmen->setGeometry(l->geometry().adjusted(-3, -3, 3, 3));
        rahmen->lower();
        Shape << rahmen;
    }

    // cmdabbruch goes through cmdabbruch_Click, which turns the engine's answer into a signal.
    connect(cmdTausch, &QPushButton::clicked, this, [this] { m_engine.cmdTausch_Click(); });
    connect(cmdWeissNicht, &QPushButton::clicked, this, [this] { m_engine.cmdWeissNicht_Click(); });
    connect(cmdabbruch, &QPushButton::clicked, this, &frmAbfrage::cmdabbruch_Click);
    m_engine.setOnChanged([this] { anzeigen(); });
    m_engine.setOnEnded([this] { uebungZuEnde(); });
    m_engine.setFenster(this);
    zentrieren(*this);
}

frmAbfrage::~frmAbfrage() = default;

void frmAbfrage::tastaturAnlegen()
{
    // A key's place in cmdTast is the key number the engine uses, so creation follows the engine's
    // key table.
    const QStringList &captions = AbfrageEngine::tastenTabelle();
    const QFont schrift(QStringLiteral("Arial"), 11, QFont::Bold);
    for (int i = 0; i < AbfrageEngine::kTastenAnzahl; ++i) {
        auto *taste = new QPushButton(i == AbfrageEngine::kLeertaste ? QStringLiteral("Leertaste") : captions.at(i),
                                      this);
        taste->setObjectName(QStringLiteral("cmdTast_%1").arg(i));
        taste->setFont(schrift);
        // Its mouse presses reach the run before the button sees them.
        taste->installEventFilter(this);
        QRect rect;
        if (i < 58) {
            // Letters in pairs: a capital and its small letter 32 pixels
            // apart, the next pair 40 pixels further.
            const int reihe = i / 16;
            const int j = (i % 16) / 2;
            rect = QRect(kTastenX + j * 72 + (i % 2) * 32, kTastenY + reihe * kZeilenAbstand, tw(495), tw(495));
        } else if (i == 58) {
            // The fourth row's letters end after ten keys (pairs 0 to 4), so ß takes pair place 5,
            // at x 475.
            rect = QRect(kTastenX + 5 * 72, kTastenY + 3 * kZeilenAbstand, tw(495), tw(495));
        } else if (i < 65) {
            // The six punctuation keys start 40 pixels after ß and lie 30 apart: key 59 is at 515
            // and key 64 at 665.
            rect = QRect(kTastenX + 5 * 72 + 40 + (i - 59) * 30, kTastenY + 3 * kZeilenAbstand, tw(375), tw(495));
        } else {
            // Every key from 65 on gets this wide place in the fifth row.
            rect = QRect(kTastenX + 80, kTastenY + 4 * kZeilenAbstand, tw(6135), tw(495));
        }
        taste->setGeometry(rect);
        taste->setAccessibleName(taste->text());
        taste->setAccessibleDescription(tastenBeschreibung(i, taste->text()));
        cmdTast << taste;
    }
}

void frmAbfrage::Form_Load()
{
    // The engine starts first, and then the display is drawn from what it set up.
    m_engine.Form_Load();
    anzeigen();
}

void frmAbfrage::anzeigen()
{
    const AbfrageAnzeige &a = m_engine.anzeige();
    // Colours are taken from the first display only; later redraws leave them unchanged.
    if (!m_farbenGesetzt) {
        m_farbenGesetzt = true;
        for (QPushButton *b : cmdTast)
            setBackColour(b, a.tastenFarbe);
        for (QPushButton *b : {cmdabbruch, cmdTausch, cmdWeissNicht})
            setBackColour(b, a.tastenFarbe);
        setBackColour(imgLob, a.imgLobFarbe);
    }
    lblFrage->setText(a.lblFrage);
    // The engine decides each line's height, while the width stays as built.
    lblFrage->resize(lblFrage->width(), tw(a.lblFrageHoehe));
    lblAntwort->setText(a.lblAntwort);
    lblAntwort->resize(lblAntwort->width(), tw(a.lblAntwortHoehe));
    farbe(lblAntwort, QPalette::WindowText, a.lblAntwortFarbe);
    // A red answer marks a wrong last character, and the screen reader is told so.
    lblAntwort->setAccessibleDescription(
        a.lblAntwortFarbe == kRot
            ? QStringLiteral("Deine Antwort; das letzte Zeichen ist falsch, die Rücktaste nimmt es zurück")
            : QStringLiteral("Deine Antwort"));
    for (int i = 0; i < 3; ++i) {
        const QColor &kaestchen = a.pctFehler.at(std::size_t(i));
        farbe(pctFehler.at(i), QPalette::Window, kaestchen);
        pctFehler.at(i)->setAccessibleDescription(kaestchen == kRot ? QStringLiteral("Fehler")
                                                                    : QStringLiteral("kein Fehler"));
    }
    imgLob->setVisible(a.imgLobSichtbar);
    // The picture is raised so that it lies above the keys it overlaps.
    if (a.imgLobSichtbar)
        imgLob->raise();
    if (a.frmLoesungSichtbar)
        m_loesung->zeigen(a.lblLoesung);
    else
        m_loesung->hide();
    lblZeit->setText(a.lblZeit);
    const mdlVariablen &var = m_var;
    // The spoken clock uses the variables' minutes and seconds rather than the label text: 1 and 5
    // give "1 Minute und 5 Sekunden".
    lblZeit->setAccessibleDescription(
        QStringLiteral("Vergangene Übungszeit: %1 und %2")
            .arg(einheit(var.intMinuten, QStringLiteral("Minute"), QStringLiteral("Minuten")),
                 einheit(var.intSekunden, QStringLiteral("Sekunde"), QStringLiteral("Sekunden"))));
    lblUebZeit->setText(a.lblUebZeit);
    lblFragenanzahl->setText(a.lblFragenanzahl);
    lblAufgNr->setText(a.lblAufgNr);
    lblFehler->setText(a.lblFehler);
}

bool frmAbfrage::formKeyDown(QKeyEvent *event)
{
    // Tab and Backtab are not taken here, so they keep moving the focus.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // Return on a command button reached with Tab is left to the window,
    // which presses it; anywhere else it stays a key that is not typed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QWidget *fokus = focusWidget();
        // True, and so swallowed, unless a command button has the focus.
        return fokus != cmdTausch && fokus != cmdWeissNicht && fokus != cmdabbruch;
    }
    if (event->key() == Qt::Key_Backspace) {
        m_engine.Form_KeyDown(AbfrageEngine::kTasteRuecktaste);
        return true;
    }
    const QString text = event->text();
    // Only a single printable character is typed. The engine returns a key number, and only a
    // number within cmdTast moves the focus to that key.
    if (text.size() == 1 && text.at(0).isPrint()) {
        const int taste = m_engine.Form_KeyPress(text.at(0));
        if (taste >= 0 && taste < cmdTast.size())
            cmdTast.at(taste)->setFocus();
    }
    // The keys never act on the focused button themselves.
    return true;
}

bool frmAbfrage::formKeyRelease(QKeyEvent *event)
{
    return event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab;
}

bool frmAbfrage::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a quick double click arrives as a double click.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // indexOf gives -1 for anything that is not a keyboard key, so only keys reach the engine.
        const int i = cmdTast.indexOf(qobject_cast<QPushButton *>(watched));
        if (i >= 0)
            m_engine.cmdTast_MouseDown(i);
    }
    // The event is passed on, so the button still handles its own press.
    return QuizFenster::eventFilter(watched, event);
}

void frmAbfrage::cmdabbruch_Click()
{
    // ZurAuswahl means the run was aborted during the first task; Protokoll means it was aborted
    // later.
    switch (m_engine.cmdabbruch_Click()) {
    case AbfrageEngine::Abbruch::Nichts:
        break;
    case AbfrageEngine::Abbruch::ZurAuswahl:
        emit zurAuswahlAbgebrochen();
        break;
    case AbfrageEngine::Abbruch::Protokoll:
        emit laufBeendet();
        break;
    }
}

void frmAbfrage::uebungZuEnde()
{
    emit laufBeendet();
}

bool frmAbfrage::schliessenDurchNutzer()
{
    // When Form_QueryUnload refuses, the close is turned down, and the engine's held-back work
    // runs once the event loop is back.
    if (!m_engine.Form_QueryUnload()) {
        // What the timers did during the question happens after the close
        // event: a run that ends now must be able to close this window.
        QMetaObject::invokeMethod(
            this, [this] { m_engine.fragenNachholen(); }, Qt::QueuedConnection);
        return false;
    }
    emit programmEndeGewaehlt();
    return true;
}

void frmAbfrage::beimSchliessen()
{
    // The run stops with its screen and keeps its display for the protocol.
    m_engine.beenden();
    // The engine belongs to the session and outlives this screen, so its callbacks and window
    // pointer are cleared here.
    m_engine.setOnChanged(nullptr);
    m_engine.setOnEnded(nullptr);
    m_engine.setFenster(nullptr);
    m_loesung->hide();
}
