#pragma once

#include "printer.h"

#include <QString>

class ProgressService;
class QWidget;

// The printed protocol: A4 in millimetres, Arial 11, every line from the left
// margin, the first page from the top margin, a new page once a line end
// passes the bottom limit. Lines are never wrapped. A failure when the
// surface failed; the caller says nothing then. With a progress the pages are
// its steps, and it can cancel the job; owner is the window the run belongs to.
Result protokollDrucken(const QString &text, PageSurface &surface, ProgressService *progress = nullptr,
                        QWidget *owner = nullptr);

namespace protokolldruck {
inline constexpr double kLinkerRand = 25;
inline constexpr double kObererRand = 20;
inline constexpr double kSeitenende = 270;
inline constexpr double kSchriftgroesse = 11;
} // namespace protokolldruck
