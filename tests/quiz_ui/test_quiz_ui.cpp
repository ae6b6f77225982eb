#include "abfrageengine.h"
#include "cp1252.h"
#include "druckvorschau.h"
#include "fakes.h"
#include "frmabfrage.h"
#include "frmauswahl.h"
#include "frmauswertung.h"
#include "frmloesung.h"
#include "frmname.h"
#include "frmzeit.h"
#include "helpwindow.h"
#include "hilfe.h"
#include "printer.h"
#include "qprintersurface.h"
#include "quizapp.h"
#include "quizharness.h"
#include "schreibfehler.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"
#include "umbruchlabel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// The way to one screen of the quiz, carried by a table row.
using Schirm = QWidget *(*)(Quiz &);

QWidget *auswahlSchirm(Quiz &q)
{
    return q.app->frmAuswahlZeigen();
}

QWidget *nameSchirm(Quiz &q)
{
    q.app->frmAuswahlZeigen();
    q.app->frmNameZeigen();
    return q.app->name();
}

QWidget *zeitSchirm(Quiz &q)
{
    q.app->frmAuswahlZeigen();
    q.app->frmZeitZeigen();
    return q.app->zeit();
}

QWidget *abfrageSchirm(Quiz &q)
{
    q.bisZurAbfrage();
    return q.abfrage();
}

// Task 1 answered, aborted during task 2.
QWidget *auswertungSchirm(Quiz &q)
{
    q.bisZurAbfrage();
    q.fakes.messages.answer(true);
    q.tippen(QStringLiteral("the dog"));
    if (!q.fakes.timers.fire(AbfrageEngine::kLobDauer))
        return nullptr;
    QTest::mouseClick(q.abfrage()->cmdabbruch, Qt::LeftButton);
    verarbeiten();
    return q.auswertung();
}

// The protocol screen of a second run: the first, aborted at its first task,
// leads back to the selection.
frmAuswertung *zweitesProtokoll(Quiz &q)
{
    q.bisZurAbfrage();
    q.fakes.messages.answer(true);
    QTest::mouseClick(q.abfrage()->cmdabbruch, Qt::LeftButton);
    verarbeiten();
    return q.nochmalBisZumProtokoll() ? q.auswertung() : nullptr;
}

// What the pupil does to the protocol text before saving, carried by a row.
using Bearbeiten = void (*)(QPlainTextEdit *);

// A character Windows-1252 cannot hold, typed or pasted.
void fremdeZeichen(QPlainTextEdit *box)
{
    box->setPlainText(QStringLiteral("Ben \u0107\u263A\n"));
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("\u015E"), Qt::NoModifier);
}

// A no-break space, a typographic quote and a line end by Shift+Enter.
void sonderzeichen(QPlainTextEdit *box)
{
    box->setPlainText(QStringLiteral("Ben\u00A0M\u201Cller"));
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(box, QStringLiteral("7b"));
}

void einfacherName(QPlainTextEdit *box)
{
    box->setPlainText(QStringLiteral("Ben Müller\n"));
}

// A rendered label: which of its pixels are ink, nearer to the text colour
// than to the background behind it (its most frequent colour).
struct Gezeichnet
{
    QImage bild;
    QColor text;
    QColor grund;

    explicit Gezeichnet(QLabel *label)
        : bild(label->grab().toImage().convertToFormat(QImage::Format_RGB32)),
          text(label->palette().color(label->foregroundRole()))
    {
        QHash<QRgb, int> anzahl;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x)
                ++anzahl[bild.pixel(x, y)];
        }
        QRgb haeufigste = 0;
        for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
            if (it.value() > anzahl.value(haeufigste))
                haeufigste = it.key();
        }
        grund = QColor(haeufigste);
    }

    static int abstand(const QColor &a, const QColor &b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
    bool tinte(int x, int y) const
    {
        const QColor c = bild.pixelColor(x, y);
        return abstand(c, text) < abstand(c, grund);
    }
};

// How many characters a label shows, as blobs of ink: the glyphs of the
// texts here stand apart from their neighbours and from the lines above and
// below, so the runs of rows with ink are the lines and the runs of columns
// with ink within a line its characters.
int gezeichneteZeichen(QLabel *label)
{
    const Gezeichnet g(label);
    const auto tinte = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (g.tinte(x, y))
                    return true;
            }
        }
        return false;
    };
    const auto laeufe = [](int n, const std::function<bool(int)> &voll) {
        QList<std::pair<int, int>> result;
        for (int i = 0; i < n; ++i) {
            if (!voll(i))
                continue;
            if (!result.isEmpty() && result.last().second == i)
                result.last().second = i + 1;
            else
                result.append({i, i + 1});
        }
        return result;
    };
    int zeichen = 0;
    const auto zeilen = laeufe(g.bild.height(), [&](int y) { return tinte(0, g.bild.width(), y, y + 1); });
    for (const auto &[oben, unten] : zeilen)
        zeichen += int(laeufe(g.bild.width(), [&](int x) { return tinte(x, x + 1, oben, unten); }).size());
    return zeichen;
}

// What a label must show: every character but the spaces.
int gezeichneteZeichen(const QString &text)
{
    return int(text.size() - text.count(QLatin1Char(' ')));
}

// Ink in the last columns: text cut at the right edge.
int tinteAmRand(QLabel *label)
{
    const Gezeichnet g(label);
    int punkte = 0;
    for (int x = g.bild.width() - 2; x < g.bild.width(); ++x) {
        for (int y = 0; y < g.bild.height(); ++y)
            punkte += g.tinte(x, y) ? 1 : 0;
    }
    return punkte;
}

} // namespace

Q_DECLARE_METATYPE(Schirm)
Q_DECLARE_METATYPE(Bearbeiten)

class TestQuizUi : public QObject
{
    Q_OBJECT
private slots:
    void einGanzerLauf();
    void auswahlPrueftDieDatei();
    void nameUndKlasse();
    void uebungszeit();
    void minutenTasten_data();
    void minutenTasten();
    void tastaturUndRuecktaste();
    void langeZeilen_data();
    void langeZeilen();
    void hilfeAufJedemSchirm();
    void hilfeNebenModalemSchirm_data();
    void hilfeNebenModalemSchirm();
    void farbenFlach_data();
    void farbenFlach();
    void einrichtungsSchirmAlsDialog_data();
    void einrichtungsSchirmAlsDialog();
    void abbruch();
    void schliessenFragtNachDemEnde_data();
    void schliessenFragtNachDemEnde();
    void protokollDialogBeginntInDokumenten();
    void protokollSchreibfehler_data();
    void protokollSchreibfehler();
    void protokollBearbeitenUndSpeichern_data();
    void protokollBearbeitenUndSpeichern();
    void protokollBeenden_data();
    void protokollBeenden();
};

