#pragma once

#include "printer.h"

#include <QString>

class ProgressService;

// The printed protocol: A4 in millimetres, Arial 11, every line from the left
// margin, the first page from the top margin, a new page once a line end
// passes the bottom limit. Lines are never wrapped. False when the surface
// failed; the caller says nothing then.
bool protokollDrucken(const QString &text, PageSurface &surface);
// The same with the pages as steps of the progress, which can cancel it.
Druckergebnis protokollDrucken(const QString &text, PageSurface &surface, ProgressService *progress);

namespace protokolldruck {
inline constexpr double kLinkerRand = 25;
inline constexpr double kObererRand = 20;
inline constexpr double kSeitenende = 270;
inline constexpr double kSchriftgroesse = 11;
} // namespace protokolldruck
