#pragma once

#include "filewriter.h"
#include "printer.h"
#include "services.h"

#include <QIODevice>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Test doubles of the platform services. Each records what it was asked and
// answers from a script; a question without a scripted answer, or an answer
// left over when the fake goes away, fails the running test.

class FakeMessageService : public MessageService
{
public:
    struct Call
    {
        QString text;
        QString title;
        bool question;
        QString details = QString();
        // The window that asked.
        QWidget *owner = nullptr;
    };

    ~FakeMessageService() override;

    // Scripts the answer to the next question (Yes = true).
    void answer(bool yes) { m_answers.enqueue(yes); }
    // From now on every question runs a nested event loop, as a real message
    // box does, and calls the action inside it before the answer is given:
    // there the test fires timers and lets posted events run. Null ends it.
    void whileOpen(std::function<void(const Call &)> action) { m_whileOpen = std::move(action); }
    // Answers every question nothing is scripted for, as random sessions do
    // with their own dice. Null makes such a question fail the test again.
    void answerWith(std::function<bool(const Call &)> answerer) { m_answerer = std::move(answerer); }
    bool ask(QWidget *owner, const QString &text, const QString &title) override;
    void inform(QWidget *owner, const QString &text, const QString &title, const QString &details = QString()) override;

    QList<Call> calls;
    QStringList texts() const;
    int pending() const { return int(m_answers.size()); }

private:
    QQueue<bool> m_answers;
    std::function<void(const Call &)> m_whileOpen;
    std::function<bool(const Call &)> m_answerer;
};

// Records what was printed, for the fake page surface.
struct PrintLog
{
    struct Item
    {
        int page;
        double x;
        double y;
        QString text;
        QString family;
        double pointSize;
    };
    QList<Item> items;
    int pages = 1;
    bool finished = false;
    bool aborted = false;

    // Text of every item, joined per line (same page and y).
    QStringList lines() const;
};

// Every character is charWidth wide, every line lineHeight high.
class FakePageSurface : public PageSurface
{
public:
    explicit FakePageSurface(PrintLog &log, double charWidth = 2.0, double lineHeight = 5.0);

    double textWidth(const QString &text, const Font &font) override;
    double lineHeight(const Font &font) override;
    void drawText(double x, double y, const QString &text, const Font &font) override;
    bool newPage() override;
    bool finish() override;
    bool isValid() const override { return m_valid; }
    void abort() override;

    // Fails the surface at the given draw (0 = the first).
    void failAtDraw(int index) { m_failAt = index; }

private:
    PrintLog &m_log;
    double m_charWidth;
    double m_lineHeight;
    int m_draws = 0;
    int m_failAt = -1;
    bool m_valid = true;
};

class FakeFileDialogService : public FileDialogService
{
public:
    ~FakeFileDialogService() override;

    // Scripts the next file dialog: a chosen path, or cancel.
    void choose(const QString &path);
    void cancel();
    // Scripts the next printer dialog: print into the log, or cancel (null).
    void printTo(PrintLog *log);
    // Scripts the next printer dialog with a surface of the test's own.
    void printTo(std::unique_ptr<PageSurface> surface);

    std::optional<FileChoice> chooseFile(QWidget *owner, const FileDialogOptions &options) override;
    std::unique_ptr<PageSurface> choosePrinter(QWidget *owner) override;

    QList<FileDialogOptions> fileRequests;
    int printerRequests = 0;
    // The window that asked, for every file and printer dialog in order.
    QList<QWidget *> owners;
    int pending() const { return int(m_answers.size()); }

private:
    // One queue for every dialog, in the order the program opens them: an
    // answer meant for another kind of dialog fails the test.
    struct Answer
    {
        bool printer = false;
        std::optional<FileChoice> file;
        PrintLog *log = nullptr;
        std::unique_ptr<PageSurface> surface;
    };
    std::deque<Answer> m_answers;
};

class FakeRandomService : public RandomService
{
public:
    ~FakeRandomService() override;
    void push(double value) { m_values.enqueue(value); }
    // Returns this value whenever nothing is scripted, instead of failing.
    void setFallback(double value) { m_fallback = value; }
    // Draws from this source whenever nothing is scripted, as random
    // sessions do from their seeded dice.
    void setSource(std::function<double()> source) { m_source = std::move(source); }
    double next() override;
    int draws = 0;

private:
    QQueue<double> m_values;
    std::optional<double> m_fallback;
    std::function<double()> m_source;
};

