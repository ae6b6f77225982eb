#pragma once

#include "services.h"

#include <QString>

// What one file dialog keeps from its last use: the folder, and the name
// chosen. A save dialog proposes that name again, but with its own extension,
// so that one Return never writes one type of file over another; an open
// dialog proposes no name.
class FileDialogMemory
{
public:
    // startFolder: where the dialog opens the first time; empty lets the system choose.
    explicit FileDialogMemory(QString startFolder = QString());

    // Fills in folder and file name. A save dialog's preset that the command
    // set itself (not null) is kept, and takes the dialog's extension too.
    FileDialogOptions prepare(FileDialogOptions options) const;
    void remember(const FileChoice &choice);

    // The dialog's own extension, ".wlq" for "*.wlq|*.wlq"; empty for "*.*".
    static QString extension(const QString &filter);
    // path with its extension replaced by extension; empty stays empty.
    static QString withExtension(const QString &path, const QString &extension);

private:
    QString m_folder;
    QString m_lastPath;
};
