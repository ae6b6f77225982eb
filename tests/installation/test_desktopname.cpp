/*
 * Checks for each of the two programs that its start-up object sets the application's desktop file
 * name to the program's id. It also checks that the packaged desktop entry with that id declares
 * the application name as StartupWMClass. Each data row holds a factory that returns a
 * shared_ptr<void>, so both start types fit in one column. The start object stays alive while the
 * checks run.
 */
#include "editorstart.h"
#include "quizstart.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

// Each program's start-up names its desktop entry (what Wayland docks group
// windows by) and takes the application name that becomes the X11 window
// class, which the entry declares as StartupWMClass.
class TestDesktopname : public QObject
{
    Q_OBJECT

private slots:
    void startNenntDesktopEintrag_data()
    {
        QTest::addColumn<std::function<std::shared_ptr<void>()>>("starten");
        QTest::addColumn<QString>("id");
        // make_shared records the real type, so the start object is destroyed through its own
        // destructor even though it is held as void.
        QTest::newRow("quiz") << std::function<std::shared_ptr<void>()>([] {
            return std::make_shared<QuizStart>(*qApp);
        }) << QStringLiteral("de.kaldo.Wortello");
        QTest::newRow("editor") << std::function<std::shared_ptr<void>()>([] {
            return std::make_shared<EditorStart>(*qApp);
        }) << QStringLiteral("de.kaldo.WortelloEingabemodul");
    }
    void startNenntDesktopEintrag()
    {
        QFETCH(std::function<std::shared_ptr<void>()>, starten);
        QFETCH(QString, id);
        // Clears the desktop file name, so a value left over from the previous row cannot satisfy
        // the comparison.
        QGuiApplication::setDesktopFileName(QString());
        const std::shared_ptr<void> start = starten();
        QCOMPARE(QGuiApplication::desktopFileName(), id);

        QFile entry(QStringLiteral(WORTELLO_PACKAGING_DIR "/%1.desktop").arg(id));
        QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(entry.fileName()));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
        // The whole line must match, so extra spaces or a different application name fail the
        // check.
        QVERIFY2(lines.contains(QStringLiteral("StartupWMClass=") + QCoreApplication::applicationName()),
                 qPrintable(QCoreApplication::applicationName()));
    }
};

QTEST_MAIN(TestDesktopname)
#include "test_desktopname.moc"
