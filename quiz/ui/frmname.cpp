/*
 * Builds the set-up screen that asks for the pupil's name and class before a run. The class is
 * either typed freely or composed from two rows of ten toggle buttons, grades 1 to 10 and groups a
 * to j. Each button click rebuilds the free text from whichever buttons are down. Every text
 * change re-evaluates Weiter from the name alone. Weiter and Zurück hide the screen and pass both
 * entries on through signals, while Abbrechen and the close box unload it.
 */
#include "frmname.h"

#include "einrichtungsregeln.h"
#include "textguard.h"

#include "bausteine.h"

#include "appsetup.h"
#include "hilfe.h"
#include "mdlvariablen.h"
#include "schritte.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A row of option buttons in toggle-button look; at most one is down.
QList<QPushButton *> optionsReihe(QWidget *parent, const QString &name, const QString &beschreibung,
                                  const QStringList &captions, int y)
{
    // A QButtonGroup is exclusive by default, so pressing one button of the row releases the
    // other. The ids follow the caption index.
    auto *gruppe = new QButtonGroup(parent);
    QList<QPushButton *> reihe;
    for (int k = 0; k < captions.size(); ++k) {
        auto *b = new QPushButton(captions.at(k), parent);
        b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(k));
        b->setCheckable(true);
        // The buttons are 42 pixels apart. The tenth, index 9, starts at x 388 and ends at 426,
        // inside the 434-wide class frame.
        b->setGeometry(10 + k * 42, y, 38, 32);
        b->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        setBackColour(b, kOptionFarbe);
        b->setAccessibleDescription(QStringLiteral("%1 %2").arg(beschreibung, captions.at(k)));
        gruppe->addButton(b, k);
        reihe << b;
    }
    return reihe;
}

} // namespace

