/*
 * Resets the run counters and the protocol header, and clears the table for a new selection.
 */
#include "mdlvariablen.h"

#include "vokabeltabelle.h"

void mdlVariablen::zurueckZurAuswahl(VokabelTabelle &tabelle)
{
    intFragenanzahl = 0;
    intAufgabenNr = 0;
    intSekunden = 0;
    intMinuten = 0;
    intUebungszeit = 0;
    intFehler = 0;
    intVersuche = 0;
    strEingabe.clear();
    strProtokollKopf.clear();
    blnGesperrt = false;
    tabelle.clearAll();
}
