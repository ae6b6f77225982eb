#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The rules of the name and practice-time screens as functions of what the
// pupil entered; the screens render what they return.

// "Weiter" on the name screen: possible with any name, whatever the class.
bool nameWeiterAktiv(const QString &name);

// The class text put together from the option buttons: grade caption, one
// blank, letter caption; an index of -1 means none is selected.
QString klassenText(int klassenstufe, int klassengruppe);

// The first lines of the protocol: name, blank, class, then an empty line.
QString protokollKopf(const QString &name, const QString &klasse);

// What the practice-time screen shows after a change.
struct Zeitzustand
{
    QString txtMinuten;
    // optZeit(0) to optZeit(9); 9 is "ohne Zeitbegrenzung".
    std::array<bool, 10> optZeit{};
    std::int16_t intUebungszeit = 0;
    bool cmdweiterAktiv = false;
};

// The change rule of txtMinuten: the box's text and whether "ohne
// Zeitbegrenzung" was selected before the change.
Zeitzustand zeitGeaendert(const QString &txtMinuten, bool ohneZeitbegrenzung);

// A click on optZeit(k): the preset goes into the box, then the change rule.
Zeitzustand zeitVoreinstellung(int k);
