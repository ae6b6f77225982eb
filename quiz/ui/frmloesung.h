#pragma once

#include "umbruchlabel.h"

#include <QWidget>

class QLabel;

// The solution popup of the quiz screen: no title, no window buttons, light
// yellow, centred. It has no code of its own; the quiz screen fills lblLoesung.
class frmLoesung : public QWidget
{
    Q_OBJECT
public:
    explicit frmLoesung(QWidget *parent);

    QLabel *Label1;
    QLabel *Label2;
    UmbruchLabel *lblLoesung;
    QLabel *Label3;

    void zeigen(const QString &loesung);
};
