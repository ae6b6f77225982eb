#include "appsetup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The install tree: both programs under bin, their data under share, and the
// desktop files where desktops look for them. The programs started from it
// must come up with their first window.
class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(WORTELLO_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(WORTELLO_BUILD_DIR), QStringLiteral("--prefix"),
                       m_prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    void treeHoldsEverything_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : {"bin/wortello", "bin/Wortello-Eingabemodul",
                                 "share/wortello/vokabeln/tiere_englisch.wlq",
                                 "share/wortello/KALDO_Hilfe/willkommen.htm",
                                 "share/wortello/KALDO_Hilfe/_Programminformationen/programmablauf.htm",
                                 "share/applications/de.kaldo.Wortello.desktop",
                                 "share/applications/de.kaldo.WortelloEingabemodul.desktop",
                                 "share/man/man1/wortello.1.gz",
                                 "share/man/man1/Wortello-Eingabemodul.1.gz",
                                 "share/metainfo/de.kaldo.Wortello.metainfo.xml",
                                 "share/metainfo/de.kaldo.WortelloEingabemodul.metainfo.xml",
                                 "share/mime/packages/de.kaldo.wortello-uebung.xml",
                                 "share/mime/packages/de.kaldo.wortello-austausch.xml",
                                 "share/icons/hicolor/scalable/apps/de.kaldo.Wortello.svg",
                                 "share/icons/hicolor/48x48/apps/de.kaldo.Wortello.png",
                                 "share/icons/hicolor/256x256/apps/de.kaldo.WortelloEingabemodul.png",
                                 "share/icons/hicolor/scalable/mimetypes/application-x-wortello-uebung.svg",
                                 "share/icons/hicolor/32x32/mimetypes/application-x-wortello-uebung.png"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    void treeHoldsEverything()
    {
        QFETCH(QString, path);
        const QFileInfo info(QDir(m_prefix.path()).filePath(path));
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(path));
        if (path.startsWith(QLatin1String("bin/")))
            QVERIFY(info.isExecutable());
    }

    // The installed program finds its data in the share folder, as nothing lies beside it.
    void installedProgramFindsItsData_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("exercises") << QStringLiteral("vokabeln");
        QTest::newRow("help") << QStringLiteral("KALDO_Hilfe");
    }

    void installedProgramFindsItsData()
    {
        QFETCH(QString, folder);
        const QDir prefix(m_prefix.path());
        QCOMPARE(QDir::cleanPath(dataFolder(folder, prefix.filePath(QStringLiteral("bin")))),
                 QDir::cleanPath(prefix.filePath(QStringLiteral("share/wortello/") + folder)));
    }

    // Started from the prefix, each program shows its splash, then its first
    // window, and keeps running until it is asked to end: without a file,
    // with a sample file, and with a file that is not there.
    void installedProgramsStart()
    {
        const QString sample = QDir(m_prefix.path()).filePath(QStringLiteral("share/wortello/vokabeln/tiere_englisch.wlq"));
        const QString missing = QDir(m_prefix.path()).filePath(QStringLiteral("fehlt.csv"));
        QList<QProcess *> programs;
        for (const QStringList &arguments : {QStringList{}, QStringList{sample}, QStringList{missing}}) {
            for (const char *name : {"wortello", "Wortello-Eingabemodul"}) {
                auto *program = new QProcess(this);
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
                program->setProcessEnvironment(env);
                program->setProcessChannelMode(QProcess::MergedChannels);
                program->setWorkingDirectory(m_prefix.path());
                program->start(QDir(m_prefix.path()).filePath(QStringLiteral("bin/") + QLatin1String(name)), arguments);
                QVERIFY2(program->waitForStarted(10000), name);
                programs << program;
            }
        }
        // Past the three seconds of the splash: a program that failed to
        // open its first window would have ended by now.
        QTest::qWait(4500);
        for (QProcess *program : programs) {
            QVERIFY2(program->state() == QProcess::Running,
                     qPrintable(program->program() + QLatin1Char(' ') + program->arguments().join(u' ')
                                + QStringLiteral(" ended (%1, exit code %2): ")
                                      .arg(program->exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                                         : QStringLiteral("normal exit"))
                                      .arg(program->exitCode())
                                + QString::fromLocal8Bit(program->readAll())));
            program->terminate();
            if (!program->waitForFinished(5000)) {
                program->kill();
                program->waitForFinished(5000);
            }
        }
    }

private:
    QTemporaryDir m_prefix;
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "test_installation.moc"
