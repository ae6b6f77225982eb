// Walks every screen of the quiz and the editor through their real windows on
// fake services and saves each window as <folder>/<name>.png.
#include "abfrageengine.h"
#include "appsetup.h"
#include "bilder.h"
#include "cp1252.h"
#include "druckvorschau.h"
#include "editordokument.h"
#include "fakes.h"
#include "filewriter.h"
#include "frmabfrage.h"
#include "frmauswahl.h"
#include "frmauswertung.h"
#include "frmbegruessung.h"
#include "frmeingabe.h"
#include "frmloesung.h"
#include "frmname.h"
#include "frmprotokolle.h"
#include "frmstart.h"
#include "frmzeit.h"
#include "helpwindow.h"
#include "hilfe.h"
#include "mdlvariablen.h"
#include "protokoll.h"
#include "protokollbefehl.h"
#include "qtservices.h"
#include "quizapp.h"
#include "suchleiste.h"
#include "tabelleladen.h"
#include "uebungsdatei.h"
#include "vokabeltabelle.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Root of the sample data, fixed at build time by a compile definition; the vocabulary files and
// the help pages are read from below it.
const QString kDaten = QStringLiteral(WORTELLO_DATA_SOURCE);

// Saves window pictures into one folder and counts each failed save, so main can report failure
// after all screens have still been taken.
class Aufnahme
{
public:
    explicit Aufnahme(const QString &folder) : m_folder(folder) {}

    void speichern(QWidget *window, const QString &name) { speichern(bild(window), name); }

    // Takes a finished picture, such as one with a popup painted over a window.
    void speichern(const QPixmap &pixmap, const QString &name)
    {
        const QString path = m_folder.filePath(name + QStringLiteral(".png"));
        // A null picture or a failed write is reported on stderr and counted, but the run goes on
        // to the next screen.
        if (pixmap.isNull() || !pixmap.save(path)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
            ++m_fehler;
            return;
        }
        // Each saved path goes to stdout, one per line.
        std::printf("%s\n", qPrintable(path));
    }

    // Lets pending events run first, so the grab shows the window laid out and repainted after the
    // last click or key.
    static QPixmap bild(QWidget *window)
    {
        warten();
        return window->grab();
    }

    // Without a running event loop, posted events and deferred deletes of closed dialogs would
    // wait; five rounds also deliver events posted while earlier ones were handled.
    static void warten()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    int fehler() const { return m_fehler; }

private:
    QDir m_folder;
    int m_fehler = 0;
};

// Keys go to the given widget, and the events they cause are settled before the next step.
void tippen(QWidget *window, const QString &text)
{
    QTest::keyClicks(window, text);
    Aufnahme::warten();
}

