/*
 * Creates the application and the quiz start-up, then runs the event loop.
 */
#include "quizstart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QuizStart start(app);
    return QApplication::exec();
}
