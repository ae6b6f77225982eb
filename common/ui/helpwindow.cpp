/*
 * Provides a separate help window: a button row over a QTextBrowser bound to the help folder. The
 * back and forward buttons follow the browser's history signals, and Startseite shows
 * willkommen.htm from the folder through showPage. showPage records the requested path, shows the
 * page or a note when the file is missing, and brings the window to the front on every call.
 */
#include "helpwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QString folder, QWidget *parent)
    : QWidget(parent, Qt::Window), m_folder(std::move(folder)), m_browser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("KALDO-Wortello Hilfe"));
    setObjectName(QStringLiteral("HelpWindow"));
    resize(760, 560);
    // A side window: closing it must never end the program, also not while
    // the program's own windows are hidden behind a dialog or the record form.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *back = new QPushButton(QStringLiteral("< &Zurück"), this);
    auto *forward = new QPushButton(QStringLiteral("&Vorwärts >"), this);
    auto *home = new QPushButton(QStringLiteral("&Startseite"), this);
    auto *close = new QPushButton(QStringLiteral("Schl&ießen"), this);
    // Enter presses the focused button, as in the programs' own windows.
    for (QPushButton *b : {back, forward, home, close})
        b->setAutoDefault(true);
    // A new browser has no history yet, so both start disabled until the browser's signals enable
    // them.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(home, &QPushButton::clicked, this,
            [this] { showPage(QDir(m_folder).filePath(QStringLiteral("willkommen.htm"))); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    m_browser->setAccessibleName(QStringLiteral("Hilfeseite"));
    m_browser->setOpenExternalLinks(true);
    // External links open outside the window, and relative links and images in the pages are
    // looked up in the help folder.
    m_browser->setSearchPaths({m_folder});
}

void HelpWindow::showPage(const QString &path)
{
    // The requested path is kept even when the file is missing, so currentPage reports what was
    // asked for.
    m_current = path;
    if (QFileInfo(path).isFile()) {
        m_browser->setSource(QUrl::fromLocalFile(path));
    } else {
        // The path is HTML-escaped, so a < or & in a file name shows as text instead of markup.
        m_browser->setHtml(QStringLiteral("<h2>Hilfeseite nicht gefunden</h2>"
                                          "<p>Die Seite <b>%1</b> gibt es in der Hilfe nicht.</p>")
                               .arg(path.toHtmlEscaped()));
    }
    // Showing, raising and activating bring a hidden or covered help window to the front on every
    // call.
    show();
    raise();
    activateWindow();
}