// The quiz from the splash to the protocol, with a wrong character, the
// solution popup and the praise on the way.
void quiz(Aufnahme &aufnahme)
{
    FakeServices fakes;
    // The fake random source answers 0.0 whenever nothing else is queued, so the same questions
    // come up on every run.
    fakes.random.setFallback(0.0);
    QuizApp app(fakes.services());
    // The fake clock gives the date as a German desktop shows it, on the day
    // the pictures were taken.
    app.setVokabelOrdner(kDaten + QStringLiteral("/vokabeln"));

    {
        // Kept in its own scope, so the splash is gone before the quiz windows appear.
        frmBegruessung splash(bilder::kBegruessung, false, fakes.timers, {});
        splash.show();
        aufnahme.speichern(&splash, QStringLiteral("quiz_begruessung"));
    }

    app.frmAuswahlZeigen();
    // The answer for the fake file dialog is queued before the click that opens it.
    fakes.files.choose(kDaten + QStringLiteral("/vokabeln/tiere_englisch.wlq"));
    app.auswahl()->cmdDat->click();
    aufnahme.speichern(app.auswahl(), QStringLiteral("quiz_auswahl"));

    app.auswahl()->cmdWeiter->click();
    frmName *name = app.name();
    name->txtName->setText(QStringLiteral("Lena Hoffmann"));
    name->klassenstufe.at(6)->click();
    name->optKlassengruppe.at(1)->click();
    aufnahme.speichern(name, QStringLiteral("quiz_name"));

    name->cmdWeiter->click();
    frmZeit *zeit = app.zeit();
    zeit->optZeit.at(2)->click();
    aufnahme.speichern(zeit, QStringLiteral("quiz_zeit"));

    zeit->cmdweiter->click();
    // Settles events so the quiz window exists before it is fetched.
    Aufnahme::warten();
    frmAbfrage *abfrage = app.abfrage();
    // Calls the engine's timer handler directly 83 times instead of waiting on real time, so the
    // screen shows the same count on every run.
    for (int i = 0; i < 83; ++i)
        abfrage->engine().tmrZeit_Timer();
    const QString loesung = app.variablen().strLoesungen[0];
    // Needs an answer of at least three characters, since the third one is read below.
    tippen(abfrage, loesung.left(2));
    // A character that cannot continue the answer.
    tippen(abfrage, loesung.at(2) == QLatin1Char('x') ? QStringLiteral("q") : QStringLiteral("x"));
    aufnahme.speichern(abfrage, QStringLiteral("quiz_abfrage"));

    // The popup stands over the middle of the quiz screen.
    abfrage->cmdWeissNicht->click();
    // The solution popup is a window of its own and is missing from the grab of the quiz, so it is
    // grabbed apart and painted centred; for an 800×600 window and a 300×200 popup it lands at
    // (250, 200).
    QPixmap mitLoesung = Aufnahme::bild(abfrage);
    {
        const QPixmap popup = Aufnahme::bild(abfrage->loesung());
        QPainter painter(&mitLoesung);
        painter.drawPixmap((mitLoesung.width() - popup.width()) / 2, (mitLoesung.height() - popup.height()) / 2, popup);
    }
    aufnahme.speichern(mitLoesung, QStringLiteral("quiz_loesung"));
    // Runs what the solution timer would run, taking the quiz on past the popup.
    abfrage->engine().tmrLoesung_Timer();
    Aufnahme::warten();

    // Typing the whole first answer correctly brings up the praise.
    tippen(abfrage, app.variablen().strLoesungen[0]);
    aufnahme.speichern(abfrage, QStringLiteral("quiz_lob"));
    abfrage->engine().tmrNaechsteAufg_Timer();
    Aufnahme::warten();

    // The fake message box is told to say yes before the cancel click asks for confirmation; the
    // quiz then shows its evaluation.
    fakes.messages.answer(true);
    abfrage->cmdabbruch->click();
    Aufnahme::warten();
    aufnahme.speichern(app.auswertung(), QStringLiteral("quiz_protokoll"));
    app.auswertung()->hide();

    // The real help service, not a fake, showing the help pages from the data folder.
    QtHelpService hilfe(kDaten + QStringLiteral("/KALDO_Hilfe"));
    hilfe.showTopic(kHilfeProgrammablauf);
    aufnahme.speichern(hilfe.helpWindow(), QStringLiteral("hilfe"));
    hilfe.helpWindow()->hide();
}

