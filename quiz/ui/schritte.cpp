#include "schritte.h"

#include <QLabel>

QList<QLabel *> schritteAnlegen(QWidget *parent, int aktuell, int y)
{
    const QStringList texte{QStringLiteral("Name und Klasse eingeben"), QStringLiteral("Übungszeit einstellen"),
                            QStringLiteral("Start")};
    QList<QLabel *> labels;
    int x = 40;
    for (int i = 0; i < texte.size(); ++i) {
        auto *l = new QLabel(texte.at(i), parent);
        l->setObjectName(QStringLiteral("lblSchritt%1").arg(i + 1));
        QFont f(QStringLiteral("Arial"), 10, i == aktuell ? QFont::Bold : QFont::Normal);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, i == aktuell ? QColor(160, 0, 0) : QColor(110, 110, 110));
        l->setPalette(p);
        const QString pfeil = i + 1 < texte.size() ? QStringLiteral("  >") : QString();
        l->setText(texte.at(i) + pfeil);
        l->adjustSize();
        l->move(x, y);
        x += l->width() + 24;
        labels << l;
    }
    return labels;
}
