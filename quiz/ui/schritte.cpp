/*
 * Builds the row of step labels for the set-up screens: each text becomes a label placed left to
 * right at height y, with a ">" label between neighbours. The step at index aktuell is bold dark
 * red, the others normal grey; an index outside 0 to 2 highlights none. Only the step labels are
 * returned, never the arrows.
 */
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
        l->adjustSize();
        l->move(x, y);
        // Each label moves x on by its width plus 8, and each arrow by its width plus 16; for
        // example, a 120 px label at x 40 puts its arrow at 168.
        x += l->width() + 8;
        labels << l;
        // The arrow stands apart, so that each step label holds its text alone.
        if (i + 1 < texte.size()) {
            auto *pfeil = new QLabel(QStringLiteral(">"), parent);
            pfeil->setFont(f);
            pfeil->setPalette(p);
            pfeil->adjustSize();
            pfeil->move(x, y);
            x += pfeil->width() + 16;
        }
    }
    return labels;
}
