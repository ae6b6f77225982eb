#pragma once

#include <QPushButton>

// A button whose caption wraps onto a second line when it does not fit, as
// the narrow buttons of the editor's windows need ("Date speichern unter...").
class UmbruchKnopf : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
