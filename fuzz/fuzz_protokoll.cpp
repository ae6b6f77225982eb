// Fuzz target for reading practice protocols back: any bytes give either a
// skipped file or one protocol read, with counts that only the lines can
// explain, against a small exercise with equal and mirrored records.
#include "protokollauswertung.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QVector<Datensatz> kUebung{
    {"house", "", "", "Haus", "", ""},          {"Haus", "", "", "house", "", ""},
    {"to go", "went", "gone", "gehen", "", ""}, {"a - b", "", "", "c / d", "", ""},
    {"Straße", "", "", "street", "", ""},       {"bank", "", "", "Bank", "", ""},
    {"bank", "", "", "Bank", "", ""},
};

void pruefen(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<Protokollinhalt> inhalt = protokollLesen(bytes);
    Protokollauswertung auswertung(kUebung);
    auswertung.bytesAuswerten(QStringLiteral("p.txt"), bytes);

    pruefen(auswertung.gelesen() + auswertung.uebersprungen().size() == 1);
    pruefen(auswertung.saetze().size() == kUebung.size());
    // No protocol, no notes about its lines.
    pruefen(inhalt.has_value() || (auswertung.gelesen() == 0 && auswertung.fremdzeilen().isEmpty()));
    qsizetype zeilen = 0;
    if (inhalt) {
        zeilen = inhalt->loesungen.size() + inhalt->tippfehler.size();
        for (const auto *abschnitt : {&inhalt->loesungen, &inhalt->tippfehler}) {
            for (const Protokollzeile &zeile : *abschnitt)
                pruefen(zeile.nummer >= 2 && !zeile.text.trimmed().isEmpty());
        }
    }
    qint64 genannt = 0;
    for (const Protokollauswertung::Satz &satz : auswertung.saetze()) {
        // One protocol counts a record at most once per section, and every
        // count it adds is at least 1.
        pruefen(satz.loesungsProtokolle >= 0 && satz.loesungsProtokolle <= auswertung.gelesen());
        pruefen(satz.tippfehlerProtokolle >= 0 && satz.tippfehlerProtokolle <= auswertung.gelesen());
        pruefen(satz.loesungen >= satz.loesungsProtokolle && satz.tippfehler >= satz.tippfehlerProtokolle);
        pruefen((satz.loesungen == 0) == (satz.loesungsProtokolle == 0));
        pruefen((satz.tippfehler == 0) == (satz.tippfehlerProtokolle == 0));
        pruefen(satz.schueler.size() == (satz.loesungsProtokolle + satz.tippfehlerProtokolle > 0 ? 1 : 0));
        genannt += satz.loesungsProtokolle + satz.tippfehlerProtokolle;
    }
    // Every line either names a record or is listed as naming none.
    pruefen(genannt + auswertung.fremdzeilen().size() <= zeilen);
    return 0;
}
