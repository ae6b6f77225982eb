#include "umbruchknopf.h"

#include "appsetup.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void UmbruchKnopf::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the button and its focus; the caption comes on top, wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    painter.drawItemText(inside, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                         caption, QPalette::ButtonText);
}

UmbruchKnopf *UmbruchKnopf::erzeugen(QWidget *parent, const QString &name, const QString &text, const QRect &where)
{
    auto *button = new UmbruchKnopf(text, parent);
    button->setObjectName(name);
    button->setGeometry(where);
    // Enter presses the focused button, as it does in the quiz.
    button->setAutoDefault(true);
    button->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setBackColour(button, kButtonFarbe);
    return button;
}
