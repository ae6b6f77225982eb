#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The Debian package built from this build tree: everything below /usr, the
// libraries it needs found by dpkg-shlibdeps.
class TestPaket : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_deb;
    QStringList m_inhalt;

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
    void initTestCase()
    {
        for (const char *tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        QVERIFY(m_dir.isValid());
        QProcess cpack;
        cpack.setProcessChannelMode(QProcess::MergedChannels);
        cpack.start(QStringLiteral(WORTELLO_CPACK),
                    {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                     QStringLiteral(WORTELLO_CPACK_CONFIG), QStringLiteral("-B"), m_dir.path()});
        QVERIFY(cpack.waitForFinished(240000));
        QVERIFY2(cpack.exitStatus() == QProcess::NormalExit && cpack.exitCode() == 0, cpack.readAll().constData());
        const QStringList debs = QDir(m_dir.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = QDir(m_dir.path()).filePath(debs.constFirst());
        // Lines like "-rwxr-xr-x root/root 1234 2026-12-13 12:00 ./usr/bin/wortello".
        const QString listing = QString::fromUtf8(ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb}));
        for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            m_inhalt << line.section(QLatin1Char(' '), -1).mid(1);
        QVERIFY(!m_inhalt.isEmpty());
    }

    void haeltAlles_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : {"/usr/bin/wortello", "/usr/bin/Wortello-Eingabemodul",
                                 "/usr/share/wortello/KALDO_Hilfe/willkommen.htm",
                                 "/usr/share/wortello/KALDO_Hilfe/_Programminformationen/programmablauf.htm",
                                 "/usr/share/wortello/vokabeln/tiere_englisch.wlq",
                                 "/usr/share/applications/de.kaldo.Wortello.desktop",
                                 "/usr/share/applications/de.kaldo.WortelloEingabemodul.desktop",
                                 "/usr/share/icons/hicolor/scalable/apps/de.kaldo.Wortello.svg",
                                 "/usr/share/icons/hicolor/48x48/apps/de.kaldo.WortelloEingabemodul.png",
                                 "/usr/share/icons/hicolor/32x32/mimetypes/application-x-wortello-uebung.png",
                                 "/usr/share/mime/packages/de.kaldo.wortello-uebung.xml",
                                 "/usr/share/mime/packages/de.kaldo.wortello-austausch.xml",
                                 "/usr/share/metainfo/de.kaldo.Wortello.metainfo.xml",
                                 "/usr/share/metainfo/de.kaldo.WortelloEingabemodul.metainfo.xml",
                                 "/usr/share/doc/wortello/copyright", "/usr/share/doc/wortello/changelog.Debian.gz"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void haeltAlles()
    {
        QFETCH(QString, path);
        QVERIFY2(m_inhalt.contains(path), qPrintable(path));
    }

    void allesUnterUsr()
    {
        for (const QString &path : std::as_const(m_inhalt))
            QVERIFY2(path == QLatin1String("/") || path.startsWith(QLatin1String("/usr/")), qPrintable(path));
    }

    void abhaengigkeiten()
    {
        const QString depends = QString::fromUtf8(
            ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, QStringLiteral("Depends")}));
        for (const char *library : {"libqt6widgets6", "libqt6svg6", "libqt6printsupport6", "libcsv3", "libc6"})
            QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));
        QCOMPARE(QString::fromUtf8(ausfuehren(QStringLiteral("dpkg-deb"),
                                              {QStringLiteral("--field"), m_deb, QStringLiteral("Package")}))
                     .trimmed(),
                 QStringLiteral("wortello"));
    }
};

QTEST_GUILESS_MAIN(TestPaket)
#include "test_paket.moc"
