#pragma once

#include "search/rules/wrapping_arithmetic.h"
#include "search/terms/value_map.h"

#include <cstdint>
#include <span>
#include <vector>

namespace digitry::detail {

// A list of tallies may hold a value more than once until merged.
// Adds up the ways of equal values, leaving each value once, in increasing unsigned order.
void mergeTallies(std::vector<Tally>& tallies);

// Every sum of one value from each list, with the product of their ways, merged.
std::vector<Tally> sumsOf(std::span<const Tally> left, std::span<const Tally> right);

// The key of a value in a sorted table: its bit pattern with the sign bit flipped, so that
// increasing keys are increasing signed values, and adding a value to a key adds it to the
// value (modulo 2^32 both).
constexpr Word orderKey(Word value) {
    return value ^ 0x80000000U;
}
constexpr Word valueOfKey(Word key) {
    return key ^ 0x80000000U;
}

// Distinct values in increasing signed order, kept as their keys, with their ways.
struct SortedTable {
    std::vector<Word> keys;
    std::vector<std::uint32_t> ways;

    [[nodiscard]] std::size_t size() const { return keys.size(); }
};

SortedTable sortedTableOf(std::vector<Tally> tallies);

} // namespace digitry::detail
