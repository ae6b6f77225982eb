#pragma once

#include <cstdint>
#include <limits>

// Counts, positions and lengths are 16-bit signed values in both programs:
// no file holds more records than this, no field more characters, and no
// counter climbs past it.
inline constexpr int kMax16Bit = std::numeric_limits<std::int16_t>::max();
static_assert(kMax16Bit == 32767);
