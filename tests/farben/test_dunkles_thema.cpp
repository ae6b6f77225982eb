// A desktop with a dark colour scheme hands the programs a dark palette
// before they start. The screens fix their backgrounds light; their text
// must stay in the colours the screens give it, not turn light with the
// desktop.

#include "quizharness.h"

#include "appsetup.h"
#include "editorharness.h"
#include "farben.h"
#include "frmeingabe.h"
#include "frmloesung.h"
#include "frmstart.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPlainTextEdit>

namespace {

// The dark scheme of a desktop: light text on dark grey.
QPalette dunkel()
{
    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole r :
             {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
            p.setColor(g, r, QColor(53, 53, 53));
        for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                            QPalette::ToolTipText, QPalette::BrightText, QPalette::HighlightedText})
            p.setColor(g, r, QColor(238, 238, 236));
    }
    return p;
}

// Both programs, each on fake services.
struct Programme
{
    Quiz quiz;
    EditorHarness<frmStart> editor;
};

using Schirm = QWidget *(*)(Programme &);

QWidget *auswahl(Programme &p)
{
    QWidget *schirm = p.quiz.app->frmAuswahlZeigen();
    p.quiz.oeffnen(p.quiz.datei);
    return schirm;
}

QWidget *name(Programme &p)
{
    auswahl(p);
    p.quiz.app->frmNameZeigen();
    p.quiz.app->name()->txtName->setText(QStringLiteral("Ben"));
    return p.quiz.app->name();
}

QWidget *zeit(Programme &p)
{
    auswahl(p);
    p.quiz.app->frmZeitZeigen();
    return p.quiz.app->zeit();
}

QWidget *abfrage(Programme &p)
{
    p.quiz.bisZurAbfrage();
    return p.quiz.abfrage();
}

QWidget *loesung(Programme &p)
{
    abfrage(p)->findChild<QPushButton *>(QStringLiteral("cmdWeissNicht"))->click();
    return p.quiz.abfrage()->loesung();
}

QWidget *auswertung(Programme &p)
{
    abfrage(p);
    p.quiz.tippen(QStringLiteral("the dog"));
    if (!p.quiz.fakes.timers.fire(AbfrageEngine::kLobDauer))
        return nullptr;
    p.quiz.fakes.messages.answer(true);
    QTest::mouseClick(p.quiz.abfrage()->cmdabbruch, Qt::LeftButton);
    verarbeiten();
    return p.quiz.auswertung();
}

QWidget *editor(Programme &p)
{
    frmStart &start = p.editor.bauen();
    p.editor.fakes.files.choose(p.quiz.datei);
    start.cmdOeffnen->click();
    start.show();
    return &start;
}

QWidget *eingabe(Programme &p)
{
    auto *start = static_cast<frmStart *>(editor(p));
    start->cmdDatensatzNeu->click();
    start->eingabe()->txtSpr1A->setPlainText(QStringLiteral("der Hund"));
    return start->eingabe();
}

int abstand(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// How near the rendered control comes to the colour anywhere: 0 where a
// pixel has it exactly; the cores of the glyphs of a caption do.
int naechsterAbstand(const QImage &bild, const QColor &farbe)
{
    int best = 3 * 255;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            best = std::min(best, abstand(bild.pixelColor(x, y), farbe));
    }
    return best;
}

} // namespace

Q_DECLARE_METATYPE(Schirm)

class TestDunklesThema : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paletteFuellt();
    void schrift_data();
    void schrift();
};

void TestDunklesThema::initTestCase()
{
    // As the desktop's theme does, before the program sets itself up.
    QApplication::setPalette(dunkel());
    setUpApplication(*qApp);
}

// The program's palette sets every role, so a theme fills in none.
void TestDunklesThema::paletteFuellt()
{
    const QPalette programm = programmPalette();
    const QPalette aufgeloest = programm.resolve(dunkel());
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto gruppe = QPalette::ColorGroup(g);
            const auto rolle = QPalette::ColorRole(r);
            if (rolle == QPalette::NoRole)
                continue;
            QCOMPARE(aufgeloest.color(gruppe, rolle), programm.color(gruppe, rolle));
        }
    }
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), kSchwarz);
}

