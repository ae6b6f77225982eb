#include "zeilen.h"

#include <cstdint>

namespace {

// CR bytes in the bytes, eight at a time: a word's CR bytes become zero
// bytes, and each zero byte sets exactly its top bit (no carry between bytes).
qsizetype crZahl(const char *data, qsizetype size)
{
    constexpr std::uint64_t kCr = 0x0D0D0D0D0D0D0D0DULL;
    constexpr std::uint64_t kSieben = 0x7F7F7F7F7F7F7F7FULL;
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        word ^= kCr;
        const std::uint64_t nullen = ~(((word & kSieben) + kSieben) | word | kSieben);
        // One bit per CR at the bottom of its byte; the product sums the bytes.
        count += qsizetype(((nullen >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; i < size; ++i)
        count += data[i] == '\r' ? 1 : 0;
    return count;
}

} // namespace

qsizetype zeilenZahl(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    // Every CR ends one line; bytes after the last line end are one more.
    const qsizetype crs = crZahl(bytes.constData(), size);
    qsizetype rest = bytes.lastIndexOf('\r') + 1;
    if (rest > 0 && rest < size && bytes.at(rest) == '\n')
        ++rest;
    return crs + (rest < size ? 1 : 0);
}

qsizetype lfZeilenZahl(const QByteArray &bytes)
{
    const qsizetype lfs = bytes.count('\n');
    return lfs + (!bytes.isEmpty() && !bytes.endsWith('\n') ? 1 : 0);
}
