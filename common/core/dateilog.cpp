/*
 * Defines the file and print logging categories that the header declares.
 */
#include "dateilog.h"

Q_LOGGING_CATEGORY(lcDatei, "wortello.file")
Q_LOGGING_CATEGORY(lcDruck, "wortello.print")