void TestDunklesThema::schrift_data()
{
    QTest::addColumn<Schirm>("schirm");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("text");
    // The background at the bottom right corner, inside the edge; none
    // where the control has no background of its own.
    QTest::addColumn<QColor>("grund");
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), keiner;
    QTest::newRow("Auswahl, Knopf") << Schirm(auswahl) << "cmdDat" << schwarz << kButtonFarbe;
    QTest::newRow("Auswahl, Sprechblase") << Schirm(auswahl) << "lblSprechen" << schwarz << keiner;
    QTest::newRow("Auswahl, Informationen") << Schirm(auswahl) << "fraInfos" << schwarz << kInfoFarbe;
    QTest::newRow("Auswahl, Übungsdatei") << Schirm(auswahl) << "lblDatei" << schwarz << keiner;
    QTest::newRow("Name, Klassenstufe") << Schirm(name) << "klassenstufe_0" << schwarz << kOptionFarbe;
    QTest::newRow("Name, Textfeld") << Schirm(name) << "txtName" << schwarz << weiss;
    QTest::newRow("Zeit, Option") << Schirm(zeit) << "optZeit_0" << schwarz << kOptionFarbe;
    QTest::newRow("Abfrage, Taste") << Schirm(abfrage) << "cmdTast_0" << schwarz << kButtonFarbe;
    QTest::newRow("Abfrage, Frage") << Schirm(abfrage) << "lblFrage" << schwarz << keiner;
    QTest::newRow("Abfrage, Fragenanzahl") << Schirm(abfrage) << "lblFragenanzahl" << schwarz << keiner;
    QTest::newRow("Lösung, Überschrift") << Schirm(loesung) << "Label1" << schwarz << QColor(255, 255, 192);
    QTest::newRow("Lösung, Lösung") << Schirm(loesung) << "lblLoesung" << QColor(192, 0, 0) << QColor(255, 255, 192);
    QTest::newRow("Protokoll, Text") << Schirm(auswertung) << "txtProtokoll" << schwarz << weiss;
    QTest::newRow("Protokoll, Knopf") << Schirm(auswertung) << "cmdAuswahl" << schwarz << kButtonFarbe;
    QTest::newRow("Editor, Knopf") << Schirm(editor) << "cmdDatensatzNeu" << schwarz << kButtonFarbe;
    QTest::newRow("Editor, Liste") << Schirm(editor) << "lstFragen" << schwarz << weiss;
    QTest::newRow("Editor, Anzahl") << Schirm(editor) << "lblAnzahl" << schwarz << keiner;
    QTest::newRow("Eingabe, Textfeld") << Schirm(eingabe) << "txtSpr1A" << schwarz << weiss;
}

// Rendered pixels: the caption in its colour, on the background it has.
void TestDunklesThema::schrift()
{
    QFETCH(Schirm, schirm);
    QFETCH(QString, control);
    QFETCH(QColor, text);
    QFETCH(QColor, grund);
    Programme p;
    QWidget *fenster = schirm(p);
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    auto *widget = fenster->findChild<QWidget *>(control);
    QVERIFY(widget);
    // Lists and text boxes: the area of the text, without the scroll bars.
    if (auto *flaeche = qobject_cast<QAbstractScrollArea *>(widget))
        widget = flaeche->viewport();
    const QImage bild = widget->grab().toImage();
    QVERIFY2(
        naechsterAbstand(bild, text) <= 60,
        qPrintable(
            QStringLiteral("no pixel near %1, nearest %2 away").arg(text.name()).arg(naechsterAbstand(bild, text))));
    if (grund.isValid())
        QCOMPARE(bild.pixelColor(bild.width() - 6, bild.height() - 6), grund);
}

QTEST_MAIN(TestDunklesThema)
#include "test_dunkles_thema.moc"
