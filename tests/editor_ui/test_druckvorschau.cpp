#include "druckvorschau.h"
#include "editordokument.h"
#include "editorharness.h"
#include "frmstart.h"
#include "qprintersurface.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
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
    void init()
    {
        m_h = std::make_unique<EditorHarness<frmStart>>();
    }
    void cleanup()
    {
        m_h.reset();
    }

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

    // Printing from the preview paints what Print paints: the same text in
    // the same places.
    void druckenAusDerVorschau()
    {
        frmStart &w = start(60);
        const QString gedruckt = m_h->dir.filePath("gedruckt.pdf");
        m_h->fakes.files.printTo(QPrinterSurface::forPdf(gedruckt));
        w.cmdDrucken->click();
        Druckvorschau *v = oeffnen(w);
        QVERIFY(v);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(m_h->dir.filePath("vorschau.pdf"));
        emit v->paintRequested(&printer);
        const QString erwartet = pdfText(gedruckt);
        QVERIFY(erwartet.contains(QStringLiteral("Wort 59 - word")));
        QCOMPARE(pdfText(m_h->dir.filePath("vorschau.pdf")), erwartet);
        v->close();
    }
};

QTEST_MAIN(TestDruckvorschau)
#include "test_druckvorschau.moc"
