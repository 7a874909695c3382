#include "search/value_filter.h"

namespace digitry {

namespace {

// Four bits per expected value keeps false "maybe"s below one in four even when every value is
// distinct; most suffixes repeat values a lot, which makes the filter far sharper.
constexpr std::size_t kBitsPerValue = 4;
constexpr unsigned kMinimumLogBits = 6;
constexpr unsigned kMaximumLogBits = 32;

unsigned logBitsFor(std::size_t expectedValues) {
    unsigned logBits = kMinimumLogBits;
    while (logBits < kMaximumLogBits &&
           (std::size_t{1} << logBits) < expectedValues * kBitsPerValue) {
        ++logBits;
    }
    return logBits;
}

} // namespace

ValueFilter::ValueFilter(std::size_t expectedValues)
    : shift_(32 - logBitsFor(expectedValues))
    , bits_((std::size_t{1} << logBitsFor(expectedValues)) / 64) {}

} // namespace digitry