class FakeHelpService : public HelpService
{
public:
    void showTopic(const QString &topic) override { topics << topic; }
    QStringList topics;
};

class FakeTimer;

// Timers that run only when the test fires them.
class FakeTimerFactory : public TimerFactory
{
public:
    ~FakeTimerFactory() override;
    std::unique_ptr<Timer> createTimer() override;

    // Live timers in creation order.
    QList<FakeTimer *> timers() const { return m_timers; }
    // Live, running timers with the interval.
    QList<FakeTimer *> active(int intervalMs = -1) const;
    // Fires the one running timer with this interval; fails the test when
    // there is not exactly one.
    bool fire(int intervalMs);

private:
    friend class FakeTimer;
    QList<FakeTimer *> m_timers;
};

class FakeTimer : public Timer
{
public:
    explicit FakeTimer(FakeTimerFactory *factory) : m_factory(factory) {}
    ~FakeTimer() override;
    void start(int intervalMs, bool repeating) override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    bool isRepeating() const { return m_repeating; }
    // Runs the timer's event as the event loop would; a one-shot timer stops first.
    void trigger();
    void detach() { m_factory = nullptr; }

private:
    FakeTimerFactory *m_factory;
    int m_interval = 0;
    bool m_repeating = false;
    bool m_active = false;
};

// The real atomic writer, which a test can make fail after so many bytes of
// each file, as a full disk would; the failing write goes through the real
// temporary file all the same.
class FakeFileWriter : public AtomicFileWriter
{
public:
    FakeFileWriter() = default;
    explicit FakeFileWriter(qint64 failAfterBytes) : m_failAfter(failAfterBytes) {}

    void failAfter(qint64 bytes) { m_failAfter = bytes; }
    void writeNormally() { m_failAfter.reset(); }
    bool failing() const { return m_failAfter.has_value(); }

    Result writeFrom(const QString &path, const Dateiinhalt &inhalt) override;

protected:
    Result writeBody(QIODevice &device, const char *data, qsizetype n) override;

private:
    std::optional<qint64> m_failAfter;
    // Bytes of the current file written so far.
    qint64 m_geschrieben = 0;
};

// Records every run and step; never cancels unless told to. A run left
// open when the fake goes away fails the test.
class FakeProgressService : public ProgressService
{
public:
    struct Run
    {
        QString title;
        int total = 0;
        QList<int> values;
        QStringList texts;
        bool ended = false;
        // The window whose command ran.
        QWidget *owner = nullptr;
    };

    ~FakeProgressService() override;

    // The next run answers "Abbrechen" at this step value.
    void cancelAt(int value) { m_cancelAt = value; }
    // Called inside every step, where the real dialog lets events run.
    void whileStep(std::function<void(int value)> action) { m_whileStep = std::move(action); }
    void begin(QWidget *owner, const QString &title, int total) override;
    bool step(int value, const QString &text) override;
    void end() override;

    QList<Run> runs;

private:
    std::optional<int> m_cancelAt;
    std::function<void(int)> m_whileStep;
};

// A fixed day in a fixed locale, so that the protocol's date is the same on
// every machine: 13 December 2026 in German unless set.
class FakeClockService : public ClockService
{
public:
    QDate today() const override { return m_today; }
    QLocale locale() const override { return m_locale; }
    void setToday(const QDate &day) { m_today = day; }
    void setLocale(const QLocale &locale) { m_locale = locale; }

private:
    QDate m_today{2026, 12, 13};
    QLocale m_locale{QLocale::German, QLocale::Germany};
};

// A write-only device that takes so many bytes and then fails.
class FailDevice : public QIODevice
{
public:
    explicit FailDevice(qint64 capacity) : m_capacity(capacity) {}
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    qint64 m_capacity;
};

// The full set, for a form under test.
struct FakeServices
{
    FakeMessageService messages;
    FakeFileDialogService files;
    FakeRandomService random;
    FakeHelpService help;
    FakeTimerFactory timers;
    FakeClockService clock;
    // Writes for real unless told to fail (writer.failAfter).
    FakeFileWriter writer;
    FakeProgressService progress;
    Services services() { return {&messages, &files, &random, &help, &timers, &clock, &writer, &progress}; }
};
