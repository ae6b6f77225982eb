/*
 * Builds the set-up screen for the length of a run: nine presets from 5 to 45 minutes, a no-limit
 * option and a box for free minutes. Each way of input goes through a rule function,
 * zeitVoreinstellung for a button and zeitGeaendert for typed text, and gets back a complete
 * Zeitzustand. zustandZeigen applies that state to the box, the buttons, the stored time and
 * Weiter, then announces the time. An event filter limits typing in the box to digits, and a
 * validator does the same for pasting. Weiter takes the box's number at the moment of the click.
 */
#include "frmzeit.h"

#include "bausteine.h"

#include "appsetup.h"
#include "hilfe.h"
#include "schritte.h"
#include "zahltext.h"

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// A key that types a character, as opposed to the cursor and editing keys
// and the shortcuts, which keep their meaning in a text box.
bool tipptZeichen(const QKeyEvent *key)
{
    // Ctrl and Meta combinations count as shortcuts and pass, so copy, paste and undo still work
    // in the box.
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Delete: // its text is DEL on X11
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        // Cursor keys carry no text and pass. Backspace does carry text, so the caller lets it
        // through separately.
        return !key->text().isEmpty();
    }
}

void linie(QWidget *parent, const QRect &geometry)
{
    auto *l = new QFrame(parent);
    // A height of two pixels or less gives a horizontal line, anything else a vertical one.
    l->setFrameShape(geometry.height() <= 2 ? QFrame::HLine : QFrame::VLine);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(2);
    l->setGeometry(geometry);
}

} // namespace

frmZeit::frmZeit(MessageService &messages, QWidget *parent)
    : QuizFenster(messages, kHilfeProgrammablauf, parent), m_gruppe(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("frmZeit"));
    einrichtungsSchirm();

    lblZeit = textLabel(this, QStringLiteral("Zeit auswählen"), QRect(40, 16, 520, 32), 16, true);
    lblZeit->setObjectName(QStringLiteral("lblZeit"));

    // The box around the choices.
    linie(this, QRect(40, 58, 520, 2));
    linie(this, QRect(40, 218, 520, 2));
    linie(this, QRect(40, 58, 2, 162));
    linie(this, QRect(558, 58, 2, 162));

    for (int k = 0; k < 10; ++k) {
        // Index k gives 5 times (k+1) minutes, so k 0 is 5 min and k 8 is 45 min. Index 9 is the
        // no-limit option.
        const QString caption = k < 9 ? QStringLiteral("%1 min").arg(5 * (k + 1))
                                      : QStringLiteral("ohne Zeitbegrenzung");
        auto *o = new QRadioButton(caption, this);
        o->setObjectName(QStringLiteral("optZeit_%1").arg(k));
        o->setFont(QFont(QStringLiteral("Arial"), 10));
        if (k < 9)
            o->setGeometry(56 + (k % 3) * 100, 70 + (k / 3) * 34, 92, 28);
        else
            o->setGeometry(56, 176, 292, 28);
        setBackColour(o, kOptionFarbe);
        m_gruppe->addButton(o, k);
        optZeit << o;
        connect(o, &QRadioButton::clicked, this, [this, k] { optZeit_Click(k); });
    }
    QLabel *freiLabel = textLabel(this, QStringLiteral("Freie Zeiteingabe:"), QRect(372, 76, 170, 22), 10, true);
    txtMinuten = new QLineEdit(this);
    txtMinuten->setObjectName(QStringLiteral("txtMinuten"));
    txtMinuten->setGeometry(372, 104, 60, 28);
    txtMinuten->installEventFilter(this);
    // A paste brings no other characters in than typing does.
    txtMinuten->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtMinuten));
    freiLabel->setBuddy(txtMinuten);
    txtMinuten->setAccessibleDescription(QStringLiteral("Minuten (max. 60), nur Ziffern"));
    textLabel(this, QStringLiteral("Minuten (max. 60)"), QRect(440, 106, 116, 22), 9);

    QLabel *ohne = textLabel(this,
                             QStringLiteral("Ohne Zeitbegrenzung werden alle Aufgaben nach dem Zufallsprinzip einmal "
                                            "gestellt."),
                             QRect(40, 230, 520, 36), 9);
    ohne->setWordWrap(true);
    QLabel *mit = textLabel(this,
                            QStringLiteral("Die Aufgaben werden nach dem Zufallsprinzip so oft wiederholt, bis die "
                                           "eingestellte Übungsdauer abgelaufen ist."),
                            QRect(40, 268, 520, 36), 9);
    mit->setWordWrap(true);
    schritteAnlegen(this, 1, 322);

    cmdZurueck = knopf(this, "cmdZurueck", QStringLiteral("Zurück"), QStringLiteral("Anzahl Aufgaben wählen"),
                       QRect(40, 376, 160, 42));
    cmdAbbrechen = knopf(this, "cmdAbbrechen", QStringLiteral("Abbrechen"), QStringLiteral("Zurück zum Anfang"),
                         QRect(220, 376, 160, 42));
    cmdweiter = knopf(this, "cmdweiter", QStringLiteral("Weiter"), QStringLiteral("Zur Übung"),
                      QRect(400, 376, 160, 42));

    // The default preset is 5 min, which matches the 5 put in the box below.
    optZeit.at(0)->setChecked(true);
    connect(txtMinuten, &QLineEdit::textChanged, this, &frmZeit::txtMinuten_Change);
    connect(cmdweiter, &QPushButton::clicked, this, &frmZeit::cmdweiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &frmZeit::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmZeit::cmdAbbrechen_Click);

    // Form_Load
    for (QPushButton *b : {cmdweiter, cmdZurueck, cmdAbbrechen})
        setBackColour(b, kButtonFarbe);
    // textChanged is already connected, so this line runs txtMinuten_Change and zustandZeigen
    // during construction. m_uebungszeit is then set to 5 directly.
    txtMinuten->setText(QStringLiteral("5"));
    m_uebungszeit = 5;
    zentrieren(*this);
}

