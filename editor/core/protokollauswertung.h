#pragma once

#include "datensatz.h"
#include "result.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The quiz's practice protocols read back: which records a class still
// cannot. A record line is "count x " and the record's display line, as the
// quiz writes it; the rest of the line is looked up whole, never split at
// " - " or " / ", which a field may hold itself.

// One line of a protocol section, numbered from 1 as an editor shows it.
struct Protokollzeile
{
    int nummer = 0;
    QString text;
};

// What a protocol file holds, before it meets a document.
struct Protokollinhalt
{
    // The first line: the pupil's name and class.
    QString kopf;
    // "Vokabelanzahl: " of the head, -1 when the line is missing or edited.
    qint64 vokabelanzahl = -1;
    // The non-blank lines under "Nicht übersetzte Vokabeln" and under
    // "Vokabeln mit Tippfehlern".
    QVector<Protokollzeile> loesungen;
    QVector<Protokollzeile> tippfehler;
};

// The protocol in the bytes: UTF-8 when they are valid UTF-8 (a pupil may
// have saved it from another editor), else Windows-1252 as the quiz writes
// it; lines end with CR LF, CR, or LF alone in a file without any CR. A file
// without both section headings, in their order, is no protocol.
std::optional<Protokollinhalt> protokollLesen(const QByteArray &bytes);

// "count x rest": the count (a positive decimal number) and the rest, a
// view into the line, or nothing when the line does not start that way.
struct Satzverweis
{
    qint64 anzahl = 0;
    QStringView zeile;
};
std::optional<Satzverweis> satzverweis(const QString &line);

// The protocols read against the records of one document.
class Protokollauswertung
{
public:
    // What the protocols say about record i of the document.
    struct Satz
    {
        int loesungsProtokolle = 0; // protocols that needed its solution
        int tippfehlerProtokolle = 0; // protocols with typing errors on it
        qint64 loesungen = 0; // solutions shown, all protocols
        qint64 tippfehler = 0; // typing errors, all protocols
        QStringList schueler; // first lines of those protocols
    };
    struct Uebersprungen
    {
        QString datei;
        QString grund;
    };
    struct Fremdzeile
    {
        QString datei;
        int nummer = 0;
        QString text;
    };

    explicit Protokollauswertung(QVector<Datensatz> records);

    // Reads the file at path; one that cannot be read, is no protocol or
    // belongs to another exercise is skipped with its reason.
    void dateiAuswerten(const QString &path);
    // The same for bytes already read; datei names the file in the notes.
    void bytesAuswerten(const QString &datei, const QByteArray &bytes);

    const QVector<Datensatz> &records() const { return m_records; }
    const QVector<Satz> &saetze() const { return m_saetze; }
    int gelesen() const { return m_gelesen; }
    const QVector<Uebersprungen> &uebersprungen() const { return m_uebersprungen; }
    const QVector<Fremdzeile> &fremdzeilen() const { return m_fremdzeilen; }
    // The records any protocol needed a solution for, in document order.
    QVector<int> nichtUebersetzt() const;

    // The largest protocol file read, far beyond any the quiz writes.
    static constexpr qint64 kMaxBytes = 256 * 1024 * 1024;

private:
    using Index = QHash<QString, QVector<int>>;
    void auswerten(const QString &datei, const Protokollinhalt &inhalt);

    QVector<Datensatz> m_records;
    // Display lines as written and with the sides swapped, each to the
    // records that have it, in document order.
    Index m_vorwaerts;
    Index m_rueckwaerts;
    QVector<Satz> m_saetze;
    int m_gelesen = 0;
    QVector<Uebersprungen> m_uebersprungen;
    QVector<Fremdzeile> m_fremdzeilen;
    QVector<int> m_genannt;
    QVector<int> m_gezaehlt;
};

// The record with its two sides exchanged, as the quiz's swap shows it.
Datensatz getauscht(const Datensatz &record);
