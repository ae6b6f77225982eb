/*
 * Shows a frameless splash window with a picture and the version, sized once to its content, and
 * starts a timer from the given factory. When the timer fires, Timer1_Timer shows the next window,
 * stops the timer and closes the splash, which deletes itself on closing.
 */
#include "frmbegruessung.h"

#include "services.h"
#include "version.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

frmBegruessung::frmBegruessung(const QString &picture, bool whiteBackground, TimerFactory &timers,
                               std::function<void()> showNextWindow, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Picture1(new QLabel(this)),
      lblVersion(new QLabel(this)), m_timer(timers.createTimer()), m_showNextWindow(std::move(showNextWindow))
{
    setObjectName(QStringLiteral("frmBegruessung"));
    // Because of this attribute, close() in Timer1_Timer destroys the object, so it must be the
    // last thing done there.
    setAttribute(Qt::WA_DeleteOnClose);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    if (whiteBackground) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }

    Picture1->setPixmap(QPixmap(picture));
    Picture1->setAlignment(Qt::AlignCenter);

    QFont versionFont(QStringLiteral("Arial"), 12, QFont::Bold);
    lblVersion->setFont(versionFont);
    QPalette grey = lblVersion->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    lblVersion->setPalette(grey);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(Picture1);
    layout->addWidget(lblVersion);
    setFixedSize(sizeHint());

    // Form_Load
    lblVersion->setText(QStringLiteral("Version: ") + QLatin1String(kWortelloVersion));
    // The callback captures this; the timer is owned through m_timer and ends with the window.
    m_timer->setCallback([this] { Timer1_Timer(); });
    m_timer->start(kAnzeigeMs);
}

frmBegruessung::~frmBegruessung() = default;

void frmBegruessung::Timer1_Timer()
{
    // The next window comes first, so the program always has a visible window.
    if (m_showNextWindow)
        m_showNextWindow();
    // The timer is stopped before close() so it cannot fire again on a window that is being
    // deleted.
    m_timer->stop();
    close();
}
