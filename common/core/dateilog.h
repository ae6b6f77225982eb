#pragma once

#include <QLoggingCategory>

// Why a file could not be read or written. The user gets the German message
// of the command; the reason goes here ("wortello.file"), for whoever helps.
Q_DECLARE_LOGGING_CATEGORY(lcDatei)

// Why a print job failed ("wortello.print"); the user is told nothing then.
Q_DECLARE_LOGGING_CATEGORY(lcDruck)
