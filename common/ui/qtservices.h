#pragma once

#include "filewriter.h"
#include "qtprogressservice.h"
#include "services.h"

#include <QString>
#include <QStringList>

#include <memory>

class HelpWindow;

// Message boxes with German buttons, no icon; questions default to Yes.
class QtMessageService : public MessageService
{
public:
    bool ask(QWidget *owner, const QString &text, const QString &title) override;
    void inform(QWidget *owner, const QString &text, const QString &title, const QString &details = QString()) override;
};

// QFileDialog for files, QPrintDialog for the printer.
class QtFileDialogService : public FileDialogService
{
public:
    // The extension a save dialog adds for a name filter "Text (*.txt)":
    // "txt"; empty when the filter names no single extension.
    static QString defaultSuffix(const QString &nameFilter);
    std::optional<FileChoice> chooseFile(QWidget *owner, const FileDialogOptions &options) override;
    std::unique_ptr<PageSurface> choosePrinter(QWidget *owner) override;

    // A filter of description and pattern pairs, all split at bars
    // ("*.wlq|*.wlq", "*.vok|*.vok|*.csv|*.csv"), as Qt name filters.
    static QStringList nameFilters(const QString &filter);
};

// Re-seeded from the finest clock before every draw.
class QtRandomService : public RandomService
{
public:
    double next() override;
};

class QtTimerFactory : public TimerFactory
{
public:
    std::unique_ptr<Timer> createTimer() override;
};

// The system's date and locale.
class QtClockService : public ClockService
{
public:
    QDate today() const override;
    QLocale locale() const override;
};

// The program's own help window over a folder of HTML pages.
class QtHelpService : public HelpService
{
public:
    explicit QtHelpService(QString helpFolder);
    ~QtHelpService() override;
    void showTopic(const QString &topic) override;

    // The page file for a topic; the start page for an empty topic.
    QString pagePath(const QString &topic) const;
    HelpWindow *helpWindow() const { return m_window.get(); }

private:
    QString m_folder;
    std::unique_ptr<HelpWindow> m_window;
};

// The services of a running program, owned together.
struct QtServices
{
    explicit QtServices(const QString &helpFolder);
    QtMessageService messages;
    QtFileDialogService files;
    QtRandomService random;
    QtHelpService help;
    QtTimerFactory timers;
    QtClockService clock;
    AtomicFileWriter writer;
    QtProgressService progress;
    Services services() { return {&messages, &files, &random, &help, &timers, &clock, &writer, &progress}; }
};
