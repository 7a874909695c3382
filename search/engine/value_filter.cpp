/*
 * Sizes the zeroed bitmap and the shift that must match it: 100 values at 8 bits give 1024 bits,
 * 16 words, shift 22.
 */
#include "search/engine/value_filter.h"

namespace digitry::detail {

ValueFilter::ValueFilter(std::size_t expectedValues, std::size_t bitsPerValue)
    : shift_(32 - logBitsFor(expectedValues, bitsPerValue))
    , bits_((std::size_t{1} << logBitsFor(expectedValues, bitsPerValue)) / 64) {}

} // namespace digitry::detail
