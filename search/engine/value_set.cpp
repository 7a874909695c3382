/*
 * Sizes a power-of-two bit table in 64-bit words, with a shift derived from the same logarithm.
 */
#include "search/engine/value_set.h"

namespace digitry::detail {

ValueSet::ValueSet(std::size_t expectedValues, std::size_t bitsPerValue)
    : shift_(32 - logBitsFor(expectedValues, bitsPerValue))
    , bits_((std::size_t{1} << logBitsFor(expectedValues, bitsPerValue)) / 64) {}

} // namespace digitry::detail
