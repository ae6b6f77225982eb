/*
 * Checks that a file handed to the quiz by command-line argument or by a drop on the selection
 * screen gives the same labels, button state, messages and question count as the same file chosen
 * in the open dialog. Each row first runs the dialog path in one Quiz and records what it shows,
 * then uses the other path in a fresh Quiz and compares field by field. The files live in a
 * temporary folder filled once: two readable exercises and one broken file, while "fehlt.wlq" is
 * never created.
 */
#include "ablegen.h"
#include "appsetup.h"
#include "mdlvariablen.h"
#include "quizharness.h"
#include "uebunganlegen.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

// A file given to the quiz on its command line or dropped on the selection
// screen loads exactly as the same file chosen in the open dialog.
class TestQuizDateiuebergabe : public QObject
{
    Q_OBJECT
private:
    // What the selection screen shows and what the pupil was told.
    struct Anzeige
    {
        QString datei, anzahl, sprechen;
        bool weiter;
        QStringList meldungen;
        int fragen;
    };

    // Takes a snapshot of the selection screen and of the messages the fakes recorded, so two
    // separate Quiz instances can be compared.
    static Anzeige anzeige(Quiz &q)
    {
        frmAuswahl *a = q.app->auswahl();
        return {a->lblDatei->text(),       a->lblAnzahl->text(),     a->lblSprechen->text(),
                a->cmdWeiter->isEnabled(), q.fakes.messages.texts(), q.app->variablen().intFragenanzahl};
    }

    // Lives for the whole test case, so the files made in initTestCase serve every row.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        const Datensatz hund{"der Hund", "", "", "the dog", "", ""};
        const Datensatz katze{"die Katze", "", "", "the cat", "", ""};
        QVERIFY(uebungAnlegen(m_dir.filePath(QStringLiteral("zwei.wlq")), {hund, katze}));
        QVERIFY(uebungAnlegen(m_dir.filePath(QStringLiteral("eine.wlq")), {hund}));
        QFile kaputt(m_dir.filePath(QStringLiteral("kaputt.wlq")));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        // The length is given because the literal holds a NUL byte, and a plain char pointer would
        // stop there.
        kaputt.write(QByteArray("Ibvt\r\n\x00\r\n", 8));
    }

    void wieImDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("abgelegt"); // dropped, else named on the command line
        // The dialog path's own outcome, so the comparison compares something;
        // empty where it is not checked.
        QTest::addColumn<QString>("anzahlImDialog");
        QTest::addColumn<QStringList>("meldungenImDialog");
        const QStringList keine;
        const QStringList nichtGeoeffnet{QStringLiteral("Diese Datei kann leider nicht geöffnet werden.")};
        const struct
        {
            const char *name;
            QString anzahl;
            QStringList meldungen;
        } dateien[] = {{"zwei.wlq", QStringLiteral("2 Fragen"), keine},
                       {"eine.wlq", QString(), keine},
                       {"kaputt.wlq", QString(), keine},
                       {"fehlt.wlq", QString(), nichtGeoeffnet}};
        for (const auto &datei : dateien) {
            // Each file is used twice, once per handover path, which gives eight rows.
            for (const bool abgelegt : {false, true})
                QTest::addRow("%s, %s", datei.name, abgelegt ? "drop" : "argument")
                    << datei.name << abgelegt << datei.anzahl << datei.meldungen;
        }
    }
    void wieImDialog()
    {
        QFETCH(QString, name);
        QFETCH(bool, abgelegt);
        QFETCH(QString, anzahlImDialog);
        QFETCH(QStringList, meldungenImDialog);
        const QString path = m_dir.filePath(name);

        Quiz dialog;
        dialog.app->frmAuswahlZeigen();
        dialog.fakes.files.choose(path);
        QTest::mouseClick(dialog.app->auswahl()->cmdDat, Qt::LeftButton);
        // Makes sure the expected snapshot really came through the dialog opened on the selection
        // screen.
        QCOMPARE(dialog.fakes.files.owners, QList<QWidget *>{dialog.app->auswahl()});
        const Anzeige erwartet = anzeige(dialog);

        // A separate Quiz, so that no state from the dialog run carries over.
        Quiz q;
        frmAuswahl *auswahl = q.app->frmAuswahlZeigen();
        if (abgelegt) {
            QVERIFY(ablegen(auswahl, {QUrl::fromLocalFile(path)}));
            // The dropped file shows up only after events are processed, so the test waits for the
            // label to show its name.
            QVERIFY(QTest::qWaitFor([&] { return auswahl->lblDatei->text() == name; }));
        } else {
            // The list is shaped like a command line, with the program name first and the file
            // after it.
            auswahl->dateiOeffnen(fileChoiceFor(startDatei({QStringLiteral("wortello"), path})));
        }
        const Anzeige gezeigt = anzeige(q);
        QCOMPARE(gezeigt.datei, erwartet.datei);
        QCOMPARE(gezeigt.anzahl, erwartet.anzahl);
        QCOMPARE(gezeigt.sprechen, erwartet.sprechen);
        QCOMPARE(gezeigt.weiter, erwartet.weiter);
        QCOMPARE(gezeigt.meldungen, erwartet.meldungen);
        QCOMPARE(gezeigt.fragen, erwartet.fragen);
        // Neither handover path may open a file dialog.
        QCOMPARE(q.fakes.files.fileRequests.size(), 0);
        // Ties the comparison to known values, so that two equally wrong results cannot pass.
        if (!anzahlImDialog.isEmpty())
            QCOMPARE(gezeigt.anzahl, anzahlImDialog);
        if (!meldungenImDialog.isEmpty())
            QCOMPARE(gezeigt.meldungen, meldungenImDialog);
    }

    void ablegenNurEinerDatei()
    {
        Quiz q;
        frmAuswahl *auswahl = q.app->frmAuswahlZeigen();
        // Two files at once and a non-local URL must both be refused.
        QVERIFY(!ablegen(auswahl,
                         {QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("zwei.wlq"))),
                          QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("eine.wlq")))}));
        QVERIFY(!ablegen(auswahl, {QUrl(QStringLiteral("https://example.org/zwei.wlq"))}));
        // A short wait lets any queued load run before the test checks that the screen is
        // unchanged.
        QTest::qWait(20);
        QCOMPARE(auswahl->lblDatei->text(), QStringLiteral("noch kein Übungsdatei geöffnet"));
        QVERIFY(!auswahl->cmdWeiter->isEnabled());
    }
};

QTEST_MAIN(TestQuizDateiuebergabe)
#include "test_quiz_dateiuebergabe.moc"