void TestQuizUi::einGanzerLauf()
{
    Quiz q;
    q.app->frmAuswahlZeigen();
    frmAuswahl *auswahl = q.auswahl();
    QCOMPARE(auswahl->windowTitle(), QStringLiteral("KALDO-Wortello (Abfragemodul)"));
    QCOMPARE(auswahl->lblDatei->text(), QStringLiteral("noch kein Übungsdatei geöffnet"));
    QVERIFY(!auswahl->cmdWeiter->isEnabled());

    q.oeffnen(q.datei);
    const FileDialogOptions &dialog = q.fakes.files.fileRequests.constLast();
    QCOMPARE(dialog.title, QStringLiteral("wlq-Datei öffnen"));
    QCOMPARE(dialog.filter, QStringLiteral("*.wlq|*.wlq"));
    QCOMPARE(dialog.folder, q.dir.path());
    QCOMPARE(auswahl->lblDatei->text(), QStringLiteral("tiere.wlq"));
    QCOMPARE(auswahl->lblAnzahl->text(), QStringLiteral("2 Fragen"));
    QCOMPARE(auswahl->lblSprechen->text(), frmAuswahl::kTextGut);

    // Name and class: grade 7 and letter b make the class.
    QTest::mouseClick(auswahl->cmdWeiter, Qt::LeftButton);
    frmName *name = q.app->name();
    QVERIFY(name && name->isVisible() && name->isModal());
    QVERIFY(!name->cmdWeiter->isEnabled());
    QTest::keyClicks(name->txtName, QStringLiteral("Anna"));
    QTest::mouseClick(name->klassenstufe.at(6), Qt::LeftButton);
    QTest::mouseClick(name->optKlassengruppe.at(1), Qt::LeftButton);
    QCOMPARE(name->txtKlasse->text(), QStringLiteral("7 b"));
    QTest::mouseClick(name->cmdWeiter, Qt::LeftButton);
    QVERIFY(!name->isVisible());
    QCOMPARE(q.app->variablen().strProtokollKopf, QStringLiteral("Anna 7 b\r\n\r\n"));

    // Practice time: a single pass.
    frmZeit *zeit = q.app->zeit();
    QVERIFY(zeit && zeit->isVisible());
    QVERIFY(zeit->optZeit.at(0)->isChecked());
    QTest::mouseClick(zeit->optZeit.at(9), Qt::LeftButton);
    QCOMPARE(zeit->txtMinuten->text(), QString());
    QVERIFY(zeit->cmdweiter->isEnabled());
    QTest::mouseClick(zeit->cmdweiter, Qt::LeftButton);
    verarbeiten();
    QVERIFY(!q.auswahl());

    frmAbfrage *abfrage = q.abfrage();
    QVERIFY(abfrage && abfrage->isVisible());
    QCOMPARE(abfrage->windowTitle(), QStringLiteral("KALDO-Merkprobe"));
    QCOMPARE(abfrage->size(), QSize(800, 600));
    QCOMPARE(abfrage->lblUebZeit->text(), QStringLiteral("einmaliger Durchlauf"));
    QCOMPARE(abfrage->lblFrage->text(), QStringLiteral("der Hund"));
    QCOMPARE(abfrage->lblAufgNr->text(), QStringLiteral("1. Aufgabe"));
    QCOMPARE(farbe(abfrage->cmdTast.at(0), QPalette::Button), QColor(216, 194, 147));

    // A wrong character on the keyboard, then the answer on both keyboards.
    q.tippen(QStringLiteral("x"));
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("x_"));
    QCOMPARE(farbe(abfrage->lblAntwort, QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(farbe(abfrage->pctFehler.at(0), QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(abfrage->lblFehler->text(), QStringLiteral("1 Fehler"));
    q.tippen(QStringLiteral("the"));
    q.klicken(QStringLiteral(" "));
    for (const QString &z : {QStringLiteral("d"), QStringLiteral("o"), QStringLiteral("g")})
        q.klicken(z);
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("the dog"));
    QVERIFY(abfrage->imgLob->isVisible());
    q.fakes.timers.fire(AbfrageEngine::kTakt);
    q.fakes.timers.fire(AbfrageEngine::kTakt);
    QCOMPARE(abfrage->lblZeit->text(), QStringLiteral("00:02"));

    // Next task; the pupil does not know it, sees the solution, gets it again.
    QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLobDauer));
    QVERIFY(!abfrage->imgLob->isVisible());
    QCOMPARE(abfrage->lblFrage->text(), QStringLiteral("die Katze"));
    QTest::mouseClick(abfrage->cmdWeissNicht, Qt::LeftButton);
    QVERIFY(abfrage->loesung()->isVisible());
    QCOMPARE(abfrage->loesung()->lblLoesung->text(), QStringLiteral("the cat"));
    QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLoesungDauer));
    QVERIFY(!abfrage->loesung()->isVisible());
    QCOMPARE(abfrage->lblAufgNr->text(), QStringLiteral("3. Aufgabe"));
    q.tippen(QStringLiteral("the cat"));

    // Every record was asked: the continue question, answered No.
    q.fakes.messages.answer(false);
    QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLobDauer));
    QCOMPARE(q.fakes.messages.calls.constLast().title, QStringLiteral("Frage"));
    verarbeiten();
    QVERIFY(!q.abfrage());
    frmAuswertung *auswertung = q.auswertung();
    QVERIFY(auswertung && auswertung->isVisible());
    QCOMPARE(auswertung->windowTitle(), QStringLiteral("KALDO-Merkprobe"));
    const QString protokoll = QStringLiteral(
        "Anna 7 b\r\n\r\nDatum: 13.12.2026\r\nÜbungszeit: 00:02\r\n\r\nVokabelanzahl: 2\r\nAbfragen: 3\r\n\r\n"
        "Fehler: 2\r\n\r\nNicht übersetzte Vokabeln\r\n1 x die Katze - the cat\r\n\r\n"
        "Vokabeln mit Tippfehlern\r\n1 x der Hund - the dog\r\n");
    QCOMPARE(auswertung->protokoll(), protokoll);
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : auswertung->focusWidget(),
             auswertung->cmdAuswahl);
    QCOMPARE(auswertung->cmdAuswahl->nextInFocusChain(), auswertung->cmdEnde);

    // Save: the box as it stands, one more CR LF, Windows-1252.
    const QString txt = q.dir.filePath(QStringLiteral("protokoll.txt"));
    q.fakes.files.choose(txt);
    QTest::mouseClick(auswertung->cmdSpeichern, Qt::LeftButton);
    QCOMPARE(q.fakes.files.fileRequests.constLast().title, QStringLiteral("Protokoll speichern"));
    QCOMPARE(q.fakes.files.fileRequests.constLast().filter, QStringLiteral("*.txt (Text)|*.txt"));
    QCOMPARE(lesen(txt), cp1252::encode(protokoll + QStringLiteral("\r\n")).value());

    // Print to a PDF file.
    const QString pdf = q.dir.filePath(QStringLiteral("protokoll.pdf"));
    q.fakes.files.printTo(QPrinterSurface::forPdf(pdf));
    QTest::mouseClick(auswertung->cmdDrucken, Qt::LeftButton);
    QVERIFY(lesen(pdf).startsWith("%PDF"));
    QCOMPARE(q.fakes.progress.runs.constLast().title, QStringLiteral("Drucken"));
    QCOMPARE(q.fakes.progress.runs.constLast().texts, QStringList{QStringLiteral("Seite 1 von 1")});
    QCOMPARE(q.fakes.files.owners.constLast(), static_cast<QWidget *>(auswertung));
    QCOMPARE(q.fakes.progress.runs.constLast().owner, static_cast<QWidget *>(auswertung));
    // "Abbrechen" before the first page was begun leaves the file there as it
    // was; at a page begun, the half-written PDF is removed.
    const QByteArray gedruckt = lesen(pdf);
    q.fakes.progress.cancelAt(1);
    q.fakes.files.printTo(QPrinterSurface::forPdf(pdf));
    QTest::mouseClick(auswertung->cmdDrucken, Qt::LeftButton);
    QCOMPARE(lesen(pdf), gedruckt);
    {
        auto surface = QPrinterSurface::forPdf(pdf);
        Drucker drucker(*surface);
        drucker.print(QStringLiteral("halb"), true);
        surface->abort();
    }
    QVERIFY(!QFile::exists(pdf));
    // A cancelled print dialog prints nothing and says nothing.
    q.fakes.files.printTo(static_cast<PrintLog *>(nullptr));
    QTest::mouseClick(auswertung->cmdDrucken, Qt::LeftButton);

    // Ctrl+Shift+P, even in the protocol box: the protocol's print preview,
    // one page and no choice of layout; the box keeps its text.
    auswertung->txtProtokoll->setFocus();
    QTest::keyClick(auswertung->txtProtokoll, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(auswertung->vorschau());
    QVERIFY(QTest::qWaitForWindowExposed(auswertung->vorschau()));
    QCOMPARE(auswertung->vorschau()->seitenAnzahl(), 1);
    QVERIFY(!auswertung->vorschau()->druckart());
    QCOMPARE(auswertung->protokoll(), protokoll);
    auswertung->vorschau()->close();
    QTRY_VERIFY(!auswertung->vorschau());

    // Back to the selection: a fresh screen, the table empty, the name kept.
    QTest::mouseClick(auswertung->cmdAuswahl, Qt::LeftButton);
    verarbeiten();
    QVERIFY(!q.auswertung());
    auswahl = q.auswahl();
    QVERIFY(auswahl && auswahl->isVisible());
    QCOMPARE(auswahl->lblDatei->text(), QStringLiteral("noch keine Übungsdatei geöffnet"));
    QCOMPARE(auswahl->lblAnzahl->text(), QStringLiteral("0"));
    QCOMPARE(auswahl->lblSprechen->text(), frmAuswahl::kTextStart);
    QVERIFY(!auswahl->cmdWeiter->isEnabled());
    for (int i = 0; i < VokabelTabelle::kListen; ++i)
        QCOMPARE(q.app->tabelle().lstVok(i).count(), 0);
    QCOMPARE(q.app->name()->txtName->text(), QStringLiteral("Anna"));
    QCOMPARE(q.beendet, 0);
    QCOMPARE(q.fakes.messages.calls.size(), 1);
}

