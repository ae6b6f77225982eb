#pragma once

#include "editordokument.h"
#include "fakes.h"
#include "grenzen.h"
#include "qtprogressservice.h"

#include <QTemporaryDir>
#include <QWidget>

// The full list (32767 records) in an editor document whose progress is the
// real dialog, owned by a shown window, with a folder for the files it writes.
struct VolleListe
{
    VolleListe()
    {
        Services services = fakes.services();
        services.progress = &progress;
        doc = std::make_unique<Editordokument>(services, dir.path());
        for (int i = 0; i < kMax16Bit; ++i)
            doc->datensatzSpeichern({QStringLiteral("Begriff Nummer %1").arg(i), QStringLiteral("Form B"), QString(),
                                     QStringLiteral("Übersetzung %1").arg(i), QString(), QStringLiteral("Form C")});
        fenster.show();
        fenster.activateWindow();
        doc->setFenster(&fenster);
    }

    QTemporaryDir dir;
    FakeServices fakes;
    QtProgressService progress;
    QWidget fenster;
    std::unique_ptr<Editordokument> doc;
};
