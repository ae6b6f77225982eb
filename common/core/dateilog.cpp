#include "dateilog.h"

Q_LOGGING_CATEGORY(lcDatei, "wortello.file")