void TestQuizUi::auswahlPrueftDieDatei()
{
    Quiz q;
    q.app->frmAuswahlZeigen();
    frmAuswahl *auswahl = q.auswahl();

    // A cancelled dialog changes nothing.
    q.fakes.files.cancel();
    QTest::mouseClick(auswahl->cmdDat, Qt::LeftButton);
    QCOMPARE(auswahl->lblDatei->text(), QStringLiteral("noch kein Übungsdatei geöffnet"));

    // One record: "Weiter" is enabled but refuses.
    const QString eine = q.dir.filePath(QStringLiteral("eine.wlq"));
    QVERIFY(uebungAnlegen(eine, {satz(QStringLiteral("ja"), QStringLiteral("yes"))}));
    q.oeffnen(eine);
    QCOMPARE(auswahl->lblAnzahl->text(), QStringLiteral("1 Fragen"));
    QCOMPARE(auswahl->lblSprechen->text(), frmAuswahl::kTextZuWenig);
    QVERIFY(auswahl->cmdWeiter->isEnabled());
    QTest::mouseClick(auswahl->cmdWeiter, Qt::LeftButton);
    QCOMPARE(q.fakes.messages.texts(),
             QStringList{QStringLiteral("Eine Datei muss aus mindestens zwei Fragen bestehen!")});
    QVERIFY(!q.app->name());

    // A file that cannot be read: the message, the name shown, the count 0.
    q.oeffnen(q.dir.filePath(QStringLiteral("fehlt.wlq")));
    QCOMPARE(q.fakes.messages.calls.constLast().text, QStringLiteral("Diese Datei kann leider nicht geöffnet werden."));
    QCOMPARE(q.fakes.messages.calls.constLast().title, QStringLiteral("Fehler"));
    QCOMPARE(auswahl->lblDatei->text(), QStringLiteral("fehlt.wlq"));
    QCOMPARE(auswahl->lblAnzahl->text(), QStringLiteral("0"));
    QCOMPARE(auswahl->lblSprechen->text(), frmAuswahl::kTextZuWenig);
    QVERIFY(auswahl->cmdWeiter->isEnabled());
}

