#include "druckvorschau.h"
#include "editordokument.h"
#include "editorharness.h"
#include "frmstart.h"
#include "qprintersurface.h"
#include "seitenansicht.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

// The editor's print preview, opened and driven by keys on the offscreen
// platform, against the PDF that the same painting gives.
class TestDruckvorschau : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<EditorHarness<frmStart>> m_h;

    frmStart &start(int datensaetze)
    {
        frmStart &w = m_h->bauen();
        for (int i = 0; i < datensaetze; ++i)
            w.dokument().datensatzSpeichern({QStringLiteral("Wort %1").arg(i), "", "", "word", "", ""});
        w.show();
        w.activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&w)); }();
        return w;
    }

    static int pdfSeiten(const QString &pdf)
    {
        QFile file(pdf);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = file.readAll();
        return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "));
    }

    static QString pdfText(const QString &pdf)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!text.waitForFinished())
            return QStringLiteral("(pdftotext, from poppler-utils, is needed)");
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // The document painted straight into a PDF file.
    QString alsPdf(Druckart art, const QString &name)
    {
        const QString pdf = m_h->dir.filePath(name);
        std::unique_ptr<QPrinterSurface> surface = QPrinterSurface::forPdf(pdf);
        [&] { QVERIFY(m_h->objekt->dokument().druckenAuf(*surface, art)); }();
        return pdf;
    }

    Druckvorschau *oeffnen(frmStart &w)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        Druckvorschau *v = w.vorschau();
        if (!v || !QTest::qWaitForWindowExposed(v))
            return nullptr;
        // The offscreen platform activates no window by itself.
        v->activateWindow();
        return QTest::qWaitFor([v] { return QApplication::activeWindow() == v; }) ? v : nullptr;
    }

