#pragma once

#include "fakes.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// The editor on fake services in a folder of its own, which is also the
// documents folder of its dialogs. T is the document (core tests) or the main
// window over it (ui tests); both are built from the services and the folder.
// Going away, the object goes first, then the fakes, which fail the test on
// an answer left over.
template <typename T>
struct EditorHarness
{
    QTemporaryDir dir;
    FakeServices fakes;
    std::unique_ptr<T> objekt;

    QString pfad(const QString &name) const { return dir.filePath(name); }

    // A fresh object in place of the last.
    T &bauen()
    {
        objekt.reset();
        objekt = std::make_unique<T>(fakes.services(), dir.path());
        return *objekt;
    }
};
