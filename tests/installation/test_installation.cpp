/*
 * Installs the build into a temporary prefix by running cmake --install once, in initTestCase,
 * before any other test function runs. Every later check reads from that same prefix. The checks
 * confirm that the expected files are present and not empty, that dataFolder resolves a bin
 * directory to share/wortello, and that the installed programs keep running on the offscreen
 * platform. Under Xvfb they also check that each program's window class matches the StartupWMClass
 * of its desktop entry. The started processes are terminated or killed before each test function
 * returns.
 */
#include "appsetup.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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
        // Merges stdout and stderr, so the failure message shows all of cmake's output in one
        // place.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(WORTELLO_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(WORTELLO_BUILD_DIR), QStringLiteral("--prefix"),
                       m_prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        // The failure message is cmake's own output.
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
    }

    void treeHoldsEverything_data()
    {
        QTest::addColumn<QString>("path");
        // Each path becomes its own row, named after the path, so a failing row names the missing
        // file.
        for (const char *path :
             {"bin/wortello", "bin/Wortello-Eingabemodul", "share/wortello/vokabeln/tiere_englisch.wlq",
              "share/wortello/KALDO_Hilfe/willkommen.htm",
              "share/wortello/KALDO_Hilfe/_Programminformationen/programmablauf.htm",
              "share/applications/de.kaldo.Wortello.desktop",
              "share/applications/de.kaldo.WortelloEingabemodul.desktop", "share/man/man1/wortello.1.gz",
              "share/man/man1/Wortello-Eingabemodul.1.gz", "share/metainfo/de.kaldo.Wortello.metainfo.xml",
              "share/metainfo/de.kaldo.WortelloEingabemodul.metainfo.xml",
              "share/mime/packages/de.kaldo.wortello-uebung.xml", "share/mime/packages/de.kaldo.wortello-austausch.xml",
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
        // The size check also catches files that were installed empty.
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
        // cleanPath normalises the two paths, so only the locations are compared and not their
        // spelling.
        QCOMPARE(QDir::cleanPath(dataFolder(folder, prefix.filePath(QStringLiteral("bin")))),
                 QDir::cleanPath(prefix.filePath(QStringLiteral("share/wortello/") + folder)));
    }

    // Started from the prefix, each program shows its splash, then its first
    // window, and keeps running until it is asked to end: without a file,
    // with a sample file, and with a file that is not there.
    void installedProgramsStart()
    {
        const QString sample =
            QDir(m_prefix.path()).filePath(QStringLiteral("share/wortello/vokabeln/tiere_englisch.wlq"));
        // Nothing creates this file, so the programs receive a path that does not exist.
        const QString missing = QDir(m_prefix.path()).filePath(QStringLiteral("fehlt.csv"));
        QList<QProcess *> programs;
        // Three argument lists for each of two programs give six processes. All of them are
        // started before the single wait, so one pause covers them all.
        for (const QStringList &arguments : {QStringList{}, QStringList{sample}, QStringList{missing}}) {
            for (const char *name : {"wortello", "Wortello-Eingabemodul"}) {
                auto *program = new QProcess(this);
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                // The offscreen platform lets the programs open windows without any display.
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
            // The failure message carries the command line, whether the program crashed, its exit
            // code and its merged output.
            QVERIFY2(program->state() == QProcess::Running,
                     qPrintable(program->program() + QLatin1Char(' ') + program->arguments().join(u' ')
                                + QStringLiteral(" ended (%1, exit code %2): ")
                                      .arg(program->exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                                        : QStringLiteral("normal exit"))
                                      .arg(program->exitCode())
                                + QString::fromLocal8Bit(program->readAll())));
            // Asks the program to end, and kills it if it has not finished within five seconds.
            program->terminate();
            if (!program->waitForFinished(5000)) {
                program->kill();
                program->waitForFinished(5000);
            }
        }
    }

    // On a real X display each program's windows carry the class its
    // installed desktop entry names in StartupWMClass, so that a dock puts
    // them under the launcher.
    void windowsCarryTheirEntrysClass()
    {
        for (const char *tool : {"Xvfb", "xwininfo"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        // Xvfb picks a free display and names it on the descriptor given.
        QProcess xvfb;
        // -nolisten tcp keeps the server local, and the screen is 1024x768 at 24 bits.
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24")});
        QVERIFY(xvfb.waitForStarted(10000));
        // Waits in one-second steps until a line is ready or Xvfb has exited.
        while (!xvfb.canReadLine() && xvfb.state() == QProcess::Running)
            xvfb.waitForReadyRead(1000);
        // The line holds the display number, so "99" becomes ":99".
        const QString display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine()).trimmed();
        // If Xvfb exited without writing a line, display is just ":" and the test fails with
        // Xvfb's stderr.
        QVERIFY2(display.size() > 1, xvfb.readAllStandardError().constData());

        const QDir prefix(m_prefix.path());
        const QMap<QString, QString> entries{
            {QStringLiteral("wortello"), QStringLiteral("de.kaldo.Wortello")},
            {QStringLiteral("Wortello-Eingabemodul"), QStringLiteral("de.kaldo.WortelloEingabemodul")}};
        QList<QProcess *> programs;
        for (const QString &name : entries.keys()) {
            auto *program = new QProcess(this);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // xcb forces the programs onto the X server, whatever session runs the test.
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display);
            program->setProcessEnvironment(env);
            program->setProcessChannelMode(QProcess::MergedChannels);
            program->start(prefix.filePath(QStringLiteral("bin/") + name), {});
            QVERIFY(program->waitForStarted(10000));
            programs << program;
        }

        // Instance (the program's file name) and class of every window that has them.
        QMap<QString, QString> classes;
        // Matches the ("instance" "class") pair that xwininfo -tree prints for a window; ("a" "b")
        // gives instance a and class b.
        const QRegularExpression wmClass(QStringLiteral(R"re(\("([^"]+)" "([^"]+)"\))re"));
        // Generous: on a loaded machine a program may take long to map its first window.
        const QDeadlineTimer deadline(90000);
        // Polls the window tree until as many instances are known as there are programs, or until
        // the deadline expires.
        while (classes.size() < entries.size() && !deadline.hasExpired()) {
            QProcess xwininfo;
            xwininfo.start(QStringLiteral("xwininfo"),
                           {QStringLiteral("-display"), display, QStringLiteral("-root"), QStringLiteral("-tree")});
            xwininfo.waitForFinished(10000);
            for (const QRegularExpressionMatch &match :
                 wmClass.globalMatch(QString::fromLocal8Bit(xwininfo.readAllStandardOutput())))
                classes.insert(match.captured(1), match.captured(2));
            if (classes.size() < entries.size())
                QTest::qWait(100);
        }
        QString ausgabe;
        // Records whether each program was still running, along with its output, for use in the
        // failure messages below.
        for (QProcess *program : std::as_const(programs)) {
            const bool running = program->state() == QProcess::Running;
            program->kill();
            program->waitForFinished(5000);
            ausgabe += QStringLiteral("%1 (%2): %3\n")
                           .arg(program->program(), running ? QStringLiteral("running") : QStringLiteral("ended"),
                                QString::fromLocal8Bit(program->readAll()));
        }
        xvfb.terminate();
        xvfb.waitForFinished(5000);

        // Every program must have shown a window, and its desktop entry must name that window's
        // class.
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            QVERIFY2(classes.contains(entry.key()),
                     qPrintable(entry.key() + QStringLiteral(" showed no window\n") + ausgabe));
            QFile desktop(prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(entry.value())));
            QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
            const QStringList lines = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'));
            QVERIFY2(lines.contains(QStringLiteral("StartupWMClass=") + classes.value(entry.key())),
                     qPrintable(entry.value() + QStringLiteral(": no StartupWMClass=") + classes.value(entry.key())));
        }
    }

private:
    // Lives as long as the test object, so every test function sees the same install;
    // QTemporaryDir removes the directory by default when it is destroyed.
    QTemporaryDir m_prefix;
};

// The test opens no windows itself; the programs run in their own processes.
QTEST_GUILESS_MAIN(TestInstallation)
#include "test_installation.moc"
