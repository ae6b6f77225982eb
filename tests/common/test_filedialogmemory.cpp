/*
 * Checks the folder and name a FileDialogMemory proposes after remember has stored the last chosen
 * path and name. In save mode the proposal keeps the last base name but takes its extension from
 * the first pattern of the filter, whose text alternates label and pattern separated by bars. An
 * open dialog gets only the folder. Before any remember, the folder is the start folder given to
 * the constructor and no name is proposed.
 */
#include "filedialogmemory.h"

#include <QTest>

// What a file dialog proposes from its last use.
class TestFileDialogMemory : public QObject
{
    Q_OBJECT
private slots:
    void vorschlag_data()
    {
        QTest::addColumn<QString>("zuletzt");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("vorschlag");
        QTest::newRow("vok wird wlq") << "/k/sieben.vok"
                                      << "*.wlq|*.wlq"
                                      << "/k/sieben.wlq";
        QTest::newRow("wlq wird txt") << "/k/druck.wlq"
                                      << "*.txt|*.txt"
                                      << "/k/druck.txt";
        QTest::newRow("Protokoll") << "/k/ben.txt"
                                   << "*.txt (Text)|*.txt"
                                   << "/k/ben.txt";
        // A name without an extension gets the pattern's extension appended. Only the last dot of
        // the file name counts as the start of an extension, never a dot in the folder.
        QTest::newRow("ohne Endung") << "/k/liste"
                                     << "*.wlq|*.wlq"
                                     << "/k/liste.wlq";
        QTest::newRow("Punkte im Namen") << "/k/7.b.vok"
                                         << "*.wlq|*.wlq"
                                         << "/k/7.b.wlq";
        QTest::newRow("Punkt im Ordner") << "/k.x/liste"
                                         << "*.wlq|*.wlq"
                                         << "/k.x/liste.wlq";
        // A leading dot does not start an extension, so .liste is kept whole and .wlq is added.
        QTest::newRow("versteckte Datei") << "/k/.liste"
                                          << "*.wlq|*.wlq"
                                          << "/k/.liste.wlq";
        // Of several patterns the first one, *.vok, decides, while *.* keeps the old extension.
        QTest::newRow("mehrere Muster") << "/k/a.wlq"
                                        << "*.vok|*.vok|*.csv|*.csv"
                                        << "/k/a.vok";
        QTest::newRow("alle Dateien") << "/k/a.wlq"
                                      << "*.*|*.*"
                                      << "/k/a.wlq";
    }
    void vorschlag()
    {
        QFETCH(QString, zuletzt);
        QFETCH(QString, filter);
        FileDialogMemory memory(QStringLiteral("/start"));
        // section with -1 takes the text after the last slash as the name; below, the range 0 to
        // -2 takes the folder, /k for /k/sieben.vok.
        memory.remember({zuletzt, zuletzt.section(QLatin1Char('/'), -1)});
        FileDialogOptions options;
        options.mode = FileDialogOptions::Mode::Save;
        options.filter = filter;
        QTEST(memory.prepare(options).fileName, "vorschlag");
        QCOMPARE(memory.prepare(options).folder, zuletzt.section(QLatin1Char('/'), 0, -2));
    }

    void ersterAufrufUndOeffnen()
    {
        FileDialogMemory memory(QStringLiteral("/start"));
        FileDialogOptions options;
        options.mode = FileDialogOptions::Mode::Save;
        options.filter = QStringLiteral("*.wlq|*.wlq");
        QCOMPARE(memory.prepare(options).folder, QStringLiteral("/start"));
        QCOMPARE(memory.prepare(options).fileName, QString());
        memory.remember({QStringLiteral("/k/a.wlq"), QStringLiteral("a.wlq")});
        // An open dialog proposes no name, only the folder.
        options.mode = FileDialogOptions::Mode::Open;
        QCOMPARE(memory.prepare(options).fileName, QString());
        QCOMPARE(memory.prepare(options).folder, QStringLiteral("/k"));
    }
};

QTEST_GUILESS_MAIN(TestFileDialogMemory)
#include "test_filedialogmemory.moc"
