#pragma once

// Eight UTF-16 units at a time, with the processor's vector instructions
// where there are some: the step before ascii4 for long plain text.

#include "ascii4.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ascii8 {

#if defined(__SSE2__)

using Block = __m128i;

inline Block laden(const char16_t *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

// True when all eight units are printable ASCII, 0x20 to 0x7F.
inline bool druckbar(Block b)
{
    // Saturating differences are zero exactly inside the range.
    const __m128i zuHoch = _mm_subs_epu16(b, _mm_set1_epi16(0x7F));
    const __m128i zuTief = _mm_subs_epu16(_mm_set1_epi16(0x20), b);
    const __m128i ausserhalb = _mm_or_si128(zuHoch, zuTief);
    return _mm_movemask_epi8(_mm_cmpeq_epi16(ausserhalb, _mm_setzero_si128())) == 0xFFFF;
}

// True when all eight units are printable ASCII and none is a or c: one
// test for a spreadsheet cell's plain text.
inline bool druckbarOhne(Block b, char16_t a, char16_t c)
{
    const __m128i zuHoch = _mm_subs_epu16(b, _mm_set1_epi16(0x7F));
    const __m128i zuTief = _mm_subs_epu16(_mm_set1_epi16(0x20), b);
    const __m128i drinnen = _mm_cmpeq_epi16(_mm_or_si128(zuHoch, zuTief), _mm_setzero_si128());
    const __m128i treffer = _mm_or_si128(_mm_cmpeq_epi16(b, _mm_set1_epi16(static_cast<short>(a))),
                                         _mm_cmpeq_epi16(b, _mm_set1_epi16(static_cast<short>(c))));
    return _mm_movemask_epi8(_mm_andnot_si128(treffer, drinnen)) == 0xFFFF;
}

// The eight printable units as eight bytes at out, each plus versatz (which
// must not carry a byte past 0xFF).
inline char *schreiben(char *out, Block b, char versatz = 0)
{
    __m128i bytes = _mm_packus_epi16(b, b);
    if (versatz != 0)
        bytes = _mm_add_epi8(bytes, _mm_set1_epi8(versatz));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), bytes);
    return out + 8;
}

#else

struct Block
{
    std::uint64_t a;
    std::uint64_t b;
};

inline Block laden(const char16_t *p)
{
    return {ascii4::laden(p), ascii4::laden(p + 4)};
}

inline bool druckbar(Block b)
{
    return ascii4::druckbar(b.a) && ascii4::druckbar(b.b);
}

inline bool druckbarOhne(Block b, char16_t a, char16_t c)
{
    return druckbar(b) && (ascii4::hat(b.a, a) | ascii4::hat(b.b, a) | ascii4::hat(b.a, c) | ascii4::hat(b.b, c)) == 0;
}

inline char *schreiben(char *out, Block b, char versatz = 0)
{
    const std::uint32_t plus = 0x01010101U * static_cast<unsigned char>(versatz);
    out = ascii4::schreiben(out, ascii4::schmal(b.a) + plus);
    return ascii4::schreiben(out, ascii4::schmal(b.b) + plus);
}

#endif

// Printable ASCII units.
struct Druckbar
{
    bool operator()(Block b) const { return druckbar(b); }
    bool operator()(std::uint64_t w) const { return ascii4::druckbar(w); }
};

// Printable ASCII units other than a and c.
struct DruckbarOhne
{
    char16_t a;
    char16_t c;
    bool operator()(Block b) const { return druckbarOhne(b, a, c); }
    bool operator()(std::uint64_t w) const { return ascii4::druckbar(w) && !(ascii4::hat(w, a) | ascii4::hat(w, c)); }
};

// Writes the plain units from d[i] on as one byte each, plus versatz (which
// must not carry a byte past 0xFF): eight or four at a time, and the few left
// at the end of the text in one step that goes back over units already
// written. That step is sound as a plain unit is one byte wherever it was
// written, so the bytes written again are the same. Stops before the first
// block holding another unit; i and out move past what was written.
template<typename Schlicht>
Q_ALWAYS_INLINE void schlichtSchreiben(const char16_t *d, qsizetype &i, qsizetype n, char *&out, Schlicht schlicht,
                                       char versatz = 0)
{
    for (; i + 8 <= n; i += 8) {
        const Block b = laden(d + i);
        if (!schlicht(b))
            break;
        out = schreiben(out, b, versatz);
    }
    if (i + 8 > n && i < n && n >= 8 && schlicht(laden(d + n - 8))) {
        schreiben(out - (i - (n - 8)), laden(d + n - 8), versatz);
        out += n - i;
        i = n;
        return;
    }
    const std::uint32_t plus = 0x01010101U * static_cast<unsigned char>(versatz);
    for (; i + 4 <= n; i += 4) {
        const std::uint64_t w = ascii4::laden(d + i);
        if (!schlicht(w))
            break;
        out = ascii4::schreiben(out, ascii4::schmal(w) + plus);
    }
    if (i + 4 > n && i < n && n >= 4 && schlicht(ascii4::laden(d + n - 4))) {
        ascii4::schreiben(out - (i - (n - 4)), ascii4::schmal(ascii4::laden(d + n - 4)) + plus);
        out += n - i;
        i = n;
    }
}

} // namespace ascii8
