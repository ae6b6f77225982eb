#pragma once

#include <QPrintPreviewDialog>
#include <QStringList>

#include <functional>
#include <memory>

class PageSurface;
class QComboBox;
class QPrintPreviewWidget;
class QPrinter;

// The print preview on an A4 page: QPrintPreviewDialog (page count, zoom,
// print from the preview) painting with the printout's own code. With more
// than one variant the toolbar offers a choice "Druckart"; the painter gets
// the chosen index.
class Druckvorschau : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    // Paints the whole document and ends it; false when the printer failed.
    using Maler = std::function<bool(PageSurface &surface, int variante)>;

    Druckvorschau(Maler maler, const QStringList &varianten, QWidget *parent);
    ~Druckvorschau() override;

    // The choice of variant, null with one variant.
    QComboBox *druckart() const { return m_druckart; }
    QPrintPreviewWidget *vorschau() const { return m_vorschau; }
    int seitenAnzahl() const;

private:
    Druckvorschau(std::unique_ptr<QPrinter> printer, Maler maler, const QStringList &varianten, QWidget *parent);
    void malen(QPrinter *printer);

    std::unique_ptr<QPrinter> m_printer;
    Maler m_maler;
    QComboBox *m_druckart = nullptr;
    QPrintPreviewWidget *m_vorschau = nullptr;
};
