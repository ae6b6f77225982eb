#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Text brought into a field from outside (pasted, typed with a compose key,
// imported) may hold characters the target file cannot store. Rather than
// refusing all of it, each such character becomes its nearest letter the
// file holds, or is left out; the caller tells the user which.

// Whether the target file can hold a character.
using Haltbar = bool (*)(QChar);

// The nearest character the rule holds for the code point: its base letter by
// Unicode decomposition (ő → o, ş → s, Ａ → A), or for a letter with a stroke,
// which Unicode does not decompose, its plain letter (Ł → L). Nothing when
// there is none (☺, a control character, a ligature of two letters).
std::optional<QChar> naechsterBuchstabe(char32_t codePoint, Haltbar haltbar);

struct Angepasst
{
    struct Ersatz
    {
        QString zeichen; // one code point, may be two UTF-16 units
        QChar durch;
    };
    QString text;
    QList<Ersatz> ersetzt; // each character once, in order of first use
    QStringList weggelassen; // each character once, in order of first use
    bool geaendert() const { return !ersetzt.isEmpty() || !weggelassen.isEmpty(); }
};

// The text with every character the rule refuses replaced or left out.
Angepasst anpassen(const QString &text, Haltbar haltbar);

// Two lines for the user, the replaced and the left-out characters; empty
// when nothing changed.
QString hinweisText(const Angepasst &angepasst);
