#pragma once

#include <QWidget>

class QTextBrowser;

// The help viewer: a non-modal window over a folder of HTML pages.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QString folder, QWidget *parent = nullptr);

    // Shows the page file, or a note in the window when it is missing.
    void showPage(const QString &path);
    QString currentPage() const { return m_current; }
    QTextBrowser *browser() const { return m_browser; }

private:
    QString m_folder;
    QString m_current;
    QTextBrowser *m_browser;
};
