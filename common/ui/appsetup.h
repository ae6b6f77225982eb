#pragma once

#include "farben.h"

#include <QColor>
#include <QString>

#include <QStringList>
#include <functional>

class QApplication;
class QMimeData;
class QWidget;

// Style and the one palette of both programs, German translation of Qt's own
// texts, and font substitutes for the Windows font names the screens use.
void setUpApplication(QApplication &app);

// A data folder of the program ("vokabeln", "KALDO_Hilfe"): beside the program,
// or in the share folder of an installed program.
QString dataFolder(const QString &name);
QString dataFolder(const QString &name, const QString &programFolder);

// The user's documents folder, or empty when there is none.
QString fktSpezialordner();

// Back colour of a button, label, frame or option button, drawn flat in
// exactly that colour; buttons keep a raised edge, and their pressed, checked
// and focused states stay visible.
void setBackColour(QWidget *widget, const QColor &colour);

// Centres a window, frame included once it is shown, on its screen.
void zentrieren(QWidget &window);

// The file given to the program on its command line (a desktop passes one
// for %f), or empty. Options are no file names, unless after "--".
QString startDatei(const QStringList &arguments);

// The one local file a drag carries, or empty when it carries none or several.
QString abgelegteDatei(const QMimeData *data);

// Lets the window take one local file dropped on it and hands its path to
// oeffnen once the drop is over: the questions and messages of the command
// must not run inside the drop, which the dragging program is waiting on.
void dateiAblageAnnehmen(QWidget *fenster, std::function<void(const QString &path)> oeffnen);
