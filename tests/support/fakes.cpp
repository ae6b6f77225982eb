/*
 * Implements the test doubles. Each fake records what it was asked in public lists and answers
 * from a queue the test fills beforehand, then from a callback or fallback where one is set; a
 * call with no answer, or answers still queued when the fake is destroyed, fail the test through
 * QTest::qFail. The file dialog fake keeps file and printer answers in one queue, so a test must
 * script them in the order the program opens dialogs. A printer answer can yield a FakePageSurface
 * that appends drawn text to a PrintLog the test owns. Timers from FakeTimerFactory run only when
 * the test fires them, and the factory and its timers unlink each other on destruction.
 */
#include "fakes.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

void failTest(const QString &what)
{
    // qFail records the failure at this file's location and does not leave the calling test
    // function, so every caller goes on and returns a neutral value itself.
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

} // namespace

FakeMessageService::~FakeMessageService()
{
    // Answers still queued when the fake goes away mean the program asked fewer questions than the
    // test scripted.
    if (!m_answers.isEmpty())
        failTest(QStringLiteral("%1 scripted answer(s) to message boxes left over").arg(m_answers.size()));
}

bool FakeMessageService::ask(QWidget *owner, const QString &text, const QString &title)
{
    // Recorded before any answer is sought, so the whileOpen action and the answerer both see this
    // question as the last call.
    calls.append({text, title, true, QString(), owner});
    if (m_whileOpen) {
        // Both are copied because the action may ask another question (appending to calls and
        // possibly reallocating it) or reset whileOpen, which would leave references dangling.
        const Call call = calls.constLast();
        const std::function<void(const Call &)> action = m_whileOpen;
        QEventLoop loop;
        // The action runs only once exec has started, so it runs inside a live nested loop, as
        // code would while a modal box is open.
        QTimer::singleShot(0, &loop, [&] {
            action(call);
            // One more turn of the loop for what the action posted.
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
    }
    // Scripted answers come first; the answerer is used only when the queue is empty.
    if (m_answers.isEmpty() && m_answerer)
        return m_answerer(calls.constLast());
    if (m_answers.isEmpty()) {
        // With no script and no answerer the test fails and the question counts as No.
        failTest(QStringLiteral("unexpected question: %1 (%2)").arg(text, title));
        return false;
    }
    // First in, first out: answer(true) then answer(false) answers the first question Yes and the
    // second No.
    return m_answers.dequeue();
}

void FakeMessageService::inform(QWidget *owner, const QString &text, const QString &title, const QString &details)
{
    // Information boxes are only recorded: they take no scripted answer and do not run the
    // whileOpen action.
    calls.append({text, title, false, details, owner});
}

QStringList FakeMessageService::texts() const
{
    QStringList result;
    for (const Call &call : calls)
        result << call.text;
    return result;
}

QStringList PrintLog::lines() const
{
    // The map sorts by page, then by y, so lines come out top to bottom whatever the drawing
    // order; items on one line join in drawing order with no separator. Example: "Haus" at (1,
    // 10.0), "Baum" at (1, 5.0), " x" at (1, 10.0) give "Baum", "Haus x". y must match exactly.
    std::map<std::pair<int, double>, QString> byLine;
    for (const Item &item : items)
        byLine[{item.page, item.y}] += item.text;
    QStringList result;
    for (const auto &entry : byLine)
        result << entry.second;
    return result;
}

FakePageSurface::FakePageSurface(PrintLog &log, double charWidth, double lineHeight)
    : m_log(log), m_charWidth(charWidth), m_lineHeight(lineHeight)
{}

double FakePageSurface::textWidth(const QString &text, const Font &)
{
    // Width ignores the font: with the default 2.0, "abc" is 6.0 wide.
    return m_charWidth * double(text.size());
}

double FakePageSurface::lineHeight(const Font &)
{
    return m_lineHeight;
}

void FakePageSurface::drawText(double x, double y, const QString &text, const Font &font)
{
    // m_draws counts every call, and the surface turns invalid when the count before this call
    // equals m_failAt. With failAtDraw(1) the first draw is logged and every later one is dropped;
    // the default -1 never matches.
    if (m_draws++ == m_failAt)
        m_valid = false;
    if (!m_valid)
        return;
    // An item's page is the log's current page count, which starts at 1 and grows with each
    // accepted newPage.
    m_log.items.append({m_log.pages, x, y, text, font.family, font.pointSize});
}

bool FakePageSurface::newPage()
{
    // Once invalid, the surface refuses new pages and finish and leaves the log unchanged, so a
    // failed print never looks finished.
    if (m_valid)
        ++m_log.pages;
    return m_valid;
}

bool FakePageSurface::finish()
{
    if (m_valid)
        m_log.finished = true;
    return m_valid;
}

void FakePageSurface::abort()
{
    // The log is marked aborted even when the surface had already failed.
    m_valid = false;
    m_log.aborted = true;
}

FakeProgressService::~FakeProgressService()
{
    // Only the last run needs checking, since a run begun while another is open already fails the
    // test.
    if (!runs.isEmpty() && !runs.constLast().ended)
        failTest(QStringLiteral("progress run \"%1\" never ended").arg(runs.constLast().title));
}

void FakeProgressService::begin(QWidget *owner, const QString &title, int total)
{
    // The second run is still appended after the failure.
    if (!runs.isEmpty() && !runs.constLast().ended)
        failTest(QStringLiteral("progress run begun inside another"));
    runs.append({title, total, {}, {}, false, owner});
}

bool FakeProgressService::step(int value, const QString &text)
{
    if (runs.isEmpty() || runs.constLast().ended) {
        failTest(QStringLiteral("progress step outside a run"));
        // A stray step answers "go on", so it shows up only in the test result.
        return true;
    }
    runs.last().values.append(value);
    runs.last().texts.append(text);
    // The action runs after this step is recorded, so it can already see it in runs.
    if (m_whileStep)
        m_whileStep(value);
    if (m_cancelAt && *m_cancelAt == value) {
        // The cancel applies once: with cancelAt(3), steps 1 and 2 go on, step 3 cancels, and
        // later runs go on again.
        m_cancelAt.reset();
        return false;
    }
    return true;
}

void FakeProgressService::end()
{
    if (runs.isEmpty() || runs.constLast().ended)
        failTest(QStringLiteral("progress ended without a run"));
    else
        runs.last().ended = true;
}

FakeFileDialogService::~FakeFileDialogService()
{
    if (pending() > 0)
        failTest(QStringLiteral("%1 scripted dialog answer(s) left over").arg(pending()));
}

void FakeFileDialogService::choose(const QString &path)
{
    Answer answer;
    // The name is the last path component: "/tmp/a/liste.txt" gives "liste.txt".
    answer.file = FileChoice{path, QFileInfo(path).fileName()};
    m_answers.push_back(std::move(answer));
}

void FakeFileDialogService::cancel()
{
    // A default Answer holds no file, which chooseFile returns as a cancelled dialog.
    m_answers.push_back(Answer{});
}

void FakeFileDialogService::printTo(PrintLog *log)
{
    Answer answer;
    answer.printer = true;
    answer.log = log;
    m_answers.push_back(std::move(answer));
}

void FakeFileDialogService::printTo(std::unique_ptr<PageSurface> surface)
{
    Answer answer;
    answer.printer = true;
    answer.surface = std::move(surface);
    m_answers.push_back(std::move(answer));
}

std::optional<FileChoice> FakeFileDialogService::chooseFile(QWidget *owner, const FileDialogOptions &options)
{
    // Recorded before the check, so an unexpected dialog still appears in fileRequests and owners.
    fileRequests.append(options);
    owners.append(owner);
    // A printer answer at the front fails the test and stays queued, so the destructor reports it
    // again as left over.
    if (m_answers.empty() || m_answers.front().printer) {
        failTest(QStringLiteral("unexpected file dialog: %1").arg(options.title));
        return std::nullopt;
    }
    const std::optional<FileChoice> file = m_answers.front().file;
    m_answers.pop_front();
    return file;
}

std::unique_ptr<PageSurface> FakeFileDialogService::choosePrinter(QWidget *owner)
{
    ++printerRequests;
    owners.append(owner);
    if (m_answers.empty() || !m_answers.front().printer) {
        failTest(QStringLiteral("unexpected printer dialog"));
        return nullptr;
    }
    // Moved out before pop_front, since the surface is a unique_ptr that cannot be copied.
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    // A test's own surface comes first; otherwise a null log means cancel, and a log gets a new
    // surface with the default metrics.
    if (answer.surface)
        return std::move(answer.surface);
    if (!answer.log)
        return nullptr;
    return std::make_unique<FakePageSurface>(*answer.log);
}

FakeRandomService::~FakeRandomService()
{
    if (!m_values.isEmpty())
        failTest(QStringLiteral("%1 scripted random draw(s) left over").arg(m_values.size()));
}

double FakeRandomService::next()
{
    ++draws;
    // Order of sources: scripted values, the source, then the fallback; only when none is set does
    // the draw fail the test and give 0.0.
    if (!m_values.isEmpty())
        return m_values.dequeue();
    if (m_source)
        return m_source();
    if (m_fallback)
        return *m_fallback;
    failTest(QStringLiteral("unexpected random draw"));
    return 0.0;
}

FakeTimerFactory::~FakeTimerFactory()
{
    // The timers belong to whoever called createTimer and may outlive the factory; detaching stops
    // their destructors from touching the list freed with it.
    for (FakeTimer *timer : std::as_const(m_timers))
        timer->detach();
}

std::unique_ptr<Timer> FakeTimerFactory::createTimer()
{
    auto timer = std::make_unique<FakeTimer>(this);
    // The factory keeps a plain pointer only; the FakeTimer destructor removes it again.
    m_timers.append(timer.get());
    return timer;
}

QList<FakeTimer *> FakeTimerFactory::active(int intervalMs) const
{
    QList<FakeTimer *> result;
    for (FakeTimer *timer : m_timers) {
        // An interval of -1 matches every running timer.
        if (timer->isActive() && (intervalMs < 0 || timer->interval() == intervalMs))
            result.append(timer);
    }
    return result;
}

bool FakeTimerFactory::fire(int intervalMs)
{
    const QList<FakeTimer *> running = active(intervalMs);
    // Exactly one must match: with two running 500 ms timers, fire(500) fails and fires neither.
    if (running.size() != 1) {
        failTest(QStringLiteral("expected one running %1 ms timer, found %2").arg(intervalMs).arg(running.size()));
        return false;
    }
    running.constFirst()->trigger();
    return true;
}

FakeTimer::~FakeTimer()
{
    if (m_factory)
        m_factory->m_timers.removeOne(this);
}

void FakeTimer::start(int intervalMs, bool repeating)
{
    // Nothing counts down: start only records interval and mode, and the timer runs when the test
    // fires it.
    m_interval = intervalMs;
    m_repeating = repeating;
    m_active = true;
}

void FakeTimer::trigger()
{
    // Stopped before fire, so a handler that restarts the one-shot timer keeps it running.
    if (!m_repeating)
        m_active = false;
    fire();
}

Result FakeFileWriter::writeFrom(const QString &path, const Dateiinhalt &inhalt)
{
    // The count starts over with each file, so the limit holds per file.
    m_geschrieben = 0;
    // Below zero not even an empty file fits.
    if (m_failAfter && *m_failAfter < 0)
        return Result::failure(QStringLiteral("Kein Platz mehr auf dem Datenträger."));
    return AtomicFileWriter::writeFrom(path, inhalt);
}

Result FakeFileWriter::writeBody(QIODevice &device, const char *data, qsizetype n)
{
    if (!m_failAfter)
        return AtomicFileWriter::writeBody(device, data, n);
    // The bytes this chunk may still take. With failAfter 7, 5 written and a chunk of 4, part is
    // 2: two bytes reach the real device, then the write fails. Once the limit is reached, part is
    // 0 and nothing more is written.
    const qint64 part = std::clamp<qint64>(*m_failAfter - m_geschrieben, 0, n);
    if (part > 0 && device.write(data, part) != part)
        return Result::failure(device.errorString());
    m_geschrieben += part;
    // The failure comes only after the partial bytes are written, so the temporary file holds a
    // cut-off body, as on a full disk.
    if (part < n)
        return Result::failure(QStringLiteral("Kein Platz mehr auf dem Datenträger."));
    return Result::success();
}

qint64 FailDevice::writeData(const char *data, qint64 len)
{
    // With capacity 10, 8 written and len 5, two bytes are taken and 2 is returned; the next call
    // finds no room and returns -1 with an error string.
    const qint64 room = m_capacity - written.size();
    if (room <= 0) {
        setErrorString(QStringLiteral("Kein Platz mehr auf dem Datenträger."));
        return -1;
    }
    const qint64 n = std::min(room, len);
    written.append(data, n);
    return n;
}
