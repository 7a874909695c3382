#pragma once

#include "search/rules/wrapping_arithmetic.h"

#include <cstdint>
#include <span>
#include <vector>

namespace digitry::detail {

// A value with a number of ways to reach it; a list of them may hold a value more than once
// until merged. Ways fit 32 bits: every count is of distinct assignments of at most 14 digits,
// and 5^13 < 2^32.
struct Tally {
    Word value;
    std::uint32_t ways;
};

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

// The terms that start at digit `first`: entry e (first < e <= digits.size()) lists the values,
// with their ways, of every chain of joined numbers, products and exact quotients over digits
// first to e - 1, worked from left to right from the first number, negated when `negated`
// (a term after a minus). The negated chains are computed, not derived from the others: a
// dividend of INT_MIN is its own negation, so their quotients are not the negation of the
// others'.
std::vector<std::vector<Tally>> termTables(std::span<const Word> digits, std::size_t first,
                                           bool negated);

} // namespace digitry::detail
