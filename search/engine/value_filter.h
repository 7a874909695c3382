#pragma once

#include "search/engine/fibonacci_hash.h"
#include "search/rules/wrapping_arithmetic.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace digitry::detail {

// A filter of 32-bit values, kept as a hashed bitmap: it may answer "maybe" for a value it never
// saw, never "no" for one it did. It stands in front of the search's exact tables, so that most
// "no"s cost one look at one cache line.
class ValueFilter {
public:
    // Room for about `expectedValues` insertions at `bitsPerValue` bits each, rounded up to a
    // power of two: b bits per value keep false "maybe"s below 1/b even when every value is
    // distinct, and values that repeat make the filter sharper still.
    ValueFilter(std::size_t expectedValues, std::size_t bitsPerValue);

    void insert(Word value) {
        const std::uint32_t slot = slotOf(value);
        bits_[slot / 64] |= std::uint64_t{1} << (slot % 64);
    }
    [[nodiscard]] bool mayContain(Word value) const {
        const std::uint32_t slot = slotOf(value);
        return ((bits_[slot / 64] >> (slot % 64)) & 1U) != 0;
    }

    [[nodiscard]] std::size_t memoryBytes() const { return bits_.size() * sizeof(std::uint64_t); }
    // What a filter of that room takes, without making one.
    static constexpr std::size_t memoryBytesFor(std::size_t expectedValues,
                                                std::size_t bitsPerValue) {
        return (std::size_t{1} << logBitsFor(expectedValues, bitsPerValue)) / 8;
    }

private:
    static constexpr unsigned kMinimumLogBits = 6;
    static constexpr unsigned kMaximumLogBits = 32;

    static constexpr unsigned logBitsFor(std::size_t expectedValues, std::size_t bitsPerValue) {
        unsigned logBits = kMinimumLogBits;
        while (logBits < kMaximumLogBits &&
               (std::size_t{1} << logBits) < expectedValues * bitsPerValue) {
            ++logBits;
        }
        return logBits;
    }

    [[nodiscard]] std::uint32_t slotOf(Word value) const {
        return fibonacciProduct(value) >> shift_;
    }

    unsigned shift_;
    std::vector<std::uint64_t> bits_;
};

} // namespace digitry::detail
