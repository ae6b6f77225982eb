#pragma once

// Four UTF-16 units at a time: the exports spend most of their time on
// plain ASCII text, which these let them test and narrow in one step.

#include <QtGlobal>

#include <cstdint>
#include <cstring>

namespace ascii4 {

inline constexpr std::uint64_t kEins = 0x0001000100010001ULL;
inline constexpr std::uint64_t kHoch = 0x8000800080008000ULL;

inline std::uint64_t laden(const char16_t *p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// True when all four units are below 0x80.
inline bool ascii(std::uint64_t w)
{
    return (w & 0xFF80FF80FF80FF80ULL) == 0;
}

// True when all four units are printable ASCII, 0x20 to 0x7F: no line
// break or other control character among them.
inline bool druckbar(std::uint64_t w)
{
    // With every unit below 0x80 no sum carries into the next unit, and
    // adding 0x60 sets bit 7 exactly for the units from 0x20 on.
    constexpr std::uint64_t kBit7 = 0x0080008000800080ULL;
    return ascii(w) && ((w + 0x0060006000600060ULL) & kBit7) == kBit7;
}

// Non-zero when one of the four units equals c; exact for any unit values.
inline std::uint64_t hat(std::uint64_t w, char16_t c)
{
    const std::uint64_t x = w ^ (kEins * c);
    return (x - kEins) & ~x & kHoch;
}

// The four units below 0x100 as four bytes, in order.
inline std::uint32_t schmal(std::uint64_t w)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "units are read as little-endian words");
    // Little-endian: unit k sits in bits 16k..16k+7.
    return std::uint32_t((w & 0xFF) | ((w >> 8) & 0xFF00) | ((w >> 16) & 0xFF0000) | ((w >> 24) & 0xFF000000));
}

inline char *schreiben(char *out, std::uint32_t bytes)
{
    std::memcpy(out, &bytes, sizeof bytes);
    return out + sizeof bytes;
}

} // namespace ascii4
