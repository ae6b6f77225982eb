#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Small builders the quiz screens share for their controls.

// A label with an object name, at a fixed place.
QLabel *neuesLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry);

// A static caption in Arial.
QLabel *textLabel(QWidget *parent, const QString &text, const QRect &geometry, int points = 10, bool bold = false);

// A caption in the grey of the publisher's lines, in Arial.
QLabel *grauesLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry, int points,
                    bool bold);

// A command button in Arial bold with its tooltip.
QPushButton *knopf(QWidget *parent, const char *name, const QString &text, const QString &tip, const QRect &geometry);
