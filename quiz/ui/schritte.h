#pragma once

#include <QList>

class QLabel;
class QWidget;

// The step labels of the set-up screens ("Name und Klasse eingeben",
// "Übungszeit einstellen", "Start") along the bottom; the current one stands
// out.
QList<QLabel *> schritteAnlegen(QWidget *parent, int aktuell, int y);