void TestQuizUi::nameUndKlasse()
{
    Quiz q;
    q.app->frmAuswahlZeigen();
    q.oeffnen(q.datei);
    QTest::mouseClick(q.auswahl()->cmdWeiter, Qt::LeftButton);
    frmName *name = q.app->name();
    QCOMPARE(name->txtName->toolTip(), QStringLiteral("Hier name eingeben"));
    // The step labels read exactly their steps.
    QStringList schritte;
    for (int i = 1; i <= 3; ++i)
        schritte << name->findChild<QLabel *>(QStringLiteral("lblSchritt%1").arg(i))->text();
    QCOMPARE(schritte,
             QStringList({QStringLiteral("Name und Klasse eingeben"), QStringLiteral("Übungszeit einstellen"),
                          QStringLiteral("Start")}));

    // Grade and letter are independent; a new grade keeps the letter.
    QTest::mouseClick(name->klassenstufe.at(9), Qt::LeftButton);
    QCOMPARE(name->txtKlasse->text(), QStringLiteral("10 "));
    QTest::mouseClick(name->optKlassengruppe.at(9), Qt::LeftButton);
    QTest::mouseClick(name->klassenstufe.at(4), Qt::LeftButton);
    QCOMPARE(name->txtKlasse->text(), QStringLiteral("5 j"));
    QVERIFY(!name->cmdWeiter->isEnabled());

    // Letters the protocol file cannot hold are refused as they are typed
    // or pasted; those it holds are taken.
    QTest::sendKeyEvent(QTest::Click, name->txtName, Qt::Key_unknown, QStringLiteral("\u015E"), Qt::NoModifier);
    name->txtName->insert(QStringLiteral("\u015Eeyma"));
    QCOMPARE(name->txtName->text(), QString());
    name->txtKlasse->insert(QStringLiteral("\u00E9"));
    QCOMPARE(name->txtKlasse->text(), QStringLiteral("5 j\u00E9"));
    name->txtKlasse->backspace();

    // "Zurück" keeps the entries without a protocol head.
    QTest::keyClicks(name->txtName, QStringLiteral("Lea"));
    QTest::mouseClick(name->cmdZurueck, Qt::LeftButton);
    QCOMPARE(q.app->variablen().strName, QStringLiteral("Lea"));
    QCOMPARE(q.app->variablen().strProtokollKopf, QString());

    // "Abbrechen" forgets the new name; the next load offers the stored one.
    QTest::mouseClick(q.auswahl()->cmdWeiter, Qt::LeftButton);
    QCOMPARE(q.app->name(), name);
    name->txtName->setText(QStringLiteral("Max"));
    QTest::mouseClick(name->cmdAbbrechen, Qt::LeftButton);
    verarbeiten();
    QVERIFY(!q.app->name());
    QTest::mouseClick(q.auswahl()->cmdWeiter, Qt::LeftButton);
    QCOMPARE(q.app->name()->txtName->text(), QStringLiteral("Lea"));
    QCOMPARE(q.app->name()->txtKlasse->text(), QStringLiteral("5 j"));
    QVERIFY(q.app->name()->cmdWeiter->isEnabled());
}

void TestQuizUi::uebungszeit()
{
    Quiz q;
    q.app->frmZeitZeigen();
    frmZeit *zeit = q.app->zeit();
    QLineEdit *box = zeit->txtMinuten;
    QCOMPARE(box->text(), QStringLiteral("5"));
    QVERIFY(zeit->cmdweiter->isEnabled());

    // Only digits get in; 61 empties the box at its second key.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("4a -5"));
    QCOMPARE(box->text(), QStringLiteral("45"));
    QVERIFY(zeit->optZeit.at(8)->isChecked());
    box->clear();
    QVERIFY(!zeit->optZeit.at(8)->isChecked());
    QVERIFY(!zeit->cmdweiter->isEnabled());
    QTest::keyClicks(box, QStringLiteral("61"));
    QCOMPARE(box->text(), QString());
    QVERIFY(!zeit->cmdweiter->isEnabled());
    QTest::keyClicks(box, QStringLiteral("12"));
    QCOMPARE(q.app->variablen().intUebungszeit, 12);
    for (QRadioButton *o : zeit->optZeit)
        QVERIFY(!o->isChecked());

    // No time limit empties the box; a number afterwards turns it off.
    QTest::mouseClick(zeit->optZeit.at(9), Qt::LeftButton);
    QCOMPARE(box->text(), QString());
    QCOMPARE(q.app->variablen().intUebungszeit, 0);
    QVERIFY(zeit->cmdweiter->isEnabled());
    QTest::keyClicks(box, QStringLiteral("60"));
    QVERIFY(!zeit->optZeit.at(9)->isChecked());
    QCOMPARE(q.app->variablen().intUebungszeit, 60);

    // "Zurück" shows the name screen again.
    QTest::mouseClick(zeit->cmdZurueck, Qt::LeftButton);
    QVERIFY(!zeit->isVisible());
    QVERIFY(q.app->name()->isVisible());
}

void TestQuizUi::minutenTasten_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("zeichen"); // the text the key carries on X11
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("zwischenablage");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<int>("cursorNachher");
    const int ohne = Qt::NoModifier;
    QTest::newRow("digit") << "1" << 1 << int(Qt::Key_2) << "2" << ohne << ""
                           << "12" << 2;
    QTest::newRow("digit before another") << "1" << 0 << int(Qt::Key_3) << "3" << ohne << ""
                                          << "31" << 1;
    QTest::newRow("keypad digit") << "1" << 1 << int(Qt::Key_4) << "4" << int(Qt::KeypadModifier) << ""
                                  << "14" << 2;
    QTest::newRow("letter") << "1" << 1 << int(Qt::Key_A) << "a" << ohne << ""
                            << "1" << 1;
    QTest::newRow("blank") << "1" << 1 << int(Qt::Key_Space) << " " << ohne << ""
                           << "1" << 1;
    QTest::newRow("minus") << "1" << 1 << int(Qt::Key_Minus) << "-" << ohne << ""
                           << "1" << 1;
    QTest::newRow("return") << "1" << 1 << int(Qt::Key_Return) << "\r" << ohne << ""
                            << "1" << 1;
    QTest::newRow("backspace") << "12" << 2 << int(Qt::Key_Backspace) << "\b" << ohne << ""
                               << "1" << 1;
    QTest::newRow("delete") << "12" << 0 << int(Qt::Key_Delete) << "\x7f" << ohne << ""
                            << "2" << 0;
    QTest::newRow("left") << "12" << 2 << int(Qt::Key_Left) << "" << ohne << ""
                          << "12" << 1;
    QTest::newRow("right") << "12" << 0 << int(Qt::Key_Right) << "" << ohne << ""
                           << "12" << 1;
    QTest::newRow("home") << "12" << 2 << int(Qt::Key_Home) << "" << ohne << ""
                          << "12" << 0;
    QTest::newRow("end") << "12" << 0 << int(Qt::Key_End) << "" << ohne << ""
                         << "12" << 2;
    QTest::newRow("paste of digits") << "1" << 1 << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier) << "4"
                                     << "14" << 2;
    QTest::newRow("paste of a letter") << "1" << 1 << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier) << "4a"
                                       << "1" << 1;
}

