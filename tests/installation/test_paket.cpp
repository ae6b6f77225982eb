/*
 * Builds the Debian package once with CPack into a temporary directory, lists its contents and
 * unpacks it. Each later slot then checks one side of that package: required files, paths under
 * /usr, Depends, control fields, one version throughout, manual pages, desktop entries with their
 * MIME types, and lintian. initTestCase must succeed first, because every other slot reads the
 * package path, file list and unpacked tree it fills; without dpkg-deb or dpkg-shlibdeps the whole
 * case is skipped. Most tools run through ausfuehren, whose empty result on any failure makes the
 * following checks fail.
 */
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#include "version.h"

// The Debian package built from this build tree: everything below /usr, the
// libraries it needs found by dpkg-shlibdeps, a manual page for each program,
// desktop entries that claim only Wortello's own file types.
class TestPaket : public QObject
{
    Q_OBJECT

private:
    // Holds the built package and the unpacked tree for the whole run; it is removed together with
    // the test object.
    QTemporaryDir m_dir;
    // Full path of the single .deb found after the build.
    QString m_deb;
    // Package paths from dpkg-deb --contents with the leading "." removed, so "./usr/bin/wortello"
    // becomes "/usr/bin/wortello", directories keep their trailing slash, and the root becomes
    // "/".
    QStringList m_inhalt;
    QString m_wurzel; // the package unpacked

    // Plain concatenation, so path must start with "/"; for example "/usr/bin/wortello" becomes
    // m_wurzel + "/usr/bin/wortello".
    QString entpackt(const QString &path) const { return m_wurzel + path; }

