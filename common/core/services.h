#pragma once

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FileWriter;
class PageSurface;
class QWidget;

// The platform services the programs use. The forms get the Qt versions;
// tests hand in fakes with scripted answers.

// Message boxes: "Fehler" with OK alone, questions with Yes (default) and No.
// owner: the window that asks; the box stands over it and belongs to it,
// whichever window is active (the help window may be). Null only where no
// window exists, as in tests of the commands alone.
class MessageService
{
public:
    virtual ~MessageService() = default;
    // True when the user answers Yes.
    virtual bool ask(QWidget *owner, const QString &text, const QString &title) = 0;
    // details: the reason behind a failure, where it is known, for the box's
    // "Details" area; the text itself stays the fixed message.
    virtual void inform(QWidget *owner, const QString &text, const QString &title,
                        const QString &details = QString()) = 0;
};

struct FileDialogOptions
{
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    // Description and pattern split at the bar, "*.wlq|*.wlq".
    QString filter;
    // Start folder; empty lets the system choose.
    QString folder;
    // Preset file name, may be a full path.
    QString fileName;
    // Save dialogs: ask before replacing an existing file.
    bool confirmOverwrite = false;
};

struct FileChoice
{
    QString path; // full path
    QString title; // file name without its folder
};

// A file named outside a dialog (on the command line, by a drop), as the
// dialog would have given it.
inline FileChoice fileChoiceFor(const QString &path)
{
    const QFileInfo info(path);
    return {info.absoluteFilePath(), info.fileName()};
}

// owner: the window that asks, as for message boxes.
class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<FileChoice> chooseFile(QWidget *owner, const FileDialogOptions &options) = 0;
    // The printer dialog; the surface to print on, or null when cancelled.
    virtual std::unique_ptr<PageSurface> choosePrinter(QWidget *owner) = 0;
};

// Uniform random numbers in [0, 1).
class RandomService
{
public:
    virtual ~RandomService() = default;
    virtual double next() = 0;
};

// Opens the help at a topic such as "willkommen.htm" or
// "_Programminformationen\programmablauf.htm"; empty opens the start page.
class HelpService
{
public:
    virtual ~HelpService() = default;
    virtual void showTopic(const QString &topic) = 0;
};

// A timer on the user-interface thread.
class Timer
{
public:
    virtual ~Timer() = default;
    // (Re)starts the timer; a running timer starts over.
    virtual void start(int intervalMs, bool repeating = false) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

protected:
    void fire()
    {
        if (m_callback)
            m_callback();
    }

private:
    std::function<void()> m_callback;
};

class TimerFactory
{
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

// The progress of a long command, with "Abbrechen". The Qt version shows a
// dialog once the work lasts a while and lets the events run at every step.
class ProgressService
{
public:
    virtual ~ProgressService() = default;
    // A run of `total` steps begins; title names the command. owner: the
    // window whose command runs; the dialog stands over it and that window
    // takes no input until the run ends. Null only where no window exists.
    virtual void begin(QWidget *owner, const QString &title, int total) = 0;
    // Step `value` of the total is under way, described by text; lets the
    // events run. False once the user cancelled: the caller stops and cleans up.
    virtual bool step(int value, const QString &text) = 0;
    virtual void end() = 0;
};

// The progress of work no one watches, such as a print preview's pages:
// nothing shown, never cancelled.
class SilentProgress final : public ProgressService
{
public:
    void begin(QWidget *, const QString &, int) override {}
    bool step(int, const QString &) override { return true; }
    void end() override {}
};

// Today's date and the locale its short format comes from.
class ClockService
{
public:
    virtual ~ClockService() = default;
    virtual QDate today() const = 0;
    virtual QLocale locale() const = 0;
};

// Everything a form or command needs from the platform. Not owned: the Qt
// versions belong to QtServices, the fakes to the test.
struct Services
{
    MessageService *messages = nullptr;
    FileDialogService *files = nullptr;
    RandomService *random = nullptr;
    HelpService *help = nullptr;
    TimerFactory *timers = nullptr;
    ClockService *clock = nullptr;
    FileWriter *writer = nullptr;
    ProgressService *progress = nullptr;

    // The services a consumer needs, for require().
    enum Need : unsigned {
        Messages = 1u << 0,
        Files = 1u << 1,
        Random = 1u << 2,
        Help = 1u << 3,
        Timers = 1u << 4,
        Clock = 1u << 5,
        Writer = 1u << 6,
        Progress = 1u << 7,
    };

    // This bundle when every needed service is there. A missing one is a
    // wiring mistake that must not wait for the first use to show: it throws
    // std::invalid_argument naming the consumer and the service, in release
    // builds too.
    const Services &require(unsigned needs, const char *consumer) const;
};