// Only keys that type a character are filtered; editing and cursor keys
// work as in every text box.
void TestQuizUi::minutenTasten()
{
    QFETCH(QString, vorher);
    QFETCH(int, cursor);
    QFETCH(int, taste);
    QFETCH(QString, zeichen);
    QFETCH(int, modifiers);
    QFETCH(QString, zwischenablage);
    QFETCH(QString, nachher);
    QFETCH(int, cursorNachher);
    Quiz q;
    q.app->frmZeitZeigen();
    QLineEdit *box = q.app->zeit()->txtMinuten;
    box->setText(vorher);
    box->setCursorPosition(cursor);
    if (!zwischenablage.isEmpty())
        QGuiApplication::clipboard()->setText(zwischenablage);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(taste), zeichen, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box->text(), nachher);
    QCOMPARE(box->cursorPosition(), cursorNachher);
}

void TestQuizUi::tastaturUndRuecktaste()
{
    Quiz q;
    q.bisZurAbfrage();
    frmAbfrage *abfrage = q.abfrage();
    QCOMPARE(abfrage->cmdTast.size(), 66);
    QCOMPARE(abfrage->cmdTast.at(65)->text(), QStringLiteral("Leertaste"));
    QCOMPARE(abfrage->cmdTast.at(0)->size(), QSize(33, 33));
    QCOMPARE(abfrage->cmdTast.at(65)->width(), 409);

    // Keys outside the 66 are dropped without an error.
    QTest::keyClick(abfrage, Qt::Key_7);
    QTest::keyClick(abfrage, Qt::Key_Return);
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("_"));
    QCOMPARE(abfrage->lblFehler->text(), QStringLiteral("0 Fehler"));

    // Backspace takes back a wrong character once; correct ones stay.
    q.tippen(QStringLiteral("th"));
    QTest::keyClick(abfrage, Qt::Key_Backspace);
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("th_"));
    q.tippen(QStringLiteral("E"));
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("thE_"));
    QTest::keyClick(abfrage, Qt::Key_Backspace);
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("th_"));
    QCOMPARE(farbe(abfrage->lblAntwort, QPalette::WindowText), QColor(0, 0, 0));
    QTest::keyClick(abfrage, Qt::Key_Backspace);
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("th_"));

    // A space on the focused key never presses the button it sits on.
    q.tippen(QStringLiteral("e"));
    abfrage->cmdWeissNicht->setFocus();
    q.tippen(QStringLiteral(" "));
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("the _"));
    QVERIFY(!abfrage->loesung()->isVisible());

    // A quick second click on a key reaches it as a double click; it types too.
    QPushButton *d = abfrage->cmdTast.at(taste(QStringLiteral("d")));
    QTest::mouseClick(d, Qt::LeftButton);
    QTest::mouseDClick(d, Qt::LeftButton);
    QTest::mouseRelease(d, Qt::LeftButton);
    QCOMPARE(abfrage->lblAntwort->text(), QStringLiteral("the dd_"));
    QCOMPARE(abfrage->lblFehler->text(), QStringLiteral("2 Fehler"));
}

void TestQuizUi::langeZeilen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hoehe");
    const auto n = [](int anzahl, char c) { return QString(anzahl, QLatin1Char(c)); };
    QTest::newRow("67 Zeichen auf einer Zeile") << n(33, 'a') + " " + n(33, 'b') << 25;
    QTest::newRow("68 Zeichen auf zwei Zeilen") << n(34, 'a') + " " + n(33, 'b') << 46;
    QTest::newRow("68 Zeichen ohne Leerzeichen") << n(68, 'a') << 46;
    QTest::newRow("100 Zeichen ohne Leerzeichen") << n(100, 'a') << 46;
    // Broken at the spaces it would take three lines.
    QTest::newRow("kurzes Wort, langes Wort, Rest") << "ab " + n(66, 'c') + " " + n(30, 'd') << 46;
}

// Question, answer line and the solution show their whole text within the
// height they get: a word wider than the line breaks inside, nothing is cut
// at the right edge or below.
void TestQuizUi::langeZeilen()
{
    QFETCH(QString, text);
    QFETCH(int, hoehe);
    Quiz q;
    QVERIFY(uebungAnlegen(q.datei, {satz(text, text), satz(QStringLiteral("x"), QStringLiteral("y"))}));
    q.bisZurAbfrage();
    frmAbfrage *abfrage = q.abfrage();
    QVERIFY(QTest::qWaitForWindowExposed(abfrage));
    abfrage->cmdWeissNicht->click();
    UmbruchLabel *loesung = abfrage->loesung()->lblLoesung;
    QCOMPARE(loesung->text(), text);
    QVERIFY(QTest::qWaitForWindowExposed(abfrage->loesung()));
    QCOMPARE(gezeichneteZeichen(loesung), gezeichneteZeichen(text));
    QCOMPARE(tinteAmRand(loesung), 0);
    QCOMPARE(loesung->zeilen().join(QString()), text);

    q.tippen(text);
    for (UmbruchLabel *zeile : {abfrage->lblFrage, abfrage->lblAntwort}) {
        QCOMPARE(zeile->text(), text);
        QCOMPARE(zeile->height(), hoehe);
        QCOMPARE(gezeichneteZeichen(zeile), gezeichneteZeichen(text));
        QCOMPARE(tinteAmRand(zeile), 0);
        QCOMPARE(zeile->zeilen().join(QString()), text);
        QCOMPARE(zeile->zeilen().size(), hoehe > 25 ? 2 : 1);
    }
}

