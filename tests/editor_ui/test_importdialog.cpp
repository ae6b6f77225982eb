// The import dialog driven as a teacher does: guessed choices, a preview
// that follows every change, the summary, and characters an exercise file
// cannot hold.
#include "austausch.h"
#include "dateien.h"
#include "importdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Reads the preview as "term - translation" rows from columns 0 and 1. It expects an item in both
// columns of every row.
QStringList vorschau(const ImportDialog &d)
{
    QStringList zeilen;
    for (int r = 0; r < d.tblVorschau->rowCount(); ++r)
        zeilen << d.tblVorschau->item(r, 0)->text() + QStringLiteral(" - ") + d.tblVorschau->item(r, 1)->text();
    return zeilen;
}

// A three-language KVTML document with two entries, the second one empty. This gives three column
// choices and one entry to skip.
QString kvtml3()
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kvtml version=\"2.0\"><identifiers>"
        "<identifier id=\"0\"><name>Deutsch</name><locale>de</locale></identifier>"
        "<identifier id=\"1\"><name>Englisch</name><locale>en</locale></identifier>"
        "<identifier id=\"2\"><name>Französisch</name><locale>fr</locale></identifier></identifiers><entries>"
        "<entry id=\"0\"><translation id=\"0\"><text>Haus</text></translation><translation id=\"1\"><text>house</text>"
        "</translation><translation id=\"2\"><text>maison</text></translation></entry>"
        "<entry id=\"1\"/>"
        "</entries><lessons><container><name>L1</name><entry id=\"0\"/></container></lessons></kvtml>");
}

} // namespace

class TestImportDialog : public QObject
{
    Q_OBJECT
private:
    // One temporary directory shared by all slots, so each slot writes under its own file name.
    QTemporaryDir m_dir;

    // Writes the bytes to a file in the temporary directory and asks the import code to inspect
    // it, returning the offer the dialog is built from. On a failed QVERIFY a default offer is
    // still returned.
    Importangebot anbieten(const QString &name, const QByteArray &bytes)
    {
        const QString pfad = m_dir.filePath(name);
        [&] { QVERIFY(schreiben(pfad, bytes)); }();
        Importangebot angebot;
        [&] { QVERIFY(importAnbieten(pfad, angebot)); }();
        return angebot;
    }

private slots:
    void csvMitBemerkungUndKopf()
    {
        // Four lines: a header, a line of empty fields and two records. The summary expects 2
        // records and 1 skipped line, and the slashes stay whole until forms are split.
        const Importangebot angebot = anbieten(QStringLiteral("liste.csv"),
                                               "Wort;Wort;Bemerkung\r\nHaus;house;Nomen\r\n;;\r\nkm/h;km/h / mph;\r\n");
        ImportDialog d(angebot, angebot.vorschlag());
        QCOMPARE(d.cboTrenner->currentText(), QStringLiteral("Semikolon ( ; )"));
        QCOMPARE(d.cboKodierung->currentText(), QStringLiteral("UTF-8"));
        QVERIFY(d.chkKopfzeile->isChecked());
        QCOMPARE(d.cboBegriff->count(), 3);
        QCOMPARE(d.cboBegriff->itemText(2), QStringLiteral("Spalte 3: Bemerkung"));
        QCOMPARE(vorschau(d), (QStringList{"Haus - house", "km/h - km/h / mph"}));
        QCOMPARE(d.lblZusammenfassung->text(),
                 QStringLiteral(
                     "2 Datensätze werden gelesen, 1 leere Zeile übersprungen, die erste Zeile als Überschrift."));
        // With no character the file cannot hold, the replace choice stays hidden and OK is
        // enabled.
        QVERIFY(!d.chkErsetzen->isVisibleTo(&d));
        QVERIFY(d.buttons->button(QDialogButtonBox::Ok)->isEnabled());

        // Every change shows at once in the preview.
        d.chkKopfzeile->setChecked(false);
        // Without the header, the header line itself becomes the first record.
        QCOMPARE(vorschau(d).constFirst(), QStringLiteral("Wort - Wort"));
        d.cboUebersetzung->setCurrentIndex(2);
        // Index 2 is the third column, Bemerkung. The last line's third field is empty, so its
        // translation is empty too.
        QCOMPARE(vorschau(d), (QStringList{"Wort - Bemerkung", "Haus - Nomen", "km/h - "}));
        d.cboFormen->setCurrentIndex(d.cboFormen->findText(QStringLiteral("bei \"/\"")));
        // Splitting forms at "/" turns km/h into "km / h" in the preview.
        QCOMPARE(vorschau(d).constLast(), QStringLiteral("km / h - "));
        // wahl() reflects the dialog as changed above, not the first suggestion.
        const Importwahl wahl = d.wahl();
        QCOMPARE(wahl.csv.uebersetzung, 2);
        QCOMPARE(wahl.csv.formen, Formtrenner::Strich);
        QVERIFY(!wahl.csv.kopfzeile);
    }

