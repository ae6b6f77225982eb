#pragma once

#include <QPushButton>

// A button whose caption wraps onto a second line when it does not fit, as
// the narrow buttons of the editor's windows need ("Date speichern unter...").
class UmbruchKnopf : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // A command button of the editor: its place, caption font and colour.
    static UmbruchKnopf *erzeugen(QWidget *parent, const QString &name, const QString &text, const QRect &where);

protected:
    void paintEvent(QPaintEvent *event) override;
};
