/*
 * Builds the German record-count text, singular only for exactly one.
 */
#include "datensatztabelle.h"

#include "zahltext.h"

QString anzahlText(int count)
{
    return textAusZahl(count) + (count == 1 ? QStringLiteral(" Datensatz") : QStringLiteral(" Datensätze"));
}
