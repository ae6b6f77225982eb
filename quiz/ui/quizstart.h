#pragma once

#include "frmbegruessung.h"
#include "programmstart.h"
#include "quizapp.h"

#include <QPointer>

#include <memory>

class QApplication;

// What the program does between creating the application and running its
// event loop: the services, the quiz and the splash, shown. The start-up
// benchmark runs the same code.
class QuizStart
{
public:
    explicit QuizStart(QApplication &app);
    ~QuizStart();
    QuizStart(const QuizStart &) = delete;
    QuizStart &operator=(const QuizStart &) = delete;
    frmBegruessung *splash() const { return m_splash; }

private:
    Programmstart m_start;
    std::unique_ptr<QuizApp> m_quiz;
    QPointer<frmBegruessung> m_splash;
};
