#include "benchutil.h"
#include "druckvorschau.h"
#include "editordokument.h"
#include "fakes.h"
#include "seitenansicht.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <cstdio>

// The print preview of a full list: the time from opening the preview until
// its first page shows, for the list and for the test sheet. The preview
// lays the document out once and paints only the pages in view.

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    FakeServices fakes;
    Editordokument doc(fakes.services(), QString());
    for (int i = 0; i < kMax16Bit; ++i)
        doc.datensatzSpeichern({QStringLiteral("Begriff Nummer %1").arg(i), QStringLiteral("Form B"), QString(),
                                QStringLiteral("Übersetzung %1").arg(i), QString(), QStringLiteral("Form C")});

    for (const Druckart art : {Druckart::Liste, Druckart::Testblatt}) {
        int seiten = 0;
        const double ms = bestMs(
            [&] {
                Druckvorschau vorschau([&](PageSurface &s, int) { return bool(doc.druckenAuf(s, art)); }, {}, {},
                                       nullptr);
                vorschau.show();
                (void)QTest::qWaitFor([&] { return vorschau.seiten()->gemalt() > 0; }, 60000);
                seiten = vorschau.seitenAnzahl();
            },
            1);
        std::printf("%s: %.1f ms (%d pages)\n",
                    art == Druckart::Liste ? "editor_preview_first_page_32767" : "editor_preview_test_sheet_32767", ms,
                    seiten);
        std::fflush(stdout);
    }
    return 0;
}