    void unhaltbareZeichen()
    {
        // Both records hold a character an exercise file cannot take, so the notice counts 2
        // records. It offers a replacement for one character and dropping for another.
        const Importangebot angebot = anbieten(QStringLiteral("polnisch.csv"),
                                               "\xC5\x81\xC3\xB3"
                                               "d\xC5\xBA;Lodz\r\nx;\xE2\x98\xBA\r\n");
        ImportDialog d(angebot, angebot.vorschlag());
        QVERIFY(d.lblUnhaltbar->isVisibleTo(&d));
        QVERIFY(d.lblUnhaltbar->text().contains(QStringLiteral("Ł ź ☺ (in 2 Datensätzen)")));
        QVERIFY(d.lblUnhaltbar->text().contains(QStringLiteral("Ł → L")));
        QVERIFY(d.lblUnhaltbar->text().contains(QStringLiteral("☺ weglassen")));
        // Nothing is replaced before the teacher chose it.
        QVERIFY(!d.buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(vorschau(d).constFirst(), QStringLiteral("Łódź - Lodz"));
        // Clicks 5 pixels from the left at mid height, on the box's indicator rather than its
        // text.
        QTest::mouseClick(d.chkErsetzen, Qt::LeftButton, {}, QPoint(5, d.chkErsetzen->height() / 2));
        QVERIFY(d.buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // Once ticked, the preview shows the replacements applied, and the character with no
        // replacement is dropped, which leaves "x - ".
        QCOMPARE(vorschau(d), (QStringList{"Lódz - Lodz", "x - "}));
        QVERIFY(d.wahl().ersetzen);
    }

    void kvtmlMitDreiSprachen()
    {
        // KVTML has no field separator, so that box is hidden. The three identifiers give three
        // term choices.
        const Importangebot angebot = anbieten(QStringLiteral("drei.kvtml"), kvtml3().toUtf8());
        ImportDialog d(angebot, angebot.vorschlag());
        QVERIFY(!d.cboTrenner->isVisibleTo(&d));
        QCOMPARE(d.cboBegriff->count(), 3);
        QCOMPARE(d.cboUebersetzung->itemText(2), QStringLiteral("Französisch (fr)"));
        QCOMPARE(vorschau(d), QStringList{"Haus - house"});
        // Only one entry has text, hence the singular wording and one skipped entry.
        QCOMPARE(d.lblZusammenfassung->text(),
                 QStringLiteral("1 Datensatz wird gelesen, 1 leerer Eintrag übersprungen."));
        d.cboUebersetzung->setCurrentIndex(2);
        QCOMPARE(vorschau(d), QStringList{"Haus - maison"});
        // For KVTML the choice is kept as the identifier's id string, not as a column index.
        QCOMPARE(d.wahl().kvtml.uebersetzung, QStringLiteral("2"));
    }

    void mehrZeilenAlsEineUebungsdatei()
    {
        // 32768 lines is one more than the 32767 an exercise file can hold. The summary says only
        // the first 32767 are read, and the preview keeps kVorschauZeilen rows.
        const Importangebot angebot = anbieten(QStringLiteral("gross.csv"), QByteArray("a;b\r\n").repeated(32768));
        ImportDialog d(angebot, angebot.vorschlag());
        QVERIFY(d.lblZusammenfassung->text().contains(
            QStringLiteral("Die Datei hat mehr als 32767 Zeilen: nur die ersten 32767 werden gelesen.")));
        QCOMPARE(d.tblVorschau->rowCount(), ImportDialog::kVorschauZeilen);
    }

    // The real modal dialog, answered from a timer: Escape cancels, Return
    // takes the choice; the way forms split is kept for the next import.
    void echterDialog()
    {
        const Importangebot angebot = anbieten(QStringLiteral("a.csv"), "Haus;house\r\n");
        QtImportWaehler waehler;
        // The single-shot timer runs inside the modal loop of waehlen. It finds the dialog as the
        // active modal widget and answers it, and only then does waehlen return.
        QTimer::singleShot(0, [] {
            auto *d = qobject_cast<ImportDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // Escape rejects the dialog, so waehlen gives an empty optional.
        QVERIFY(!waehler.waehlen(angebot, angebot.vorschlag()));

        QTimer::singleShot(0, [] {
            auto *d = qobject_cast<ImportDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            // Picks the entry by its shown text, then clicks OK.
            d->cboFormen->setCurrentIndex(d->cboFormen->findText(QStringLiteral("nicht trennen")));
            d->buttons->button(QDialogButtonBox::Ok)->click();
        });
        std::optional<Importwahl> wahl = waehler.waehlen(angebot, angebot.vorschlag());
        QVERIFY(wahl);
        QCOMPARE(wahl->csv.formen, Formtrenner::Keine);

        // Starts at a value other than Keine, so the check below passes only if the timer read
        // Keine from the combobox.
        Formtrenner gezeigt = Formtrenner::LeerStrichLeer;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<ImportDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            // The item data holds the Formtrenner as an int. The third dialog comes from the same
            // waehler and shows the choice taken in the second.
            gezeigt = Formtrenner(d->cboFormen->currentData().toInt());
            QTest::keyClick(d, Qt::Key_Return);
        });
        wahl = waehler.waehlen(angebot, angebot.vorschlag());
        QVERIFY(wahl);
        QCOMPARE(gezeigt, Formtrenner::Keine);
    }
};

QTEST_MAIN(TestImportDialog)
#include "test_importdialog.moc"
