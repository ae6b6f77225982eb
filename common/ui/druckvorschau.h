#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class PageSurface;
class QComboBox;
class QLabel;
class QPrinter;
class QPrinterSurface;
class QPushButton;
class Seitenansicht;
class Seitenaufnahme;

// The print preview of an A4 printout, painted with the printout's own code.
// The document is laid out once (pages measured as the printer measures
// them) and each page is painted only when it comes into view, so a long
// list shows its first page at once. With more than one variant a choice
// "Druckart" offers them; painter and print command get the chosen index.
class Druckvorschau : public QDialog
{
    Q_OBJECT
public:
    // Paints the whole document and ends it; false when the printer failed.
    using Maler = std::function<bool(PageSurface &surface, int variante)>;
    // Prints the chosen variant through the program's print command; fenster
    // is the preview, which owns the dialogs of the command.
    using Druckbefehl = std::function<void(int variante, QWidget *fenster)>;

    Druckvorschau(Maler maler, const QStringList &varianten, Druckbefehl drucken, QWidget *parent);
    ~Druckvorschau() override;

    // The choice of variant, null with one variant.
    QComboBox *druckart() const { return m_druckart; }
    Seitenansicht *seiten() const { return m_seiten; }
    QPushButton *druckenKnopf() const { return m_drucken; }
    QLabel *seitenAnzeige() const { return m_anzeige; }
    int seitenAnzahl() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void aufnehmen();
    void anzeigen();

    Maler m_maler;
    Druckbefehl m_druckbefehl;
    std::unique_ptr<QPrinter> m_messdrucker;
    std::unique_ptr<QPrinterSurface> m_messen;
    std::unique_ptr<Seitenaufnahme> m_aufnahme;
    QComboBox *m_druckart = nullptr;
    Seitenansicht *m_seiten = nullptr;
    QPushButton *m_drucken = nullptr;
    QLabel *m_anzeige = nullptr;
};
