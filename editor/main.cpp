/*
 * Creates the application and lets EditorStart show the splash; start lives until the event loop
 * returns.
 */
#include "editorstart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EditorStart start(app);
    return app.exec();
}