void TestQuizUi::hilfeAufJedemSchirm()
{
    Quiz q;
    auto f1 = [&](QWidget *w) {
        QTest::keyClick(w, Qt::Key_F1);
        return q.fakes.help.topics.isEmpty() ? QString() : q.fakes.help.topics.takeLast();
    };
    q.app->frmAuswahlZeigen();
    QCOMPARE(f1(q.auswahl()->cmdDat), kHilfeWillkommen);
    q.oeffnen(q.datei);
    QTest::mouseClick(q.auswahl()->cmdWeiter, Qt::LeftButton);
    QCOMPARE(f1(q.app->name()->txtName), kHilfeProgrammablauf);
    q.app->name()->txtName->setText(QStringLiteral("Ben"));
    QTest::mouseClick(q.app->name()->cmdWeiter, Qt::LeftButton);
    QCOMPARE(f1(q.app->zeit()->txtMinuten), kHilfeProgrammablauf);
    QCOMPARE(q.app->zeit()->txtMinuten->text(), QStringLiteral("5"));
    QTest::mouseClick(q.app->zeit()->cmdweiter, Qt::LeftButton);
    QCOMPARE(f1(q.abfrage()), kHilfeProgrammablauf);
    QCOMPARE(q.abfrage()->lblAntwort->text(), QStringLiteral("_"));
    // The time is up at the next task: the protocol opens.
    for (int i = 0; i < 5 * 60; ++i)
        q.fakes.timers.fire(AbfrageEngine::kTakt);
    q.tippen(QStringLiteral("the dog"));
    QVERIFY(q.fakes.timers.fire(AbfrageEngine::kLobDauer));
    verarbeiten();
    QVERIFY(q.auswertung());
    QCOMPARE(f1(q.auswertung()->txtProtokoll), kHilfeProgrammablauf);
    QVERIFY(q.auswertung()->protokoll().contains(QStringLiteral("Übungszeit: 05:00\r\n")));
}

void TestQuizUi::hilfeNebenModalemSchirm_data()
{
    QTest::addColumn<bool>("zeitSchirm");
    QTest::newRow("Name") << false;
    QTest::newRow("Zeit") << true;
}

// The name and time screens block the selection screen beneath them, but
// not the help window that F1 on them opens.
void TestQuizUi::hilfeNebenModalemSchirm()
{
    QFETCH(bool, zeitSchirm);
    struct Sperren : QObject
    {
        QSet<QObject *> gesperrt;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::WindowBlocked)
                gesperrt.insert(o);
            else if (e->type() == QEvent::WindowUnblocked)
                gesperrt.remove(o);
            return false;
        }
    } sperren;

    Quiz q;
    q.app->frmAuswahlZeigen();
    q.auswahl()->installEventFilter(&sperren);
    q.oeffnen(q.datei);
    QTest::mouseClick(q.auswahl()->cmdWeiter, Qt::LeftButton);
    if (zeitSchirm) {
        q.app->name()->txtName->setText(QStringLiteral("Ben"));
        QTest::mouseClick(q.app->name()->cmdWeiter, Qt::LeftButton);
    }
    HelpWindow hilfe(q.dir.path());
    hilfe.installEventFilter(&sperren);
    hilfe.showPage(q.dir.filePath(kHilfeProgrammablauf));
    QVERIFY(sperren.gesperrt.contains(q.auswahl()));
    QVERIFY(!sperren.gesperrt.contains(&hilfe));
}

void TestQuizUi::farbenFlach_data()
{
    QTest::addColumn<Schirm>("schirm");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("farbe");
    const QColor knopf(216, 194, 147), option(251, 233, 159), info(241, 241, 215);
    QTest::newRow("selection, open button") << Schirm(auswahlSchirm) << "cmdDat" << knopf;
    QTest::newRow("selection, information frame") << Schirm(auswahlSchirm) << "fraInfos" << info;
    QTest::newRow("name, disabled Weiter") << Schirm(nameSchirm) << "cmdWeiter" << knopf;
    QTest::newRow("name, grade 1") << Schirm(nameSchirm) << "klassenstufe_0" << option;
    QTest::newRow("name, class frame") << Schirm(nameSchirm) << "fraKlasse" << option;
    QTest::newRow("time, Weiter") << Schirm(zeitSchirm) << "cmdweiter" << knopf;
    QTest::newRow("time, no time limit") << Schirm(zeitSchirm) << "optZeit_9" << option;
}

// The rendered pixels of the screens' buttons and frames hold the colours.
void TestQuizUi::farbenFlach()
{
    QFETCH(Schirm, schirm);
    QFETCH(QString, control);
    QFETCH(QColor, farbe);
    Quiz q;
    QWidget *fenster = schirm(q);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    auto *widget = fenster->findChild<QWidget *>(control);
    QVERIFY(widget);
    const QImage bild = widget->grab().toImage();
    // Near the bottom right corner, inside the edge, where no caption is.
    QCOMPARE(bild.pixelColor(bild.width() - 6, bild.height() - 6), farbe);
}

void TestQuizUi::einrichtungsSchirmAlsDialog_data()
{
    QTest::addColumn<bool>("zeitSchirm");
    QTest::newRow("Name") << false;
    QTest::newRow("Zeit") << true;
}