    // Returns an empty array when the file is missing or cannot be opened, so the callers'
    // isEmpty, contains or startsWith checks fail instead of crashing.
    QByteArray gelesen(const QString &path) const
    {
        QFile file(entpackt(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reads one control field through dpkg-deb --field; trimming drops the trailing newline, and a
    // missing field or failed call gives an empty string.
    QString feld(const char *name) const
    {
        return QString::fromUtf8(
                   ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, QLatin1String(name)}))
            .trimmed();
    }

    // The keys of a desktop entry's [Desktop Entry] group.
    QMap<QString, QString> desktopEintrag(const QString &id) const
    {
        QMap<QString, QString> keys;
        bool inGroup = false;
        const QString text = QString::fromUtf8(gelesen(QStringLiteral("/usr/share/applications/%1.desktop").arg(id)));
        // A line starting with "[" switches groups, so keys of other groups such as actions are
        // ignored; the key is the text before the first "=", the value everything after it, and a
        // repeated key keeps its last value.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('[')))
                inGroup = line == QLatin1String("[Desktop Entry]");
            else if (inGroup && line.contains(QLatin1Char('=')))
                keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
        return keys;
    }

    // Runs program synchronously and returns its standard output only on a normal exit with code
    // 0; a timeout, crash or nonzero code logs standard error as a warning and returns an empty
    // array.
    static QByteArray ausfuehren(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
            return QByteArray();
        }
        return process.readAllStandardOutput();
    }

private slots:
    // A QSKIP here skips every test of the case, which is what happens when the dpkg tools are
    // missing.
    void initTestCase()
    {
        for (const char *tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        QVERIFY(m_dir.isValid());
        QProcess cpack;
        // Merging both channels means readAll below gets the whole build log as the failure
        // message.
        cpack.setProcessChannelMode(QProcess::MergedChannels);
        cpack.start(QStringLiteral(WORTELLO_CPACK),
                    {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                     QStringLiteral(WORTELLO_CPACK_CONFIG), QStringLiteral("-B"), m_dir.path()});
        // Building the package can take minutes, hence the four-minute wait.
        QVERIFY(cpack.waitForFinished(240000));
        QVERIFY2(cpack.exitStatus() == QProcess::NormalExit && cpack.exitCode() == 0, cpack.readAll().constData());
        // Exactly one .deb must come out, or m_deb would be ambiguous.
        const QStringList debs = QDir(m_dir.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = QDir(m_dir.path()).filePath(debs.constFirst());
        // Lines like "-rwxr-xr-x root/root 1234 2026-12-13 12:00 ./usr/bin/wortello".
        const QString listing = QString::fromUtf8(
            ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb}));
        // The path is taken as the last space-separated field of each listing line.
        for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            m_inhalt << line.section(QLatin1Char(' '), -1).mid(1);
        QVERIFY(!m_inhalt.isEmpty());
        // The result of unpacking is not checked here; the check for the main program below fails
        // if nothing was unpacked.
        m_wurzel = m_dir.filePath(QStringLiteral("wurzel"));
        ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_wurzel});
        QVERIFY(QFile::exists(entpackt(QStringLiteral("/usr/bin/wortello"))));
    }

    // One row per required file, named by its path, so a failure names the missing file.
    void haeltAlles_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path :
             {"/usr/bin/wortello", "/usr/bin/Wortello-Eingabemodul", "/usr/share/wortello/KALDO_Hilfe/willkommen.htm",
              "/usr/share/wortello/KALDO_Hilfe/_Programminformationen/programmablauf.htm",
              "/usr/share/wortello/vokabeln/tiere_englisch.wlq", "/usr/share/applications/de.kaldo.Wortello.desktop",
              "/usr/share/applications/de.kaldo.WortelloEingabemodul.desktop",
              "/usr/share/icons/hicolor/scalable/apps/de.kaldo.Wortello.svg",
              "/usr/share/icons/hicolor/48x48/apps/de.kaldo.WortelloEingabemodul.png",
              "/usr/share/icons/hicolor/32x32/mimetypes/application-x-wortello-uebung.png",
              "/usr/share/mime/packages/de.kaldo.wortello-uebung.xml",
              "/usr/share/mime/packages/de.kaldo.wortello-austausch.xml",
              "/usr/share/metainfo/de.kaldo.Wortello.metainfo.xml",
              "/usr/share/metainfo/de.kaldo.WortelloEingabemodul.metainfo.xml", "/usr/share/man/man1/wortello.1.gz",
              "/usr/share/man/man1/Wortello-Eingabemodul.1.gz", "/usr/share/doc/wortello/copyright",
              "/usr/share/doc/wortello/changelog.Debian.gz"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void haeltAlles()
    {
        QFETCH(QString, path);
        QVERIFY2(m_inhalt.contains(path), qPrintable(path));
    }

    // Directories are listed with a trailing slash, so the root appears as "/" and /usr itself as
    // "/usr/"; any entry elsewhere fails with its path as the message.
    void allesUnterUsr()
    {
        for (const QString &path : std::as_const(m_inhalt))
            QVERIFY2(path == QLatin1String("/") || path.startsWith(QLatin1String("/usr/")), qPrintable(path));
    }

    void abhaengigkeiten()
    {
        const QString depends = feld("Depends");
        // Substring checks, so an entry with a version constraint still matches its library name.
        for (const char *library : {"libqt6widgets6", "libqt6svg6", "libqt6printsupport6", "libpugixml1v5", "libc6"})
            QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
        QCOMPARE(feld("Package"), QStringLiteral("wortello"));
    }

    // The platform plugins the programs load come with a library the package
    // already depends on; a further dependency would install what nothing loads.
    void plattformModuleKommenMitQtGui_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::newRow("xcb") << QStringLiteral("libqxcb.so");
        QTest::newRow("offscreen") << QStringLiteral("libqoffscreen.so");
    }
    void plattformModuleKommenMitQtGui()
    {
        QFETCH(QString, plugin);
        const QString depends = feld("Depends");
        QVERIFY2(!depends.contains(QLatin1String("qt6-qpa-plugins")), qPrintable(depends));
        // dpkg -S with a glob finds which installed package owns the plugin; its output starts
        // "package:arch: path".
        const QByteArray owner = ausfuehren(
            QStringLiteral("dpkg"), {QStringLiteral("-S"), QStringLiteral("*/qt6/plugins/platforms/") + plugin});
        // An empty result means dpkg names no owner, for example when Qt was not installed from
        // Debian packages, so the check cannot be made.
        if (owner.isEmpty())
            QSKIP("the Qt platform plugins are not installed from Debian packages here");
        // "libqt6gui6:amd64: /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so"
        const QString package = QString::fromUtf8(owner).section(QLatin1Char(':'), 0, 0);
        // The name must stand as a whole Depends entry: preceded by the start or ", " and followed
        // by a space, comma or end, so it does not match inside a longer package name.
        QVERIFY2(QRegularExpression(QStringLiteral("(^|, )%1( |,|$)").arg(package)).match(depends).hasMatch(),
                 qPrintable(package + QStringLiteral(" not in ") + depends));
    }

    // Nothing in the package points at an address that does not exist; the
    // maintainer is the one the build was configured with.
    void keinePlatzhalter()
    {
        // The package must have no Homepage field, and the maintainer must equal the value the
        // build was configured with.
        QVERIFY(feld("Homepage").isEmpty());
        QCOMPARE(feld("Maintainer"), QStringLiteral(WORTELLO_DEB_MAINTAINER));
        const QByteArray changelog = ausfuehren(
            QStringLiteral("gzip"),
            {QStringLiteral("-dc"), entpackt(QStringLiteral("/usr/share/doc/wortello/changelog.Debian.gz"))});
        // A Debian changelog trailer reads " -- maintainer  date", so the search includes the
        // leading newline and the two spaces after the maintainer.
        QVERIFY(changelog.contains(QByteArray("\n -- " WORTELLO_DEB_MAINTAINER "  ")));
        const QByteArray control = ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), m_deb});
        QVERIFY(!control.isEmpty());
        const QByteArray metainfo = gelesen(QStringLiteral("/usr/share/metainfo/de.kaldo.Wortello.metainfo.xml"))
            + gelesen(QStringLiteral("/usr/share/metainfo/de.kaldo.WortelloEingabemodul.metainfo.xml"));
        const QList<std::pair<const char *, QByteArray>> texts{
            {"control", control},
            {"changelog", changelog},
            {"copyright", gelesen(QStringLiteral("/usr/share/doc/wortello/copyright"))},
            {"metainfo", metainfo}};
        // Each text is named in the failure message and must be nonempty first, since an empty
        // text would pass the pattern check unread.
        for (const auto &[name, text] : texts) {
            QVERIFY2(!text.isEmpty(), name);
            QVERIFY2(!QRegularExpression(QStringLiteral("example\\.(org|com|net)"))
                          .match(QString::fromUtf8(text))
                          .hasMatch(),
                     name);
        }
    }

    // One version everywhere: the package, its changelog, the AppStream
    // release, the manual pages and the welcome window's text.
    void eineVersion()
    {
        // The package version is the program version with the Debian revision "-1", so version 1.2
        // gives "1.2-1".
        const QString version = QLatin1String(kWortelloVersion);
        QCOMPARE(feld("Version"), version + QStringLiteral("-1"));
        const QByteArray changelog = ausfuehren(
            QStringLiteral("gzip"),
            {QStringLiteral("-dc"), entpackt(QStringLiteral("/usr/share/doc/wortello/changelog.Debian.gz"))});
        // The first changelog line must be the entry for exactly this version.
        QVERIFY(changelog.startsWith(QStringLiteral("wortello (%1-1) ").arg(version).toUtf8()));
        QVERIFY2(changelog.contains(QByteArray("  Sun, 13 Dec 2026 12:00:00 +0100\n")), changelog.constData());
        for (const char *id : {"de.kaldo.Wortello", "de.kaldo.WortelloEingabemodul"}) {
            const QByteArray metainfo = gelesen(
                QStringLiteral("/usr/share/metainfo/%1.metainfo.xml").arg(QLatin1String(id)));
            QVERIFY2(metainfo.contains(
                         QStringLiteral("<release version=\"%1\" date=\"2026-12-13\"/>").arg(version).toUtf8()),
                     id);
        }
        for (const char *program : {"wortello", "Wortello-Eingabemodul"}) {
            const QByteArray page = ausfuehren(
                QStringLiteral("gzip"),
                {QStringLiteral("-dc"),
                 entpackt(QStringLiteral("/usr/share/man/man1/%1.1.gz").arg(QLatin1String(program)))});
            // Only the first line, the .TH header, is checked; it must end with the quoted date,
            // program-and-version and manual title.
            QVERIFY2(
                page.left(page.indexOf('\n'))
                    .endsWith(
                        QStringLiteral(" \"Dezember 2026\" \"Wortello %1\" \"Benutzerbefehle\"").arg(version).toUtf8()),
                program);
        }
    }

    // A German page in section 1 for each program: its file argument, the
    // formats it reads and writes, gzip-compressed, and rendered by man
    // without a warning.
    void handbuchseiten_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("other");
        QTest::newRow("quiz") << QStringLiteral("wortello")
                              << QStringList{QStringLiteral("*.wlq"), QStringLiteral("*.txt")}
                              << QStringLiteral("Wortello\\-Eingabemodul");
        QTest::newRow("editor") << QStringLiteral("Wortello-Eingabemodul")
                                << QStringList{QStringLiteral("*.wlq"), QStringLiteral("*.vok"),
                                               QStringLiteral("*.txt"), QStringLiteral("*.csv"),
                                               QStringLiteral("*.tsv"), QStringLiteral("*.kvtml")}
                                << QStringLiteral("wortello");
    }
    void handbuchseiten()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, formats);
        QFETCH(QString, other);
        const QString path = entpackt(QStringLiteral("/usr/share/man/man1/%1.1.gz").arg(program));
        // The raw bytes must begin with the gzip magic number, so the file is really compressed
        // and not just named .gz.
        QVERIFY2(gelesen(QStringLiteral("/usr/share/man/man1/%1.1.gz").arg(program)).startsWith("\x1f\x8b"),
                 qPrintable(path));
        const QString page = QString::fromUtf8(ausfuehren(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}));
        // The title is the program name upper-cased with "-" escaped for roff, so
        // Wortello-Eingabemodul gives "WORTELLO\-EINGABEMODUL".
        QVERIFY(page.startsWith(QStringLiteral(".TH %1 1 ")
                                    .arg(QString(program).toUpper().replace(QLatin1Char('-'), QStringLiteral("\\-")))));
        // The sections in their order, under their German names.
        qsizetype at = 0;
        // Each search starts where the previous heading was found, so the headings must come in
        // this order; a missing or misplaced one gives -1 and fails.
        for (const char *section : {".SH NAME\n", ".SH ÜBERSICHT\n", ".SH BESCHREIBUNG\n", ".SH DATEIFORMATE\n",
                                    ".SH DATEIEN\n", ".SH SIEHE AUCH\n"}) {
            at = page.indexOf(QString::fromUtf8(section), at);
            QVERIFY2(at >= 0, section);
        }
        // The synopsis runs up to the next heading; the file argument must stand on its own line
        // as ".RI [ name ]", marking it optional.
        const QString synopsis =
            page.section(QStringLiteral(".SH ÜBERSICHT\n"), 1).section(QStringLiteral(".SH "), 0, 0);
        QVERIFY2(synopsis.contains(
                     QRegularExpression(QStringLiteral("^\\.RI \\[ \\S+ \\]$"), QRegularExpression::MultilineOption)),
                 qPrintable(synopsis));
        const QString dateiformate =
            page.section(QStringLiteral(".SH DATEIFORMATE\n"), 1).section(QStringLiteral(".SH "), 0, 0);
        for (const QString &format : std::as_const(formats))
            QVERIFY2(dateiformate.contains(format), qPrintable(format));
        // The other program must be cross-referenced; the rows give its name already roff-escaped.
        QVERIFY(page.section(QStringLiteral(".SH SIEHE AUCH\n"), 1).contains(QStringLiteral(".BR %1 (1)").arg(other)));

        if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
            QSKIP("man is not installed");
        QProcess man;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fixed UTF-8 locale and a width of 80 keep the rendering from depending on the caller's
        // settings.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(env);
        man.start(QStringLiteral("man"),
                  {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"), QStringLiteral("-l"),
                   QStringLiteral("-Tutf8"), QStringLiteral("-Z"), path});
        QVERIFY(man.waitForFinished(60000));
        QCOMPARE(man.exitCode(), 0);
        // With --warnings, groff warnings go to standard error, so any text there fails the page.
        QCOMPARE(QString::fromUtf8(man.readAllStandardError()), QString());
    }

    // The editor opens CSV, TSV and KDE files only when asked (import, a
    // file argument, a drop), never as the desktop's default program for
    // them; each entry declares the window class its program's windows carry.
    void desktopEintraege_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("quiz") << QStringLiteral("de.kaldo.Wortello") << QStringLiteral("wortello")
                              << QStringList{QStringLiteral("application/x-wortello-uebung")};
        QTest::newRow("editor") << QStringLiteral("de.kaldo.WortelloEingabemodul")
                                << QStringLiteral("Wortello-Eingabemodul")
                                << QStringList{QStringLiteral("application/x-wortello-uebung"),
                                               QStringLiteral("text/x-wortello-vok")};
    }
    void desktopEintraege()
    {
        QFETCH(QString, id);
        QFETCH(QString, program);
        QFETCH(QStringList, types);
        const QMap<QString, QString> entry = desktopEintrag(id);
        // Exec must be the program name followed by %f, which takes a single file, and the window
        // class must equal the program name.
        QCOMPARE(entry.value(QStringLiteral("Exec")), program + QStringLiteral(" %f"));
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), program);
        // The list is compared in order; the trailing ";" leaves an empty part that SkipEmptyParts
        // drops.
        QCOMPARE(entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts), types);

        // Each type is one the package itself defines, and the software
        // centre hears of the same types as the desktop.
        QString definitions;
        // All shared MIME-info XML files the package ships count, whatever their names.
        for (const QString &path : std::as_const(m_inhalt))
            if (path.startsWith(QLatin1String("/usr/share/mime/packages/")) && path.endsWith(QLatin1String(".xml")))
                definitions += QString::fromUtf8(gelesen(path));
        const QString metainfo = QString::fromUtf8(
            gelesen(QStringLiteral("/usr/share/metainfo/%1.metainfo.xml").arg(id)));
        QStringList mediatypes;
        // Every mediatype element of the metainfo, in document order, must equal the desktop
        // entry's list.
        for (const QRegularExpressionMatch &match :
             QRegularExpression(QStringLiteral("<mediatype>([^<]+)</mediatype>")).globalMatch(metainfo))
            mediatypes << match.captured(1);
        QCOMPARE(mediatypes, types);
        for (const QString &type : std::as_const(types))
            QVERIFY2(definitions.contains(QStringLiteral("<mime-type type=\"%1\">").arg(type)), qPrintable(type));
    }

    // lintian finds nothing but what every first upload gets.
    void lintian()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
            QSKIP("lintian is not installed");
        QProcess lintian;
        lintian.start(QStringLiteral("lintian"),
                      {QStringLiteral("--suppress-tags"), QStringLiteral("initial-upload-closes-no-bugs"), m_deb});
        QVERIFY(lintian.waitForFinished(240000));
        const QString output = QString::fromUtf8(lintian.readAllStandardOutput());
        QStringList findings;
        // Only error and warning lines count; other lintian lines do not fail the test.
        for (const QString &line : output.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
                findings << line;
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        // The exit code is checked as well, so a lintian failure that prints no finding still
        // fails, with standard error in the message.
        QVERIFY2(lintian.exitCode() == 0, qPrintable(output + QString::fromUtf8(lintian.readAllStandardError())));
    }
};

// Only a QCoreApplication is created; the test runs processes and reads files and needs no GUI.
QTEST_GUILESS_MAIN(TestPaket)
#include "test_paket.moc"
