#pragma once

#include "farben.h"

#include <QColor>
#include <QString>

#include <array>

// Heights of the question and answer lines, in twips: one line up to 67
// characters, two lines from 68 on.
inline constexpr int kEinzeilig = 375;
inline constexpr int kZweizeilig = 700;
inline constexpr int kZeichenProZeile = 67;

inline int zeilenHoehe(const QString &text)
{
    return text.size() > kZeichenProZeile ? kZweizeilig : kEinzeilig;
}

// Everything the quiz screen shows; the screen renders it after each change.
struct AbfrageAnzeige
{
    QString lblFrage;
    int lblFrageHoehe = kEinzeilig;
    QString lblAntwort;
    QColor lblAntwortFarbe = kSchwarz;
    int lblAntwortHoehe = kEinzeilig;

    std::array<QColor, 3> pctFehler{kGruen, kGruen, kGruen};
    bool imgLobSichtbar = false;

    // The solution popup frmLoesung and its text lblLoesung.
    bool frmLoesungSichtbar = false;
    QString lblLoesung;

    QString lblZeit = QStringLiteral("00:00");
    QString lblUebZeit;
    QString lblFragenanzahl;
    QString lblAufgNr;
    QString lblFehler = QStringLiteral("0 Fehler");

    // Back colours set when the screen opens: the buttons and keys, imgLob.
    QColor tastenFarbe = kButtonFarbe;
    QColor imgLobFarbe = kOptionFarbe;
};