private slots:
    void init() { m_h = std::make_unique<EditorHarness<frmStart>>(); }
    void cleanup() { m_h.reset(); }

    void menueEintrag()
    {
        frmStart &w = start(0);
        QCOMPARE(w.mnuDruckvorschau->text(), QStringLiteral("Druck&vorschau …"));
        const QList<QAction *> datei = w.mnuDrucken->associatedObjects().isEmpty()
            ? QList<QAction *>{}
            : qobject_cast<QWidget *>(w.mnuDrucken->associatedObjects().constFirst())->actions();
        QCOMPARE(datei.indexOf(w.mnuDruckvorschau), datei.indexOf(w.mnuDrucken) + 1);
        // Like Print, nothing to show without a record.
        QVERIFY(!w.mnuDruckvorschau->isEnabled());
        QVERIFY(!oeffnen(w));
        w.dokument().datensatzSpeichern({"a", "", "", "b", "", ""});
        QVERIFY(w.mnuDruckvorschau->isEnabled());
    }

    // Ctrl+Shift+P shows the list as it prints: as many pages as the PDF,
    // the list first; Alt+D and the arrow key choose the test sheet, whose
    // pages are those of its PDF; Escape closes.
    void seitenUndDruckart()
    {
        frmStart &w = start(60);
        Druckvorschau *v = oeffnen(w);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("Druckvorschau"));
        QVERIFY(v->isModal());
        QCOMPARE(v->druckart()->currentText(), QStringLiteral("Liste"));
        QCOMPARE(v->seitenAnzahl(), pdfSeiten(alsPdf(Druckart::Liste, "liste.pdf")));
        QCOMPARE(v->seitenAnzahl(), 2);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), v->druckart());
        QTest::keyClick(v->druckart(), Qt::Key_Down);
        QCOMPARE(v->druckart()->currentText(), QStringLiteral("Testblatt"));
        QTRY_COMPARE(v->seitenAnzahl(), pdfSeiten(alsPdf(Druckart::Testblatt, "testblatt.pdf")));
        QCOMPARE(v->seitenAnzahl(), 3);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!w.vorschau());
    }

    // Once the test sheet is chosen by keys, the page keys still turn its
    // pages: the choice keeps the focus but never takes them as a choice.
    void seitenTastenNachDruckart()
    {
        frmStart &w = start(60);
        Druckvorschau *v = oeffnen(w);
        QVERIFY(v);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(v->druckart(), Qt::Key_Down);
        QCOMPARE(v->druckart()->currentText(), QStringLiteral("Testblatt"));
        QTRY_COMPARE(v->seitenAnzahl(), 3);

        const struct
        {
            Qt::Key taste;
            int seite;
        } schritte[] = {{Qt::Key_End, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_Home, 0}, {Qt::Key_PageDown, 1}};
        for (const auto &schritt : schritte) {
            QTest::keyClick(QApplication::focusWidget(), schritt.taste);
            QCOMPARE(v->druckart()->currentText(), QStringLiteral("Testblatt"));
            QCOMPARE(v->seiten()->seite(), schritt.seite);
            QCOMPARE(v->seitenAnzeige()->text(), QStringLiteral("Seite %1 von 3").arg(schritt.seite + 1));
        }
        // The arrow keys still choose.
        QTest::keyClick(v->druckart(), Qt::Key_Up);
        QCOMPARE(v->druckart()->currentText(), QStringLiteral("Liste"));
        v->close();
    }

    // Printing from the preview goes through the print command: the list
    // gives what Print gives, the test sheet what its painting gives.
    void druckenAusDerVorschau()
    {
        frmStart &w = start(60);
        const QString gedruckt = m_h->dir.filePath("gedruckt.pdf");
        m_h->fakes.files.printTo(QPrinterSurface::forPdf(gedruckt));
        w.cmdDrucken->click();
        const QString erwartet = pdfText(gedruckt);
        QVERIFY(erwartet.contains(QStringLiteral("Wort 59 - word")));
        // The window that asks owns the printer dialog and the progress.
        QCOMPARE(m_h->fakes.files.owners.constLast(), static_cast<QWidget *>(&w));
        QCOMPARE(m_h->fakes.progress.runs.constLast().owner, static_cast<QWidget *>(&w));

        Druckvorschau *v = oeffnen(w);
        QVERIFY(v);
        m_h->fakes.files.printTo(QPrinterSurface::forPdf(m_h->dir.filePath("vorschau.pdf")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        // A mnemonic clicks the button as a click would look, a moment later.
        QTRY_COMPARE(m_h->fakes.files.pending(), 0);
        QCOMPARE(pdfText(m_h->dir.filePath("vorschau.pdf")), erwartet);
        QCOMPARE(m_h->fakes.files.owners.constLast(), static_cast<QWidget *>(v));
        QCOMPARE(m_h->fakes.progress.runs.constLast().owner, static_cast<QWidget *>(v));

        v->druckart()->setCurrentIndex(1);
        m_h->fakes.files.printTo(QPrinterSurface::forPdf(m_h->dir.filePath("testblatt.pdf")));
        v->druckenKnopf()->click();
        QCOMPARE(pdfText(m_h->dir.filePath("testblatt.pdf")), pdfText(alsPdf(Druckart::Testblatt, "direkt.pdf")));
        QCOMPARE(m_h->fakes.files.pending(), 0);
        v->close();
    }

    // Page Up/Down, Home and End turn whole pages and the count follows;
    // Ctrl++ and Ctrl+- zoom, "Ganze Seite" fits the page again. Only the
    // pages seen get painted, and they show the text.
    void tastenUndSeitenAufAbruf()
    {
        frmStart &w = start(1000);
        Druckvorschau *v = oeffnen(w);
        QVERIFY(v);
        Seitenansicht *seiten = v->seiten();
        const int anzahl = v->seitenAnzahl();
        QCOMPARE(anzahl, pdfSeiten(alsPdf(Druckart::Liste, "liste.pdf")));
        QVERIFY(anzahl > 10);
        QCOMPARE(QApplication::focusWidget(), seiten);
        QCOMPARE(v->seitenAnzeige()->text(), QStringLiteral("Seite 1 von %1").arg(anzahl));
        QTRY_VERIFY(seiten->gemalt() > 0);
        QVERIFY(seiten->gemalt() <= 2);

        const struct
        {
            Qt::Key taste;
            int seite;
        } schritte[] = {{Qt::Key_PageUp, 0},       {Qt::Key_PageDown, 1},          {Qt::Key_PageDown, 2},
                        {Qt::Key_End, anzahl - 1}, {Qt::Key_PageDown, anzahl - 1}, {Qt::Key_PageUp, anzahl - 2},
                        {Qt::Key_Home, 0}};
        for (const auto &schritt : schritte) {
            QTest::keyClick(seiten, schritt.taste);
            QCOMPARE(seiten->seite(), schritt.seite);
            QCOMPARE(v->seitenAnzeige()->text(), QStringLiteral("Seite %1 von %2").arg(schritt.seite + 1).arg(anzahl));
        }
        QCoreApplication::processEvents();
        QVERIFY2(seiten->gemalt() < 10, qPrintable(QString::number(seiten->gemalt())));

        // The page in view has text on it.
        const QImage bild = seiten->viewport()->grab().toImage();
        int dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                dunkel += qGray(bild.pixel(x, y)) < 100;
        QVERIFY(dunkel > 100);

        QVERIFY(seiten->eingepasst());
        const double passend = seiten->zoom();
        QTest::keyClick(seiten, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(seiten->zoom() > passend);
        QVERIFY(!seiten->eingepasst());
        QTest::keyClick(seiten, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(seiten, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(seiten->zoom() < passend);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(seiten->eingepasst());
        QCOMPARE(seiten->zoom(), passend);
        QTest::keyClick(seiten, Qt::Key_Escape);
        QTRY_VERIFY(!w.vorschau());
    }

    // As a screen reader meets the window: every control has a name, the
    // tree can be walked, the page count reads as it shows.
    void barrierefreiheit()
    {
        frmStart &w = start(200);
        QAccessible::setActive(true);
        qInfo("accessibility bridge active: %d", int(QAccessible::isActive()));
        Druckvorschau *v = oeffnen(w);
        QVERIFY(v);
        for (QWidget *kind : v->findChildren<QWidget *>()) {
            if (!kind->isVisible() || kind->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(kind);
            QVERIFY(iface);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(kind->metaObject()->className()));
        }
        QAccessibleInterface *fenster = QAccessible::queryAccessibleInterface(v);
        QCOMPARE(fenster->text(QAccessible::Name), QStringLiteral("Druckvorschau"));
        QList<QAccessibleInterface *> offen{fenster};
        QStringList namen;
        while (!offen.isEmpty()) {
            QAccessibleInterface *iface = offen.takeFirst();
            namen << iface->text(QAccessible::Name);
            for (int i = 0; i < iface->childCount(); ++i)
                offen << iface->child(i);
        }
        for (const QString &name :
             {QStringLiteral("Drucken"), QStringLiteral("Vergrößern"), QStringLiteral("Verkleinern"),
              QStringLiteral("Ganze Seite"), QStringLiteral("Seiten"), QStringLiteral("Schließen")})
            QVERIFY2(namen.contains(name), qPrintable(name));
        // On Linux a combo box reads its value as name and its label
        // through the relation.
        const auto beschriftung = QAccessible::queryAccessibleInterface(v->druckart())->relations(QAccessible::Label);
        QCOMPARE(beschriftung.size(), 1);
        QCOMPARE(beschriftung.constFirst().first->text(QAccessible::Name), QStringLiteral("Druckart:"));
        QTest::keyClick(v->seiten(), Qt::Key_End);
        QCOMPARE(QAccessible::queryAccessibleInterface(v->seitenAnzeige())->text(QAccessible::Name),
                 QStringLiteral("Seite %1 von %1").arg(v->seitenAnzahl()));
        v->close();
        QAccessible::setActive(false);
    }
};

QTEST_MAIN(TestDruckvorschau)
#include "test_druckvorschau.moc"
