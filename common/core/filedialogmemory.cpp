/*
 * Keeps one file dialog's folder and last chosen path between uses. prepare fills the options
 * before the dialog opens, and remember stores its result afterwards. extension and withExtension
 * rebuild the remembered name with the dialog's own extension.
 */
#include "filedialogmemory.h"

#include <QFileInfo>

FileDialogMemory::FileDialogMemory(QString startFolder) : m_folder(std::move(startFolder))
{}

QString FileDialogMemory::extension(const QString &filter)
{
    // The first pattern of the first pair decides.
    const QString pattern =
        filter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(' '), 0, 0).section(QLatin1Char(';'), 0, 0);
    if (!pattern.startsWith(QLatin1String("*.")))
        return {};
    const QString ext = pattern.mid(1);
    return ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?')) ? QString() : ext;
}

QString FileDialogMemory::withExtension(const QString &path, const QString &extension)
{
    if (path.isEmpty() || extension.isEmpty())
        return path;
    const QFileInfo info(path);
    QString name = info.fileName();
    const int punkt = int(name.lastIndexOf(QLatin1Char('.')));
    // A leading dot belongs to the name, not to an extension.
    if (punkt > 0)
        name.truncate(punkt);
    return path.left(path.size() - info.fileName().size()) + name + extension;
}

FileDialogOptions FileDialogMemory::prepare(FileDialogOptions options) const
{
    options.folder = m_folder;
    if (options.mode == FileDialogOptions::Mode::Open) {
        options.fileName = QStringLiteral("");
        return options;
    }
    // A null name means the command set none, so the last chosen path is proposed.
    const QString name = options.fileName.isNull() ? m_lastPath : options.fileName;
    options.fileName = withExtension(name, extension(options.filter));
    if (options.fileName.isNull())
        options.fileName = QStringLiteral("");
    return options;
}

void FileDialogMemory::remember(const FileChoice &choice)
{
    m_lastPath = choice.path;
    const QString folder = QFileInfo(choice.path).path();
    // An empty path clears the remembered name but keeps the folder.
    if (!choice.path.isEmpty() && !folder.isEmpty())
        m_folder = folder;
}
