#pragma once

#include <QString>

#include <cstdint>

// Numbers kept or shown as text: the value of the text's leading number,
// blanks ignored, reading stopped at the first character that cannot continue
// it; an empty text counts as 0. Values beyond 16 bits are held at the limits.
std::int16_t zahlAusText(const QString &text);

// Plain decimal, no sign for positive values, no leading zeros or blanks.
QString textAusZahl(int value);

// Adds without leaving the 16-bit range: counters stop at 32767.
std::int16_t plusEins16(std::int16_t value);
