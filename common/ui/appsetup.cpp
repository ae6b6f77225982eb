/*
 * Prepares the Qt application: style, palette, German locale, Qt's German translations and font
 * substitutions. Also locates data folders, gives buttons and frames faces in one exact colour,
 * and centres windows on their screen. It takes the start file from the command line, after "--"
 * even one that starts with '-'. A window can be made to open a single local file dropped on it.
 */
#include "appsetup.h"

#include "installpfade.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

void setUpApplication(QApplication &app)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The screens fix their backgrounds light; a dark desktop theme must not
    // turn their text light too.
    QApplication::setPalette(programmPalette());
    // QLocale objects made without arguments now format numbers and dates in German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // The app owns the translator. If the German qtbase file is not found, it is never installed
    // and Qt's own texts stay in their built-in language.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // Where a named family is not installed, Qt tries the listed replacements in order.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QString fktSpezialordner()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Returns empty rather than a documents path that does not exist.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

QString dataFolder(const QString &name)
{
    return dataFolder(name, QCoreApplication::applicationDirPath());
}

QString dataFolder(const QString &name, const QString &programPath)
{
    // The folder beside the program wins; otherwise the one under kDatenordnerInstalliert relative
    // to it, after cleanPath. If neither exists, the path beside the program is returned anyway.
    const QDir programFolder(programPath);
    const QString beside = programFolder.filePath(name);
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = QDir::cleanPath(
        programFolder.filePath(QLatin1String(kDatenordnerInstalliert) + QLatin1Char('/') + name));
    if (QFileInfo(installed).isDir())
        return installed;
    return beside;
}

namespace {

// A raised face in exactly the colour, light edges at the top and left, dark
// ones at the bottom and right; pressed or checked, the edges swap and the
// caption moves, and the focus shows as a dotted rectangle inside. A checked
// option button also darkens its face, so the choice reads at a glance.
QString flatButtonSheet(const QColor &colour)
{
    const QString face = colour.name();
    const QString light = QColor(255, 255, 255).name();
    // darker(250) gives the shadowed bottom and right edges, darker(115) the face of a checked
    // button.
    const QString dark = colour.darker(250).name();
    const QString sunken = colour.darker(115).name();
    // Border colours run top, right, bottom, left: light top and left when raised, swapped when
    // pressed. The swapped padding moves the caption one pixel right and down.
    return QStringLiteral("QPushButton { background-color: %1; border-style: solid; border-width: 2px;"
                          " border-color: %2 %3 %3 %2; padding: 2px 3px 3px 2px; }"
                          " QPushButton:pressed, QPushButton:checked { border-color: %3 %2 %2 %3;"
                          " padding: 3px 2px 2px 3px; }"
                          " QPushButton:checked { background-color: %4; }"
                          " QPushButton:focus { outline: 1px dotted black; }")
        .arg(face, light, dark, sunken);
}

// The face in exactly the colour, an etched edge, the caption on the edge.
QString flatFrameSheet(const QColor &colour)
{
    // margin-top leaves room for the title, which sits on the groove with the face colour behind
    // it.
    return QStringLiteral("QGroupBox { background-color: %1; border: 2px groove %2; margin-top: 8px; }"
                          " QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px;"
                          " background-color: %1; }")
        .arg(colour.name(), colour.darker(140).name());
}

} // namespace

void setBackColour(QWidget *widget, const QColor &colour)
{
    // Both roles are set because widgets paint from either. Autofill makes the Window colour fill
    // the background.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    // The style's gradients would leave no pixel in the colour itself.
    if (qobject_cast<QPushButton *>(widget))
        widget->setStyleSheet(flatButtonSheet(colour));
    else if (qobject_cast<QGroupBox *>(widget))
        widget->setStyleSheet(flatFrameSheet(colour));
}

void zentrieren(QWidget &window)
{
    // Does nothing when the window has no screen. The frame, title bar included, is centred:
    // available centre (960,540), frame centre (400,300) and pos (100,80) give (660,320).
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.frameGeometry().center() + window.pos());
}

QString startDatei(const QStringList &arguments)
{
    // Returns the first argument after the program name that is not an option, or empty if there
    // is none. For {"prog","-x","--","-a.wlq"} the result is "-a.wlq".
    bool nurDateien = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!nurDateien && argument == QLatin1String("--")) {
            nurDateien = true;
            continue;
        }
        if (nurDateien || !argument.startsWith(QLatin1Char('-')))
            return argument;
    }
    return {};
}

namespace {

// Filters drag and drop events on the window it belongs to. As the window's child it is deleted
// with it.
class DateiAblage : public QObject
{
public:
    DateiAblage(QWidget *fenster, std::function<void(const QString &)> oeffnen)
        : QObject(fenster), m_oeffnen(std::move(oeffnen))
    {
        fenster->setAcceptDrops(true);
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A drag is accepted only for exactly one local file. Returning true consumes the event
        // either way.
        if (event->type() == QEvent::DragEnter) {
            auto *drag = static_cast<QDragEnterEvent *>(event);
            if (!abgelegteDatei(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString path = abgelegteDatei(drop->mimeData());
            if (!path.isEmpty()) {
                drop->acceptProposedAction();
                // Opening waits for the event loop, so the drop is handled before the file opens.
                // With this as context, the call is dropped if the filter is destroyed first.
                QTimer::singleShot(0, this, [this, path] { m_oeffnen(path); });
            }
            return true;
        }
        return false;
    }

private:
    std::function<void(const QString &)> m_oeffnen;
};

} // namespace

void dateiAblageAnnehmen(QWidget *fenster, std::function<void(const QString &path)> oeffnen)
{
    // The window becomes the parent and owns the filter.
    new DateiAblage(fenster, std::move(oeffnen));
}

QString abgelegteDatei(const QMimeData *data)
{
    // Null data, no URLs, several URLs or a non-local URL all give an empty path.
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}