// The editor: splash, the main window with an opened file, the input form
// for a new record and for one being edited.
void editor(Aufnahme &aufnahme)
{
    FakeServices fakes;
    // Documents folder of the editor's dialogs; it is removed when the function returns.
    QTemporaryDir dokumente;
    {
        frmBegruessung splash(QStringLiteral(":/editor/begruessung.svg"), true, fakes.timers, {});
        splash.show();
        aufnahme.speichern(&splash, QStringLiteral("editor_begruessung"));
    }

    frmStart start(fakes.services(), dokumente.path());
    start.show();
    fakes.files.choose(kDaten + QStringLiteral("/vokabeln/alltag_englisch.wlq"));
    start.cmdOeffnen->click();
    // Selects the third record so the list shows a highlighted row; the opened file must have at
    // least three records.
    start.lstFragen->setCurrentIndex(start.lstFragen->model()->index(2, 0));
    aufnahme.speichern(&start, QStringLiteral("editor_start"));

    start.cmdDatensatzNeu->click();
    frmEingabe *neu = start.eingabe();
    neu->txtSpr1A->setPlainText(QStringLiteral("der Regenschirm"));
    neu->txtSpr2A->setPlainText(QStringLiteral("the umbrella"));
    aufnahme.speichern(neu, QStringLiteral("editor_neu"));
    // Cancelled, so the new record never reaches the document.
    neu->cmdAbbrechen->click();
    Aufnahme::warten();

    // Selects the same record again so the edit form opens on it.
    start.lstFragen->setCurrentIndex(start.lstFragen->model()->index(2, 0));
    start.cmdDatensatzBearbeiten->click();
    aufnahme.speichern(start.eingabe(), QStringLiteral("editor_bearbeiten"));
    start.eingabe()->cmdAbbrechen->click();
    Aufnahme::warten();

    start.suchleiste->oeffnen();
    tippen(start.suchleiste->txtSuche, QStringLiteral("the"));
    // F3 moves on to the next match of the search text.
    QTest::keyClick(start.suchleiste->txtSuche, Qt::Key_F3);
    aufnahme.speichern(&start, QStringLiteral("editor_suche"));
    start.suchleiste->schliessen();

    // The "Datei" menu as it drops down: the window with the open menu
    // painted at its place.
    start.lstFragen->clearSelection();
    // The menu is found by its object name.
    QMenu *datei = start.menuBar()->findChild<QMenu *>(QStringLiteral("mnuDatei"));
    start.menuBar()->setActiveAction(datei->menuAction());
    Aufnahme::warten();
    {
        QPixmap fenster = Aufnahme::bild(&start);
        QPainter maler(&fenster);
        // An open menu is a separate top-level popup, so it is grabbed apart and painted at its
        // global position mapped into the window.
        maler.drawPixmap(start.mapFromGlobal(datei->pos()), datei->grab());
        maler.end();
        aufnahme.speichern(fenster, QStringLiteral("editor_menue_datei"));
    }
    // Closing the menu and clearing the active action keeps it from catching the input of the next
    // steps.
    datei->hide();
    start.menuBar()->setActiveAction(nullptr);
    Aufnahme::warten();

    // The print preview showing the test sheet.
    start.mnuDruckvorschau->trigger();
    Druckvorschau *vorschau = start.vorschau();
    vorschau->druckart()->setCurrentIndex(1);
    aufnahme.speichern(vorschau, QStringLiteral("editor_testblatt"));
    vorschau->close();
    Aufnahme::warten();

    // Three pupils' protocols as the quiz writes them, one practised the
    // other way round, and a file that is none.
    const QVector<Datensatz> records = start.dokument().tabelle().records();
    QStringList pfade;
    const QList<QPair<QString, QList<int>>> klasse{{QStringLiteral("Lena 6a"), {1, 4, 7}},
                                                   {QStringLiteral("Jonas 6a"), {4, 9}},
                                                   {QStringLiteral("Mia 6a"), {1, 4, 12}}};
    for (const auto &[name, fehler] : klasse) {
        VokabelTabelle tabelle;
        mdlVariablen var;
        (void)tabelleLadenBytes(*DateiKodieren(records), tabelle, var);
        for (const int i : fehler) {
            // Indices beyond the record count are skipped.
            if (i < records.size()) {
                tabelle.loesungsZaehler().setItem(i, QStringLiteral("2"));
                // The typo sits two records further on and wraps at the end; with 10 records,
                // index 9 marks record 1.
                tabelle.tippfehlerZaehler().setItem((i + 2) % records.size(), QStringLiteral("1"));
            }
        }
        // For Jonas, stem k is swapped with stem k+3 for k from 0 to 2.
        if (name.startsWith(QLatin1String("Jonas"))) {
            for (int k = 0; k < 3; ++k)
                tabelle.stamm(k).tauschen(tabelle.stamm(k + 3));
        }
        // The protocol head is the pupil's name followed by an empty line, with CRLF line ends.
        var.strProtokollKopf = name + QStringLiteral("\r\n\r\n");
        // Fixed date and time keep the picture the same whatever day it is taken.
        const QString text = protokollText(var, tabelle, QStringLiteral("03.03.2026"), QStringLiteral("12:40"),
                                           QStringLiteral("30. Aufgabe"), QStringLiteral("7 Fehler"));
        // Named after the first word only, so "Lena 6a" becomes Lena.txt.
        QFile file(dokumente.filePath(name.section(QLatin1Char(' '), 0, 0) + QStringLiteral(".txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write(*cp1252::encode(text + QStringLiteral("\r\n")));
        pfade.append(file.fileName());
    }
    // A vocabulary file stands in the list as the file that is no protocol.
    pfade.append(kDaten + QStringLiteral("/vokabeln/tiere_englisch.wlq"));
    // Replaces the file choice with a function that returns the prepared paths, captured by copy.
    start.protokolle->setWahl([pfade](QWidget *, const QString &) { return pfade; });
    start.mnuProtokolle->trigger();
    frmProtokolle *auswertung = start.protokolle->auswertung();
    auswertung->cmbSortierung->setCurrentIndex(1);
    aufnahme.speichern(auswertung, QStringLiteral("editor_protokolle"));
    auswertung->close();
    Aufnahme::warten();
    start.hide();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    // Windows are shown and closed all through the run; this keeps Qt from quitting when the last
    // visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Without an argument, pictures go to docs/screenshots below the working directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    Aufnahme aufnahme(folder);
    quiz(aufnahme);
    editor(aufnahme);
    // Exits with 1 when any picture could not be saved.
    return aufnahme.fehler() == 0 ? 0 : 1;
}
