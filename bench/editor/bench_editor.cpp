#include "benchutil.h"
#include "csvaustausch.h"
#include "datensatzliste.h"
#include "editordokument.h"
#include "fakes.h"
#include "filewriter.h"
#include "printer.h"
#include "uebunganlegen.h"
#include "uebungsdatei.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

// Open of a full exercise file, import of the same records from a spreadsheet
// file, and one record saved into a full table, each with the visible list
// rebuilt, against the time to read and decode the exercise file's lines.

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("voll.wlq"));
    QVector<Datensatz> records;
    for (int i = 0; i < kMax16Bit; ++i)
        records.append({QStringLiteral("Begriff Nummer %1").arg(i), QStringLiteral("Form B"), QString(),
                        QStringLiteral("Übersetzung %1").arg(i), QString(), QStringLiteral("Form C")});
    if (!uebungAnlegen(path, records))
        return 1;

    // The test fakes: the dialogs answered from here, no question asked.
    FakeServices fakes;
    fakes.messages.answerWith([](const FakeMessageService::Call &) { return false; });
    Editordokument doc(fakes.services(), dir.path());
    // The main window's list, which measures its widest lines on a rebuild.
    Datensatzliste view;
    view.setModel(doc.lstFragen());
    view.resize(505, 420);
    view.show();

    const double floor = decodeFloorMs(path);
    reportFloor("decode_floor_32767", floor);
    const double open = bestMs([&] {
        fakes.files.choose(path);
        doc.cmdOeffnen_Click();
        QCoreApplication::processEvents();
    });
    if (doc.tabelle().count() != kMax16Bit)
        return 1;
    report("editor_open_32767", open, floor);

    // The same records as a spreadsheet file, measured against the same floor.
    const QString csv = dir.filePath(QStringLiteral("voll.csv"));
    {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly) || file.write(csvExportieren(records)) < 0)
            return 1;
    }
    const double csvImport = bestMs([&] {
        fakes.files.choose(csv);
        doc.cmdImport_Click();
        QCoreApplication::processEvents();
    });
    if (doc.tabelle().count() != kMax16Bit)
        return 1;
    report("editor_csv_import_32767", csvImport, floor);

    // Parts of the open, for finding where the time goes.
    report("editor_part_read_decode", bestMs([&] { (void)uebungsdateiLesen(path); }), floor);
    report("editor_part_list_rebuild", bestMs([&] {
               doc.lstFragen()->neuAufbauen(doc.tabelle().records());
               QCoreApplication::processEvents();
           }),
           floor);

    // Keep room below the record limit for the runs.
    records.resize(32700);
    const QString kleiner = dir.filePath(QStringLiteral("kleiner.wlq"));
    if (!uebungAnlegen(kleiner, records))
        return 1;
    fakes.files.choose(kleiner);
    doc.cmdOeffnen_Click();
    const double save = bestMs([&] {
        doc.datensatzSpeichern({QStringLiteral("neu"), {}, {}, QStringLiteral("new"), {}, {}});
        QCoreApplication::processEvents();
    });
    report("editor_record_saved_32767", save, floor);
    return 0;
}