int frmZeit::wert() const
{
    // Reads the box's text as a number through zahlAusText.
    return zahlAusText(txtMinuten->text());
}

// Option buttons of one group can all be off, as the change rule needs.
void frmZeit::optionSetzen(int index, bool an)
{
    QRadioButton *o = optZeit.at(index);
    // Nothing to do if the button is already in the wanted state.
    if (o->isChecked() == an)
        return;
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for this
    // one change and then restored.
    m_gruppe->setExclusive(false);
    o->setChecked(an);
    m_gruppe->setExclusive(true);
}

void frmZeit::optZeit_Click(int index)
{
    zustandZeigen(zeitVoreinstellung(index));
}

void frmZeit::txtMinuten_Change()
{
    // The rule gets the typed text and whether the no-limit button is down.
    zustandZeigen(zeitGeaendert(txtMinuten->text(), optZeit.at(9)->isChecked()));
}

void frmZeit::zustandZeigen(const Zeitzustand &z)
{
    if (txtMinuten->text() != z.txtMinuten) {
        // Blocked so that writing the state's text does not call txtMinuten_Change again and apply
        // a second state.
        const QSignalBlocker blocker(txtMinuten);
        txtMinuten->setText(z.txtMinuten);
    }
    for (int k = 0; k < optZeit.size(); ++k)
        optionSetzen(k, z.optZeit[std::size_t(k)]);
    m_uebungszeit = z.intUebungszeit;
    // Emitted for every applied state, even when the time has not changed.
    emit uebungszeitGeaendert(m_uebungszeit);
    cmdweiter->setEnabled(z.cmdweiterAktiv);
}

bool frmZeit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtMinuten && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Of the typed characters only digits and backspace get in.
        const bool ziffer = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
        // Keys that type anything other than a single digit are swallowed. Backspace, navigation
        // keys and shortcuts pass.
        if (tipptZeichen(key) && !ziffer && key->key() != Qt::Key_Backspace)
            return true;
    }
    return QuizFenster::eventFilter(watched, event);
}

void frmZeit::cmdweiter_Click()
{
    hide();
    // The stored time is read again from the box at click time, replacing what zustandZeigen
    // stored.
    m_uebungszeit = wert();
    emit weiterGewaehlt(m_uebungszeit);
}

void frmZeit::cmdZurueck_Click()
{
    hide();
    // Hides the screen and signals without a value; the chosen time stays in this screen for a
    // return.
    emit zurueckGewaehlt();
}

void frmZeit::cmdAbbrechen_Click()
{
    // Unloads through the base class, while Weiter and Zurück only hide the screen.
    entladen();
}

bool frmZeit::schliessenDurchNutzer()
{
    // Returning true lets the close go ahead, and WA_DeleteOnClose then deletes the screen.
    setAttribute(Qt::WA_DeleteOnClose);
    return true;
}
