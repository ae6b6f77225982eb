#pragma once

#include "frmbegruessung.h"
#include "frmstart.h"
#include "importdialog.h"
#include "programmstart.h"

#include <QPointer>

#include <memory>

class QApplication;

// What the program does between creating the application and running its
// event loop: the services and the splash, shown; the main window follows
// when the splash closes. The start-up benchmark runs the same code.
class EditorStart
{
public:
    explicit EditorStart(QApplication &app);
    ~EditorStart();
    EditorStart(const EditorStart &) = delete;
    EditorStart &operator=(const EditorStart &) = delete;

    frmBegruessung *splash() const { return m_splash; }

private:
    Programmstart m_programm;
    // Before the window, which uses it until it goes.
    QtImportWaehler m_importWaehler;
    std::unique_ptr<frmStart> m_start;
    QPointer<frmBegruessung> m_splash;
};
