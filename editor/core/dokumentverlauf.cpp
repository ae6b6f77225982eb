/*
 * Holds the undo commands that change the editor's document, and the check for unsaved changes.
 * Each command works on a Dokumentinhalt and passes its table change as a callback to the
 * Fragenliste, which updates itself around that change. verlaufGeaendert walks the undo stack down
 * from the current index toward the saved state.
 */
#include "dokumentverlauf.h"

#include <QUndoStack>

#include <utility>

bool verlaufGeaendert(const QUndoStack &stapel)
{
    // Commands whose setztGeaendert is false do not count. For example, with index 5, clean index
    // 3 and neither command 3 nor 4 setting it, the walk reaches 3 and returns false.
    for (int k = stapel.index();; --k) {
        if (k == stapel.cleanIndex())
            return false;
        // The bottom without the saved state: an older save, or one the
        // undo limit dropped, or a document that was changed when it opened.
        if (k == 0)
            return true;
        // Every command on the stack must be a Dokumentbefehl for this cast to hold.
        if (static_cast<const Dokumentbefehl *>(stapel.command(k - 1))->setztGeaendert())
            return true;
    }
}

DatensatzAnhaengen::DatensatzAnhaengen(Dokumentinhalt &inhalt, Fragenliste &liste, const Datensatz &record)
    : Dokumentbefehl(inhalt, liste, QStringLiteral("Neuer Datensatz"), true), m_record(record)
{}

void DatensatzAnhaengen::redo()
{
    // The new row number is the count before the append.
    m_liste.einfuegen(m_inhalt.tabelle.count(), [this] { m_inhalt.tabelle.append(m_record); });
}

void DatensatzAnhaengen::undo()
{
    const int last = m_inhalt.tabelle.count() - 1;
    // Relies on undo order: the appended record is still the last one.
    m_liste.entfernen(last, [this, last] { m_inhalt.tabelle.remove(last); });
}

DatensatzErsetzen::DatensatzErsetzen(Dokumentinhalt &inhalt, Fragenliste &liste, int i, const Datensatz &record)
    : Dokumentbefehl(inhalt, liste, QStringLiteral("Datensatz bearbeiten"), true), m_i(i), m_anderer(record)
{}

// Undo and redo both exchange the record in the table with the one kept here.
void DatensatzErsetzen::redo()
{
    // Copied first, because replace overwrites it.
    const Datensatz bisher = m_inhalt.tabelle.get(m_i);
    m_inhalt.tabelle.replace(m_i, m_anderer);
    m_anderer = bisher;
    m_liste.geaendert(m_i);
}

void DatensatzErsetzen::undo()
{
    redo();
}

DatensatzLoeschen::DatensatzLoeschen(Dokumentinhalt &inhalt, Fragenliste &liste, int i)
    : Dokumentbefehl(inhalt, liste, QStringLiteral("Datensatz löschen"), true), m_i(i)
{}

void DatensatzLoeschen::redo()
{
    // Saved here so that undo puts back the record and the export state as they were.
    m_record = m_inhalt.tabelle.get(m_i);
    m_exportVorher = m_inhalt.cmdExport;
    m_liste.entfernen(m_i, [this] { m_inhalt.tabelle.remove(m_i); });
    // Export stays possible only while a record remains.
    m_inhalt.cmdExport = m_inhalt.tabelle.count() >= 1;
}

void DatensatzLoeschen::undo()
{
    m_liste.einfuegen(m_i, [this] { m_inhalt.tabelle.insert(m_i, m_record); });
    m_inhalt.cmdExport = m_exportVorher;
}

DokumentTauschen::DokumentTauschen(Dokumentinhalt &inhalt, Fragenliste &liste, const QString &name,
                                   Dokumentinhalt anderer, bool setztGeaendert)
    : Dokumentbefehl(inhalt, liste, name, setztGeaendert), m_anderer(std::move(anderer))
{}

void DokumentTauschen::tauschen()
{
    // A second swap brings back the first contents.
    m_liste.ersetzen([this] { std::swap(m_inhalt, m_anderer); });
}
