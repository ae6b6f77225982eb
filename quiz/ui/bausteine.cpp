/*
 * Creates labels and buttons as children of the given parent, which then owns them, and sets
 * geometry and Arial font. The caller keeps the returned pointer.
 */
#include "bausteine.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

QLabel *neuesLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

QLabel *textLabel(QWidget *parent, const QString &text, const QRect &geometry, int points, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    // Unlike the other builders, this one gives the label no object name.
    l->setFont(QFont(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal));
    return l;
}

QLabel *grauesLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry, int points,
                    bool bold)
{
    QLabel *l = neuesLabel(parent, name, text, geometry);
    l->setFont(QFont(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal));
    // The label's palette is copied, changed in one role and set back, so only the text colour
    // differs from what it had.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(100, 100, 100));
    l->setPalette(p);
    return l;
}

QPushButton *knopf(QWidget *parent, const char *name, const QString &text, const QString &tip, const QRect &geometry)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setGeometry(geometry);
    b->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    return b;
}