// The name and time screens are dialogs of the selection screen, so a window
// manager keeps them above it; they have no title bar. Loaded once, they
// follow the fresh selection screen of the next run.
void TestQuizUi::einrichtungsSchirmAlsDialog()
{
    QFETCH(bool, zeitSchirm);
    Quiz q;
    auto zeigen = [&]() -> QWidget * {
        q.oeffnen(q.datei);
        QTest::mouseClick(q.auswahl()->cmdWeiter, Qt::LeftButton);
        if (!zeitSchirm)
            return q.app->name();
        q.app->name()->txtName->setText(QStringLiteral("Ben"));
        QTest::mouseClick(q.app->name()->cmdWeiter, Qt::LeftButton);
        return q.app->zeit();
    };
    q.app->frmAuswahlZeigen();
    for (int lauf = 0; lauf < 2; ++lauf) {
        QWidget *schirm = zeigen();
        QVERIFY(schirm && schirm->isVisible());
        QCOMPARE(schirm->windowType(), Qt::Dialog);
        QCOMPARE(schirm->windowModality(), Qt::WindowModal);
        QVERIFY(schirm->windowHandle());
        QCOMPARE(schirm->windowHandle()->transientParent(), q.auswahl()->windowHandle());
        const Qt::WindowFlags flags = schirm->windowHandle()->flags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        for (Qt::WindowType ohne : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY2(!flags.testFlag(ohne), qPrintable(QString::number(ohne, 16)));
        // Activated by a click, the screen beneath hands the keyboard back.
        q.auswahl()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), schirm);
        // Back to a fresh selection screen through a run aborted at once.
        if (zeitSchirm) {
            QTest::mouseClick(q.app->zeit()->cmdweiter, Qt::LeftButton);
        } else {
            q.app->name()->txtName->setText(QStringLiteral("Ben"));
            QTest::mouseClick(q.app->name()->cmdWeiter, Qt::LeftButton);
            QTest::mouseClick(q.app->zeit()->cmdweiter, Qt::LeftButton);
        }
        verarbeiten();
        QVERIFY(q.abfrage());
        q.fakes.messages.answer(true);
        QTest::mouseClick(q.abfrage()->cmdabbruch, Qt::LeftButton);
        verarbeiten();
        QVERIFY(q.auswahl());
    }
}

void TestQuizUi::abbruch()
{
    Quiz q;
    q.bisZurAbfrage();
    // No keeps the run.
    q.fakes.messages.answer(false);
    QTest::mouseClick(q.abfrage()->cmdabbruch, Qt::LeftButton);
    QCOMPARE(q.fakes.messages.calls.constLast().text, QStringLiteral("Wollen Sie die Übung wirklich abbrechen?"));
    QVERIFY(q.abfrage()->isVisible());
    QCOMPARE(q.abfrage()->cmdabbruch->toolTip(), QStringLiteral("Abbruch"));

    // Yes during the first task: back to a fresh selection screen.
    q.fakes.messages.answer(true);
    QTest::mouseClick(q.abfrage()->cmdabbruch, Qt::LeftButton);
    verarbeiten();
    QVERIFY(!q.abfrage());
    QVERIFY(q.auswahl() && q.auswahl()->isVisible());
    QCOMPARE(q.auswahl()->lblDatei->text(), QStringLiteral("noch kein Übungsdatei geöffnet"));
    QVERIFY(!q.auswahl()->cmdWeiter->isEnabled());

    // Yes during the second task: the protocol reports two tasks.
    QVERIFY(q.nochmalBisZumProtokoll());
    QVERIFY(!q.abfrage());
    QVERIFY(q.auswertung()->protokoll().contains(QStringLiteral("Abfragen: 2\r\n")));
    QCOMPARE(q.beendet, 0);
}

void TestQuizUi::schliessenFragtNachDemEnde_data()
{
    QTest::addColumn<Schirm>("schirm");
    QTest::newRow("Auswahl") << Schirm(auswahlSchirm);
    QTest::newRow("Abfrage") << Schirm(abfrageSchirm);
    QTest::newRow("Auswertung") << Schirm(auswertungSchirm);
}

void TestQuizUi::schliessenFragtNachDemEnde()
{
    QFETCH(Schirm, schirm);
    Quiz q;
    QWidget *fenster = schirm(q);
    QVERIFY(fenster && fenster->isVisible());
    const int fragen = int(q.fakes.messages.calls.size());

    q.fakes.messages.answer(false);
    QVERIFY(!fenster->close());
    QVERIFY(fenster->isVisible());
    QCOMPARE(q.beendet, 0);
    if (frmAbfrage *abfrage = q.abfrage()) {
        // The clock keeps running.
        QVERIFY(q.fakes.timers.fire(AbfrageEngine::kTakt));
        QCOMPARE(abfrage->lblZeit->text(), QStringLiteral("00:01"));
    }

    q.fakes.messages.answer(true);
    QVERIFY(fenster->close());
    QCOMPARE(q.beendet, 1);
    QCOMPARE(q.fakes.messages.calls.size(), fragen + 2);
    for (int i = fragen; i < fragen + 2; ++i) {
        QCOMPARE(q.fakes.messages.calls.at(i).text, QStringLiteral("Soll das Programm wirklich beendet werden?"));
        QCOMPARE(q.fakes.messages.calls.at(i).title, QStringLiteral("Sicherheitsabfrage"));
    }
}

void TestQuizUi::protokollDialogBeginntInDokumenten()
{
    Quiz q;
    QDir(q.dir.path()).mkpath(QStringLiteral("Dokumente"));
    QDir(q.dir.path()).mkpath(QStringLiteral("klasse"));
    q.app->setDokumentenOrdner(q.dir.filePath(QStringLiteral("Dokumente")));
    q.bisZurAbfrage();
    q.fakes.messages.answer(true);
    QTest::mouseClick(q.abfrage()->cmdabbruch, Qt::LeftButton);
    verarbeiten();
    // The quiz's own exercise folder may not be writable: the first save
    // starts in the documents folder, with no name.
    QVERIFY(q.nochmalBisZumProtokoll());
    const QString ziel = q.dir.filePath(QStringLiteral("klasse/ben.txt"));
    q.fakes.files.choose(ziel);
    QTest::mouseClick(q.auswertung()->cmdSpeichern, Qt::LeftButton);
    QCOMPARE(q.fakes.files.fileRequests.constLast().folder, q.dir.filePath(QStringLiteral("Dokumente")));
    QCOMPARE(q.fakes.files.fileRequests.constLast().fileName, QString());
    QVERIFY(q.fakes.files.fileRequests.constLast().confirmOverwrite);
    QVERIFY(QFile::exists(ziel));

    // Saved again from the same screen, the name is proposed again.
    q.fakes.files.cancel();
    QTest::mouseClick(q.auswertung()->cmdSpeichern, Qt::LeftButton);
    QCOMPARE(q.fakes.files.fileRequests.constLast().fileName, ziel);

    // The next pupil's protocol proposes the folder but no name, so that one
    // Return cannot replace the last pupil's protocol.
    QTest::mouseClick(q.auswertung()->cmdAuswahl, Qt::LeftButton);
    verarbeiten();
    QVERIFY(q.nochmalBisZumProtokoll());
    q.fakes.files.cancel();
    QTest::mouseClick(q.auswertung()->cmdSpeichern, Qt::LeftButton);
    QCOMPARE(q.fakes.files.fileRequests.constLast().folder, q.dir.filePath(QStringLiteral("klasse")));
    QCOMPARE(q.fakes.files.fileRequests.constLast().fileName, QString());
    QVERIFY(q.fakes.files.fileRequests.constLast().confirmOverwrite);
}

