#pragma once

#include <QString>

#include <cstdint>

class VokabelTabelle;

// The practice state shared by every screen of the quiz program.
struct mdlVariablen
{
    QString strName;
    QString strKlasse;
    QString strProtokollKopf;
    std::int16_t intUebungszeit = 0;
    std::int16_t intFragenanzahl = 0;
    std::int16_t intAufgabenNr = 0;
    std::int16_t intSekunden = 0;
    std::int16_t intMinuten = 0;
    QString strLoesungen[3];
    QString strEingabe;
    std::int16_t intFehler = 0;
    std::int16_t intVersuche = 0;
    bool blnGesperrt = false;

    // "Zurück zur Auswahl": everything of the run and the table goes; name,
    // class and the last accepted answers stay.
    void zurueckZurAuswahl(VokabelTabelle &tabelle);
};
