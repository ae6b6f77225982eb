/*
 * Runs the protocol evaluation command: a replaceable chooser, by default the Qt file dialog, asks
 * for protocol files, starting in the last folder used. Each file is then read against the
 * document's records under a busy marker and a cancellable progress display. A window that deletes
 * itself on close shows the result, and a guarded pointer to it becomes null once it closes.
 */
#include "protokollbefehl.h"

#include "beschaeftigt.h"
#include "editordokument.h"
#include "fortschritt.h"
#include "frmprotokolle.h"
#include "protokollauswertung.h"

#include <QFileDialog>
#include <QFileInfo>

// The chooser starts as dateienWaehlen and can be swapped through setWahl; the folder starts as
// the document's folder.
Protokollbefehl::Protokollbefehl(Editordokument &dokument, QWidget *fenster)
    : QObject(fenster), m_dokument(dokument), m_fenster(fenster), m_wahl(&Protokollbefehl::dateienWaehlen),
      m_ordner(dokument.dokumentenOrdner())
{}

frmProtokolle *Protokollbefehl::auswertung() const
{
    return m_auswertung;
}

QStringList Protokollbefehl::dateienWaehlen(QWidget *parent, const QString &ordner)
{
    QFileDialog dialog(parent, QStringLiteral("Protokolle auswerten"), ordner);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters({QStringLiteral("Protokolle (*.txt)"), QStringLiteral("Alle Dateien (*)")});
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

void Protokollbefehl::ausfuehren()
{
    // Protocols are read against an exercise: without records nothing matches.
    if (m_dokument.tabelle().count() == 0)
        return;
    const QStringList pfade = m_wahl(m_fenster, m_ordner);
    if (pfade.isEmpty())
        return;
    // The next choice opens in the folder of the first file picked.
    m_ordner = QFileInfo(pfade.constFirst()).absolutePath();
    Protokollauswertung auswertung(m_dokument.tabelle().records());
    {
        const Beschaeftigt beschaeftigt;
        Fortschritt fortschritt(m_dokument.progress(), m_fenster, QStringLiteral("Protokolle auswerten"),
                                int(pfade.size()));
        for (int i = 0; i < pfade.size(); ++i) {
            // A cancelled evaluation shows nothing.
            if (!fortschritt.schritt(i, QStringLiteral("Protokoll %1 von %2").arg(i + 1).arg(pfade.size())))
                return;
            auswertung.dateiAuswerten(pfade.at(i));
        }
    }
    // The evaluation is moved into the window; WA_DeleteOnClose destroys it on close, which clears
    // m_auswertung so auswertung() then returns null.
    auto *fenster = new frmProtokolle(std::move(auswertung), m_dokument, m_fenster);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    m_auswertung = fenster;
    fenster->show();
}