// The protocol save against every way a write can fail, the same failures
// the editor's file commands are run against.
void TestQuizUi::protokollSchreibfehler_data()
{
    QTest::addColumn<Schreibfehler>("fehler");
    for (const Schreibfehler &f : jederSchreibfehler())
        QTest::newRow(f.name) << f;
}

void TestQuizUi::protokollSchreibfehler()
{
    QFETCH(Schreibfehler, fehler);
    if (fuerDiesenNutzerWirkungslos(fehler))
        QSKIP("root writes past any rights; 'Ordner ist eine Datei' is the refusal the kernel makes for root too");
    Quiz q;
    frmAuswertung *auswertung = zweitesProtokoll(q);
    QVERIFY(auswertung);

    // The old protocol is ben.txt in the folder "protokolle".
    const QString ordner = q.dir.filePath(QStringLiteral("protokolle"));
    const QString ziel = ordner + QStringLiteral("/ben.txt");
    QVERIFY(QDir().mkpath(ordner));
    QVERIFY(schreiben(ziel, "alt\r\n"));
    QString zeuge = ziel;
    QVERIFY(fehler.herrichten(ordner, ziel, zeuge));
    const QString vorher = zustand(zeuge);
    const QStringList nachbarn = eintraege(q.dir.path());
    if (fehler.kapazitaet >= 0)
        q.fakes.writer.failAfter(fehler.kapazitaet);
    const int meldungen = int(q.fakes.messages.calls.size());
    const QString text = auswertung->protokoll();

    q.fakes.files.choose(ziel);
    QTest::mouseClick(auswertung->cmdSpeichern, Qt::LeftButton);
    rechteZurueck(ordner);

    QCOMPARE(q.fakes.messages.calls.size(), meldungen + 1);
    QCOMPARE(q.fakes.messages.calls.constLast().text,
             QStringLiteral("Das Protokoll kann leider nicht gespeichert werden."));
    QCOMPARE(q.fakes.messages.calls.constLast().title, QStringLiteral("Fehler"));
    QVERIFY(!q.fakes.messages.calls.constLast().question);
    QVERIFY(!q.fakes.messages.calls.constLast().details.isEmpty());
    QCOMPARE(zustand(zeuge), vorher);
    QCOMPARE(eintraege(q.dir.path()), nachbarn);
    if (QFileInfo(ordner).isDir())
        QCOMPARE(eintraege(ordner), QStringList{QStringLiteral("ben.txt")});
    // The protocol is still there to be saved elsewhere.
    QVERIFY(auswertung->isVisible());
    QCOMPARE(auswertung->protokoll(), text);
}

void TestQuizUi::protokollBearbeitenUndSpeichern_data()
{
    // What the pupil does to the text, what the screen then holds, whether
    // the dialog is answered, and what is on disk after "Speichern" (an old
    // protocol "alt" is there before).
    QTest::addColumn<Bearbeiten>("bearbeiten");
    QTest::addColumn<QString>("protokoll");
    QTest::addColumn<bool>("waehlen");
    QTest::addColumn<QByteArray>("datei");
    // Replaced by its nearest letter, or left out when it has none.
    QTest::newRow("fremde Zeichen ersetzt")
        << &fremdeZeichen << QStringLiteral("SBen c\r\n") << true << QByteArray("SBen c\r\n\r\n");
    // A no-break space stays one; Shift+Enter is an ordinary line end, in
    // the box, the file and the printout alike.
    QTest::newRow("Sonderzeichen gespeichert") << &sonderzeichen << QStringLiteral("Ben\u00A0M\u201Cller\r\n7b") << true
                                               << QByteArray("Ben\xA0M\x93ller\r\n7b\r\n");
    // Cancelled: nothing written, nothing said.
    QTest::newRow("abgebrochen") << &einfacherName << QStringLiteral("Ben Müller\r\n") << false
                                 << QByteArray("alt\r\n");
}

void TestQuizUi::protokollBearbeitenUndSpeichern()
{
    QFETCH(Bearbeiten, bearbeiten);
    QFETCH(QString, protokoll);
    QFETCH(bool, waehlen);
    QFETCH(QByteArray, datei);
    Quiz q;
    frmAuswertung *auswertung = zweitesProtokoll(q);
    QVERIFY(auswertung);
    const QString txt = q.dir.filePath(QStringLiteral("alt.txt"));
    QVERIFY(schreiben(txt, "alt\r\n"));
    const int meldungen = int(q.fakes.messages.calls.size());

    bearbeiten(auswertung->txtProtokoll);
    QCOMPARE(auswertung->protokoll(), protokoll);
    if (waehlen)
        q.fakes.files.choose(txt);
    else
        q.fakes.files.cancel();
    QTest::mouseClick(auswertung->cmdSpeichern, Qt::LeftButton);

    QCOMPARE(lesen(txt), datei);
    QCOMPARE(q.fakes.messages.calls.size(), meldungen);
    QCOMPARE(auswertung->protokoll(), protokoll);
    QVERIFY(auswertung->isVisible());
}

void TestQuizUi::protokollBeenden_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Nein behaelt alles") << false;
    QTest::newRow("Ja beendet") << true;
}

void TestQuizUi::protokollBeenden()
{
    QFETCH(bool, ja);
    Quiz q;
    frmAuswertung *auswertung = zweitesProtokoll(q);
    QVERIFY(auswertung);
    einfacherName(auswertung->txtProtokoll);
    const int meldungen = int(q.fakes.messages.calls.size());

    q.fakes.messages.answer(ja);
    QTest::mouseClick(auswertung->cmdEnde, Qt::LeftButton);

    QCOMPARE(q.fakes.messages.calls.size(), meldungen + 1);
    QVERIFY(q.fakes.messages.calls.constLast().question);
    QCOMPARE(q.beendet, ja ? 1 : 0);
    if (!ja) {
        QVERIFY(auswertung->isVisible());
        QCOMPARE(auswertung->protokoll(), QStringLiteral("Ben Müller\r\n"));
    }
}

QTEST_MAIN(TestQuizUi)
#include "test_quiz_ui.moc"
