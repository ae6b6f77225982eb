#pragma once

#include "abfrageengine.h"
#include "dateien.h"
#include "fakes.h"
#include "frmabfrage.h"
#include "frmauswahl.h"
#include "frmauswertung.h"
#include "frmname.h"
#include "frmzeit.h"
#include "quizapp.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The quiz program driven through its real screens on fake services.

inline Datensatz satz(const QString &a, const QString &b)
{
    Datensatz d;
    d.Spr1A = a;
    d.Spr2A = b;
    return d;
}

// Lets the screen changes that wait for the end of an event happen.
inline void verarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QColor farbe(QWidget *w, QPalette::ColorRole role)
{
    return w->palette().color(role);
}

inline int taste(const QString &zeichen)
{
    return zeichen == QLatin1String(" ") ? AbfrageEngine::kLeertaste
                                         : int(AbfrageEngine::tastenTabelle().indexOf(zeichen));
}

// The quiz program on fake services, with a small exercise file.
struct Quiz
{
    QTemporaryDir dir;
    FakeServices fakes;
    int beendet = 0;
    std::unique_ptr<QuizApp> app;
    QString datei;

    // fragen stands in for the fake message boxes, a real one for instance.
    explicit Quiz(MessageService *fragen = nullptr)
    {
        Services services = fakes.services();
        if (fragen)
            services.messages = fragen;
        app = std::make_unique<QuizApp>(services);
        QObject::connect(app.get(), &QuizApp::programmBeendet, app.get(), [this] { ++beendet; });
        app->setVokabelOrdner(dir.path());
        app->setDokumentenOrdner(dir.path());
        datei = dir.filePath(QStringLiteral("tiere.wlq"));
        QVERIFY(uebungAnlegen(datei,
                              {satz(QStringLiteral("der Hund"), QStringLiteral("the dog")),
                               satz(QStringLiteral("die Katze"), QStringLiteral("the cat"))}));
        // The draw always takes the first record of the pool.
        fakes.random.setFallback(0.0);
    }

    frmAuswahl *auswahl() const { return app->auswahl(); }
    frmAbfrage *abfrage() const { return app->abfrage(); }
    frmAuswertung *auswertung() const { return app->auswertung(); }

    void oeffnen(const QString &path)
    {
        fakes.files.choose(path);
        QTest::mouseClick(auswahl()->cmdDat, Qt::LeftButton);
    }

    // From a fresh selection screen to the first task.
    void bisZurAbfrage(const QString &minuten = QStringLiteral("5"))
    {
        app->frmAuswahlZeigen();
        oeffnen(datei);
        QTest::mouseClick(auswahl()->cmdWeiter, Qt::LeftButton);
        app->name()->txtName->setText(QStringLiteral("Ben"));
        QTest::mouseClick(app->name()->cmdWeiter, Qt::LeftButton);
        // No minutes: "ohne Zeitbegrenzung".
        if (minuten.isEmpty())
            QTest::mouseClick(app->zeit()->optZeit.at(9), Qt::LeftButton);
        else
            app->zeit()->txtMinuten->setText(minuten);
        QTest::mouseClick(app->zeit()->cmdweiter, Qt::LeftButton);
        verarbeiten();
    }

    // Back on the selection screen: open the file again, keep name and time,
    // answer the first task and abort during the second.
    bool nochmalBisZumProtokoll()
    {
        oeffnen(datei);
        QTest::mouseClick(auswahl()->cmdWeiter, Qt::LeftButton);
        QTest::mouseClick(app->name()->cmdWeiter, Qt::LeftButton);
        QTest::mouseClick(app->zeit()->cmdweiter, Qt::LeftButton);
        verarbeiten();
        tippen(QStringLiteral("the dog"));
        if (!fakes.timers.fire(AbfrageEngine::kLobDauer))
            return false;
        fakes.messages.answer(true);
        QTest::mouseClick(abfrage()->cmdabbruch, Qt::LeftButton);
        verarbeiten();
        return auswertung() != nullptr;
    }

    // Types on the keyboard, as the pupil does, into the quiz screen.
    void tippen(const QString &text) { QTest::keyClicks(abfrage(), text); }
    void klicken(const QString &zeichen) { QTest::mouseClick(abfrage()->cmdTast.at(taste(zeichen)), Qt::LeftButton); }
};
