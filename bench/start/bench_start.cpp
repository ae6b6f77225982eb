// Start-up of both programs: from the moment a new process is started to the
// first paint of the splash window (the splash's own display time does not
// count). The parent takes the time and starts itself as a child that runs
// the program's own start-up code; the child reports at its first paint.
// The floor is reading the bytes the child had mapped by then: the program
// and every library it loaded.
#include "benchutil.h"
#include "editorstart.h"
#include "frmbegruessung.h"
#include "quizstart.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

qint64 jetztNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Files mapped into this process: the program and its libraries.
QStringList abgebildeteDateien()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QSet<QString> seen;
    QStringList files;
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (!seen.contains(path) && QFile::exists(path)) {
            seen.insert(path);
            files << path;
        }
    }
    return files;
}

class ErstesZeichnen : public QObject
{
public:
    explicit ErstesZeichnen(qint64 startNs) : m_startNs(startNs) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_fertig) {
            m_fertig = true;
            const qint64 ns = jetztNs() - m_startNs;
            std::printf("%lld\n%s\n", static_cast<long long>(ns), qPrintable(abgebildeteDateien().join(u'\n')));
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                qApp, [] { QApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    qint64 m_startNs;
    bool m_fertig = false;
};

int kind(int argc, char *argv[], const QByteArray &programm, qint64 startNs)
{
    QApplication app(argc, argv);
    ErstesZeichnen filter(startNs);
    // The splash is the first window; its picture may cover it whole, so the
    // first paint of any widget or window is its first paint. Watched from
    // the start, as the start-up code may already paint.
    app.installEventFilter(&filter);
    std::unique_ptr<QuizStart> quiz;
    std::unique_ptr<EditorStart> editor;
    frmBegruessung *splash = nullptr;
    if (programm == "quiz") {
        quiz = std::make_unique<QuizStart>(app);
        splash = quiz->splash();
    } else {
        editor = std::make_unique<EditorStart>(app);
        splash = editor->splash();
    }
    if (!splash)
        return 1;
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3)
        return kind(argc, argv, argv[1], QByteArray(argv[2]).toLongLong());

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    for (const char *programm : {"quiz", "editor"}) {
        double best = 1e300;
        QStringList files;
        for (int lauf = 0; lauf < 7; ++lauf) {
            QProcess child;
            const qint64 start = jetztNs();
            child.start(self, {QString::fromLatin1(programm), QString::number(start)});
            if (!child.waitForFinished(60000) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s did not start: %s\n", programm, child.readAllStandardError().constData());
                return 1;
            }
            const QStringList lines =
                QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            if (lines.isEmpty())
                return 1;
            best = std::min(best, lines.first().toDouble() / 1e6);
            files = lines.mid(1);
        }
        const double floor = bestMs([&] {
            for (const QString &path : files) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    (void)file.readAll();
            }
        });
        report(qPrintable(QStringLiteral("start %1 to first splash paint").arg(QLatin1String(programm))), best, floor);
    }
    return 0;
}
