/*
 * Sizes a bit array to a power of two, from 2^6 to 2^32 bits, with the shift to match.
 */
#include "search/value_filter.h"

namespace digitry {

namespace {

constexpr unsigned kMinimumLogBits = 6;
constexpr unsigned kMaximumLogBits = 32;

unsigned logBitsFor(std::size_t expectedValues, std::size_t bitsPerValue) {
    // 1000 values at 8 bits want 8000: 2^13 = 8192, hence shift 19.
    unsigned logBits = kMinimumLogBits;
    while (logBits < kMaximumLogBits &&
           (std::size_t{1} << logBits) < expectedValues * bitsPerValue) {
        ++logBits;
    }
    return logBits;
}

} // namespace

ValueFilter::ValueFilter(std::size_t expectedValues, std::size_t bitsPerValue)
    : shift_(32 - logBitsFor(expectedValues, bitsPerValue))
    , bits_((std::size_t{1} << logBitsFor(expectedValues, bitsPerValue)) / 64) {}

} // namespace digitry
