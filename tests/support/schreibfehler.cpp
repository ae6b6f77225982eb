/*
 * Builds the table of write failures shared by the write tests, and the helpers that compare what
 * is on disk. Each entry's setup receives the folder and the target path and changes the place so
 * that the next write fails. It may name a different witness path. A test records zustand of the
 * witness before the write and after it; rechteZurueck restores the folder's rights afterwards.
 */
#include "schreibfehler.h"
#include "dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

QList<Schreibfehler> jederSchreibfehler()
{
    return {
        {"Platte voll", 7, false, [](const QString &, const QString &, QString &) { return true; }},
        {"Ziel ist ein Ordner", -1, false,
         [](const QString &, const QString &ziel, QString &) {
             // The target becomes a folder that is not empty, so a plain remove of it fails.
             return QFile::remove(ziel) && QDir().mkpath(ziel + QStringLiteral("/drin"));
         }},
        // The old file's bytes take the folder's place; they must stay.
        {"Ordner ist eine Datei", -1, false,
         [](const QString &ordner, const QString &ziel, QString &zeuge) {
             // Read first, because removeRecursively deletes the old file along with the folder;
             // the folder path becomes the witness.
             const QByteArray alt = lesen(ziel);
             zeuge = ordner;
             return QDir(ordner).removeRecursively() && schreiben(ordner, alt);
         }},
        // A folder without rights alone is no failure: the writer then writes
        // a writable file in place.
        {"Ordner und Datei schreibgeschuetzt", -1, true,
         [](const QString &ordner, const QString &ziel, QString &) {
             // Read-only file and a folder that can be listed and entered but not changed;
             // rechteZurueck must restore the rights before the temporary folder can be removed.
             return QFile::setPermissions(ziel, QFileDevice::ReadOwner)
                 && QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         }},
    };
}

bool fuerDiesenNutzerWirkungslos(const Schreibfehler &fehler)
{
    // With effective uid 0, permission bits do not stop writing, so the write would succeed
    // anyway.
    return fehler.rootSchreibtTrotzdem && geteuid() == 0;
}

QStringList eintraege(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QString zustand(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("dir ") + eintraege(path).join(u',');
    if (info.isFile())
        return QStringLiteral("file ") + QString::fromLatin1(lesen(path).toHex());
    return QStringLiteral("missing");
}

void rechteZurueck(const QString &ordner)
{
    if (QFileInfo(ordner).isDir())
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
