#pragma once

#include "austauschformen.h"
#include "bytestrom.h"
#include "datensatz.h"
#include "grenzen.h"
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

// KDE's vocabulary files (*.kvtml), version 2.

// A language of the file: its identifier id, with name and locale where the
// file gives them.
struct KvtmlSprache
{
    QString id;
    QString name;
    QString locale;
};

// Which identifiers are term and translation, and how their texts split
// into forms.
struct KvtmlWahl
{
    QString begriff;
    QString uebersetzung;
    Formtrenner formen = Formtrenner::LeerStrichLeer;
};

// Every entry's texts of all identifiers, read in one pass over the
// document, so that any choice of term and translation is read from them
// without parsing the file again.
struct KvtmlTexte
{
    struct Text
    {
        int id; // index into ids
        qsizetype anfang; // UTF-8 bytes in utf8, references resolved
        qsizetype laenge;
    };
    // The translation ids in order of first use.
    QVector<QString> ids;
    QByteArray utf8;
    QVector<Text> texte;
    // Where each entry's texts begin in texte, in document order.
    QVector<qsizetype> eintraege;
};

struct KvtmlVorschlag
{
    QVector<KvtmlSprache> sprachen;
    // The first two identifiers in document order.
    KvtmlWahl wahl;
    // The texts read while analysing; shared, never changed.
    std::shared_ptr<const KvtmlTexte> texte;
};

// The languages of the document and the guess of term and translation, with
// the texts of all entries; a failure when it is no well-formed version-2
// vocabulary file.
Result kvtmlAnalysieren(const QByteArray &bytes, KvtmlVorschlag &vorschlag);
// The same, parsing the bytes in their own buffer, which it takes. nochmal
// reads them again for the rare second parse a text element of mixed nodes
// needs; false when it cannot.
Result kvtmlAnalysieren(QByteArray &&bytes, const std::function<bool(QByteArray &)> &nochmal,
                        KvtmlVorschlag &vorschlag);

// One record per entry, of all lessons: the texts of the chosen identifiers,
// control characters other than line breaks dropped and counted, split into
// forms. Entries with both sides empty are skipped and counted; at most
// hoechstens records are read (zuViele tells that an exercise file could not
// hold them all). Elements the editor has no use for are skipped. A failure
// when the XML is malformed, the document is no version-2 vocabulary file,
// or a text is longer than the 16-bit counters handle; characters an exercise
// file cannot hold are left in the records for the caller to name.
Result kvtmlImportieren(const QByteArray &bytes, const KvtmlWahl &wahl, Importergebnis &ergebnis,
                        qsizetype hoechstens = kMax16Bit);
// The same from the texts an analysis kept.
Result kvtmlImportieren(const KvtmlTexte &texte, const KvtmlWahl &wahl, Importergebnis &ergebnis,
                        qsizetype hoechstens = kMax16Bit);

// The records with the guessed choice; nothing when that fails, the file
// holds more entries than an exercise file, or a character it cannot hold.
std::optional<QVector<Datensatz>> kvtmlImportieren(const QByteArray &bytes);

// A version-2 document with the identifiers "Begriff" and "Übersetzung", one
// entry per record (forms joined by " / ") and one lesson named title that
// holds them all. Nothing when a field holds a character XML cannot carry.
bool kvtmlExportieren(const QVector<Datensatz> &records, const QString &title, Bytestrom &strom);
// The same bytes in memory.
std::optional<QByteArray> kvtmlExportieren(const QVector<Datensatz> &records, const QString &title);
