#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

// Every way a write to a place can fail, shared by the tables of every
// command that writes a file: the user is told, and what was on disk before
// stays byte for byte as it was.
//
// The place is a folder holding the old file at the target path.
struct Schreibfehler
{
    const char *name = "";
    // The disk's capacity for the fake writer (-1 for room enough).
    qint64 kapazitaet = -1;
    // Whether root writes past the failure all the same.
    bool rootSchreibtTrotzdem = false;
    // Makes the place fail; sets the path whose state must stay (the witness,
    // the target unless told otherwise); false when the setup itself failed.
    std::function<bool(const QString &ordner, const QString &ziel, QString &zeuge)> herrichten;
};
Q_DECLARE_METATYPE(Schreibfehler)

// Full disk, target is a folder, folder is a regular file, folder and file
// without the right to write.
QList<Schreibfehler> jederSchreibfehler();

// True when this failure cannot be made for the user the test runs as.
bool fuerDiesenNutzerWirkungslos(const Schreibfehler &fehler);

// What is on disk at a path, for comparing before and after: a folder's
// entries, a file's bytes, or that nothing is there.
QString zustand(const QString &path);

// The entries of a folder, hidden and system ones too.
QStringList eintraege(const QString &ordner);

// Gives the folder its rights back, so that the temporary folder can go.
void rechteZurueck(const QString &ordner);