frmName::frmName(MessageService &messages, const mdlVariablen &var, QWidget *parent)
    : QuizFenster(messages, kHilfeProgrammablauf, parent)
{
    setObjectName(QStringLiteral("frmName"));
    einrichtungsSchirm();

    lblUeberschrift = textLabel(this, QStringLiteral("Name und Klasse eingeben"), QRect(40, 16, 520, 32), 16, true);
    lblUeberschrift->setObjectName(QStringLiteral("lblUeberschrift"));

    QLabel *nameLabel = textLabel(this, QStringLiteral("Name:"), QRect(40, 72, 90, 24), 11, true);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setToolTip(QStringLiteral("Hier name eingeben"));
    txtName->setGeometry(150, 70, 300, 28);

    QLabel *klasseLabel = textLabel(this, QStringLiteral("Klasse:"), QRect(40, 118, 90, 24), 11, true);
    fraKlasse = new QFrame(this);
    fraKlasse->setObjectName(QStringLiteral("fraKlasse"));
    fraKlasse->setFrameShape(QFrame::Box);
    fraKlasse->setGeometry(150, 112, 434, 94);
    QStringList stufen, gruppen;
    // Captions 1 to 10 and letters a to j. subKlasse reads exactly ten buttons per row.
    for (int k = 0; k < 10; ++k) {
        stufen << QString::number(k + 1);
        gruppen << QString(QChar(u'a' + k));
    }
    klassenstufe = optionsReihe(fraKlasse, QStringLiteral("klassenstufe"), QStringLiteral("Klassenstufe"), stufen, 10);
    optKlassengruppe = optionsReihe(fraKlasse, QStringLiteral("optKlassengruppe"), QStringLiteral("Klassengruppe"),
                                    gruppen, 52);

    QLabel *freiLabel = textLabel(this, QStringLiteral("Freie Eingabe:"), QRect(40, 224, 110, 24), 10);
    txtKlasse = new QLineEdit(this);
    txtKlasse->setObjectName(QStringLiteral("txtKlasse"));
    txtKlasse->setToolTip(QStringLiteral("Bezeichnung der Klasse kann hier frei über tastatur eingetippt werden"));
    txtKlasse->setGeometry(150, 222, 160, 28);
    // Both go into the protocol file.
    TextGuard::attach(txtName);
    TextGuard::attach(txtKlasse);

    QLabel *hinweis = textLabel(this,
                                QStringLiteral("Eine Eingabe in beide Felder ist für die eindeutige Zuordnung des "
                                               "Protokolls unbedingt erforderlich!"),
                                QRect(40, 266, 520, 44), 10, true);
    hinweis->setWordWrap(true);
    schritteAnlegen(this, 0, 322);

    cmdZurueck = knopf(this, "cmdZurueck", QStringLiteral("Zurück"), QStringLiteral("Zurück zur Startseite"),
                       QRect(40, 376, 160, 42));
    cmdAbbrechen = knopf(this, "cmdAbbrechen", QStringLiteral("Abbrechen"),
                         QStringLiteral("Names- und Klasseneingabe verlassen"), QRect(220, 376, 160, 42));
    cmdWeiter = knopf(this, "cmdWeiter", QStringLiteral("Weiter"), QStringLiteral("Aufgaben auswählen"),
                      QRect(400, 376, 160, 42));
    // Stays off until text_Change sees a name that nameWeiterAktiv accepts.
    cmdWeiter->setEnabled(false);
    setTabOrder(txtName, txtKlasse);
    // The labels name their boxes for screen readers.
    nameLabel->setBuddy(txtName);
    freiLabel->setBuddy(txtKlasse);
    txtKlasse->setAccessibleName(QStringLiteral("Klasse, freie Eingabe"));
    fraKlasse->setAccessibleName(klasseLabel->text());

    connect(txtName, &QLineEdit::textChanged, this, &frmName::text_Change);
    connect(txtKlasse, &QLineEdit::textChanged, this, &frmName::text_Change);
    for (QPushButton *b : klassenstufe + optKlassengruppe)
        connect(b, &QPushButton::clicked, this, &frmName::subKlasse);
    connect(cmdWeiter, &QPushButton::clicked, this, &frmName::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &frmName::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmName::cmdAbbrechen_Click);

    // Form_Load
    if (!var.strName.isEmpty())
        txtName->setText(var.strName);
    // Only non-empty session values are filled in. Setting txtName's text emits textChanged, so
    // Weiter already matches a kept name when the screen opens.
    if (!var.strKlasse.isEmpty())
        txtKlasse->setText(var.strKlasse);
    for (QPushButton *b : {cmdWeiter, cmdZurueck, cmdAbbrechen})
        setBackColour(b, kButtonFarbe);
    setBackColour(fraKlasse, kOptionFarbe);
    zentrieren(*this);
    txtName->setFocus();
}

void frmName::text_Change()
{
    // Only the name counts here. Changes in the class box also call this method, but the class
    // text has no effect on Weiter.
    cmdWeiter->setEnabled(nameWeiterAktiv(txtName->text()));
}

void frmName::subKlasse()
{
    // -1 stands for a row with no button down and is passed on to klassenText as it is.
    int stufe = -1;
    int gruppe = -1;
    for (int k = 0; k < 10; ++k) {
        if (klassenstufe.at(k)->isChecked())
            stufe = k;
        if (optKlassengruppe.at(k)->isChecked())
            gruppe = k;
    }
    // Setting the text overwrites any free entry and fires text_Change.
    txtKlasse->setText(klassenText(stufe, gruppe));
}

void frmName::cmdWeiter_Click()
{
    // Hidden before the signal. cmdZurueck_Click uses the opposite order and emits while the
    // screen is still visible.
    hide();
    emit weiterGewaehlt(txtName->text(), txtKlasse->text());
}

void frmName::cmdZurueck_Click()
{
    emit zurueckGewaehlt(txtName->text(), txtKlasse->text());
    hide();
}

void frmName::cmdAbbrechen_Click()
{
    // Unloads the screen through the base class, unlike Weiter and Zurück, which only hide it.
    entladen();
}

bool frmName::schliessenDurchNutzer()
{
    // Returning true lets the close go ahead. With WA_DeleteOnClose the closed screen is deleted,
    // and its kept entries with it.
    setAttribute(Qt::WA_DeleteOnClose);
    return true;
}
