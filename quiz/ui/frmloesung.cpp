/*
 * Builds the frameless, light yellow solution window: two headings, a large red wrapping label for
 * the answer and a closing hint, all at fixed positions in a window of fixed size. zeigen puts the
 * answer in and brings the window up centred if it is not already showing.
 */
#include "frmloesung.h"

#include "appsetup.h"
#include "bausteine.h"
#include "twips.h"

#include "umbruchlabel.h"

#include <QLabel>

// Qt::Dialog without a frame gives a separate window with no title bar and no window buttons.
frmLoesung::frmLoesung(QWidget *parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLoesung"));
    setFixedSize(tw(9030), tw(2520));
    setAccessibleName(QStringLiteral("Lösungsanzeige"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(p);
    setAutoFillBackground(true);

    const QFont ueberschrift(QStringLiteral("Arial"), 12, QFont::Bold);
    Label1 = neuesLabel(this, "Label1", QStringLiteral("Lösungsanzeige:"), QRect(20, 14, 180, 24));
    Label1->setFont(ueberschrift);
    Label2 = neuesLabel(this, "Label2", QStringLiteral("Die richtige Lösung lautet:"), QRect(210, 14, 360, 24));
    Label2->setFont(QFont(QStringLiteral("Arial"), 12));

    lblLoesung = new UmbruchLabel(this);
    lblLoesung->setObjectName(QStringLiteral("lblLoesung"));
    // The label leaves a 20-pixel margin on each side of the fixed window width.
    lblLoesung->setGeometry(20, 48, width() - 40, 76);
    QFont loesungsSchrift(QStringLiteral("Courier New"));
    loesungsSchrift.setPointSizeF(15.75);
    loesungsSchrift.setBold(true);
    lblLoesung->setFont(loesungsSchrift);
    QPalette rot = lblLoesung->palette();
    rot.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lblLoesung->setPalette(rot);
    lblLoesung->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Pinned to the bottom right corner, 20 pixels in from the right edge and 34 up from the
    // bottom.
    Label3 = neuesLabel(this, "Label3", QStringLiteral("Gut merken!"), QRect(width() - 150, height() - 34, 130, 24));
    Label3->setFont(ueberschrift);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmLoesung::zeigen(const QString &loesung)
{
    lblLoesung->setText(loesung);
    // If the window is already showing, only the text changes; it is not centred or activated
    // again.
    if (isVisible())
        return;
    zentrieren(*this);
    show();
    activateWindow();
}
