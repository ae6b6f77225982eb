#pragma once

#include "fakes.h"

#include <QAbstractItemModelTester>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace harness {

// The record list of the document or of the main window over it.
template<typename U> auto listenModell(U &o, int) -> decltype(static_cast<QAbstractItemModel *>(o.lstFragen()))
{
    return o.lstFragen();
}
template<typename U> auto listenModell(U &o, long) -> decltype(static_cast<QAbstractItemModel *>(o.lstFragen->model()))
{
    return o.lstFragen->model();
}
template<typename U> QAbstractItemModel *listenModell(U &, ...)
{
    return nullptr;
}

} // namespace harness

// The editor on fake services in a folder of its own, which is also the
// documents folder of its dialogs. T is the document (core tests) or the main
// window over it (ui tests); both are built from the services and the folder.
// Going away, the object goes first, then the fakes, which fail the test on
// an answer left over. Qt's model tester watches the record list all along,
// so every command a test runs also checks that the list keeps the model
// contract.
template<typename T> struct EditorHarness
{
    QTemporaryDir dir;
    FakeServices fakes;
    std::unique_ptr<T> objekt;
    // Goes before the object whose list it watches.
    std::unique_ptr<QAbstractItemModelTester> modellTester;

    QString pfad(const QString &name) const { return dir.filePath(name); }

    // A fresh object in place of the last.
    T &bauen()
    {
        modellTester.reset();
        objekt.reset();
        objekt = std::make_unique<T>(fakes.services(), dir.path());
        if (QAbstractItemModel *liste = harness::listenModell(*objekt, 0))
            modellTester = std::make_unique<QAbstractItemModelTester>(
                liste, QAbstractItemModelTester::FailureReportingMode::Fatal);
        return *objekt;
    }
};
