#pragma once

#include <QLabel>
#include <QStringList>

// A label for a line of a task, an answer or a solution: its plain text
// breaks at spaces where the words fit and anywhere inside a word that is
// wider than the line, so nothing is cut at the right edge. When breaking at
// spaces would take more lines than the label's height holds, it breaks
// anywhere instead, filling each line.
class UmbruchLabel : public QLabel
{
    Q_OBJECT
public:
    explicit UmbruchLabel(QWidget *parent);

    // The text as it is drawn, one string per line.
    QStringList zeilen() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
