#pragma once

#include "datensatztabelle.h"
#include "fragenliste.h"

#include <QDateTime>
#include <QString>
#include <QUndoCommand>

class QUndoStack;

// The open file's time and size when it was last read or written here.
struct Dateistand
{
    QString pfad;
    QDateTime geaendert;
    qint64 groesse = -1;
};

// What a command of the record table may change: the table and, for Import
// and New, the file the document belongs to.
struct Dokumentinhalt
{
    Datensatztabelle tabelle;
    QString strDateiPfad;
    QString strDateiTitel;
    QString fensterTitel;
    Dateistand dateiStand;
    bool cmdExport = false;
};

// A change to the record table that can be undone; the list showing the
// table hears of it. setztGeaendert: the change marks the document changed;
// Import that read nothing and New keep the mark the document had before them.
class Dokumentbefehl : public QUndoCommand
{
public:
    Dokumentbefehl(Dokumentinhalt &inhalt, Fragenliste &liste, const QString &name, bool setztGeaendert)
        : QUndoCommand(name), m_inhalt(inhalt), m_liste(liste), m_setztGeaendert(setztGeaendert)
    {}
    bool setztGeaendert() const { return m_setztGeaendert; }

protected:
    Dokumentinhalt &m_inhalt;
    Fragenliste &m_liste;

private:
    bool m_setztGeaendert;
};

// The document's state is unchanged at the stack's index when the commands
// between it and the saved (clean) index below all keep the mark.
bool verlaufGeaendert(const QUndoStack &stapel);

// A new record at the end of the table.
class DatensatzAnhaengen : public Dokumentbefehl
{
public:
    DatensatzAnhaengen(Dokumentinhalt &inhalt, Fragenliste &liste, const Datensatz &record);
    void redo() override;
    void undo() override;

private:
    Datensatz m_record;
};

// Record i replaced by another.
class DatensatzErsetzen : public Dokumentbefehl
{
public:
    DatensatzErsetzen(Dokumentinhalt &inhalt, Fragenliste &liste, int i, const Datensatz &record);
    void redo() override;
    void undo() override;

private:
    int m_i;
    Datensatz m_anderer;
};

// Record i removed; undone, it comes back at its place.
class DatensatzLoeschen : public Dokumentbefehl
{
public:
    DatensatzLoeschen(Dokumentinhalt &inhalt, Fragenliste &liste, int i);
    void redo() override;
    void undo() override;

private:
    int m_i;
    Datensatz m_record;
    bool m_exportVorher = false;
};

// Import and New: the whole document exchanged. The command holds only the
// state that is not showing, so one table (shared, not copied) per command.
class DokumentTauschen : public Dokumentbefehl
{
public:
    DokumentTauschen(Dokumentinhalt &inhalt, Fragenliste &liste, const QString &name, Dokumentinhalt anderer,
                     bool setztGeaendert);
    void redo() override { tauschen(); }
    void undo() override { tauschen(); }

private:
    void tauschen();
    Dokumentinhalt m_anderer;
};
