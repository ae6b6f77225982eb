#include "qtservices.h"

#include "helpwindow.h"
#include "qprintersurface.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <chrono>
#include <random>

namespace {

// The asking window itself, not the active one: a dialog parented to the
// help window would open over it and stay there when the user returns.
QWidget *fensterVon(QWidget *owner)
{
    return owner ? owner->window() : nullptr;
}

class QtTimer : public Timer
{
public:
    QtTimer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }
    void start(int intervalMs, bool repeating) override
    {
        m_timer.setSingleShot(!repeating);
        m_timer.start(intervalMs);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

// A question that only Yes or No answers. QMessageBox takes No for the
// escape button, so Escape and the window's close box would answer No and
// discard what the question was meant to protect.
class JaNeinFrage : public QMessageBox
{
public:
    JaNeinFrage(const QString &title, const QString &text, QWidget *parent)
        : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent)
    {
        setDefaultButton(QMessageBox::Yes);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        // A button hides the box without a close event; any close is the
        // window system's, which is no answer.
        event->ignore();
    }
};

} // namespace

bool QtMessageService::ask(QWidget *owner, const QString &text, const QString &title)
{
    JaNeinFrage box(title, text, fensterVon(owner));
    return box.exec() == QMessageBox::Yes;
}

void QtMessageService::inform(QWidget *owner, const QString &text, const QString &title, const QString &details)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, fensterVon(owner));
    box.setDetailedText(details);
    box.exec();
}

QStringList QtFileDialogService::nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString pattern = parts.value(i + 1, parts.at(i));
        // Several patterns of one filter are separated by semicolons.
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        pattern = pattern.simplified();
        if (pattern.isEmpty())
            continue;
        const QString description = parts.at(i).isEmpty() ? pattern : parts.at(i);
        filters << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
    return filters;
}

QString QtFileDialogService::defaultSuffix(const QString &nameFilter)
{
    // The first "*.ext" of "Text (*.txt)", or of "*.txt (Text)" as the dialog
    // names its filters when it hides their patterns.
    static const QRegularExpression muster(QStringLiteral("\\*\\.([^\\s();*?]+)(?=[\\s();]|$)"));
    return muster.match(nameFilter).captured(1);
}

std::optional<FileChoice> QtFileDialogService::chooseFile(QWidget *owner, const FileDialogOptions &options)
{
    QFileDialog dialog(fensterVon(owner), options.title, options.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The file-type box shows each description alone; the patterns in
    // brackets still filter the files.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilters(nameFilters(options.filter));
    const bool save = options.mode == FileDialogOptions::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (save) {
        // A name typed without an extension gets the chosen type's, so that
        // the file shows in the dialogs that look for it; one typed with an
        // extension keeps it.
        dialog.setDefaultSuffix(defaultSuffix(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString &filter) { dialog.setDefaultSuffix(defaultSuffix(filter)); });
    }
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    return FileChoice{path, QFileInfo(path).fileName()};
}

namespace {

// The printer dialog without any choice of pages. Built with CUPS, Qt shows
// the page range even with its option off, for the print server to pick the
// pages; the group goes once the dialog has set itself up to be shown.
class PrinterDialog : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        if (auto *all = findChild<QAbstractButton *>(QStringLiteral("printAll")))
            all->setChecked(true);
        if (auto *range = findChild<QWidget *>(QStringLiteral("gbPrintRange")))
            range->hide();
    }
};

} // namespace

std::unique_ptr<PageSurface> QtFileDialogService::choosePrinter(QWidget *owner)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    PrinterDialog dialog(printer.get(), fensterVon(owner));
    // No page range, selection or current page to choose; printing to a PDF
    // file stays possible, as it may be the only printer a Linux desktop has.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QPrinterSurface>(std::move(printer));
}

double QtRandomService::next()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // 53 random bits scaled into [0, 1); never 1 itself.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

std::unique_ptr<Timer> QtTimerFactory::createTimer()
{
    return std::make_unique<QtTimer>();
}

QDate QtClockService::today() const
{
    return QDate::currentDate();
}

QLocale QtClockService::locale() const
{
    return QLocale::system();
}

QtHelpService::QtHelpService(QString helpFolder) : m_folder(std::move(helpFolder))
{}

QtHelpService::~QtHelpService() = default;

QString QtHelpService::pagePath(const QString &topic) const
{
    QString relative = topic;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.isEmpty())
        relative = QStringLiteral("willkommen.htm");
    return QDir(m_folder).filePath(relative);
}

void QtHelpService::showTopic(const QString &topic)
{
    if (!m_window)
        m_window = std::make_unique<HelpWindow>(m_folder);
    m_window->showPage(pagePath(topic));
}

QtServices::QtServices(const QString &helpFolder) : help(helpFolder)
{}
