#pragma once

#include "search/terms/term_tables.h"
#include "search/terms/value_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace digitry::detail {

// The values of the short suffixes, those of at most maxTabledSuffix digits after a + or a -:
// for each, every value it adds, built backwards from the last digit, each from its first term's
// table and the values of the shorter suffixes after that term. A listing keeps which signs of
// the first term reach a value (bit 1: plus, bit 2: minus); a count keeps how many ways, under
// each sign and under either.
class SuffixSets {
public:
    enum class Kept : std::uint8_t { Signs, Ways };

    SuffixSets(TermTables& terms, std::size_t maxTabledSuffix, Kept kept);

    // Whether the suffix from `start` (after a + or -) has a table.
    [[nodiscard]] bool isTabled(std::size_t start) const {
        return start >= firstTabled_ && start < length_;
    }
    [[nodiscard]] std::size_t firstTabled() const { return firstTabled_; }

    // Listing: value -> the signs (bit 1 plus, bit 2 minus) with which the suffix adds it.
    [[nodiscard]] const ValueMap& signs(std::size_t start) const { return either_[start]; }
    [[nodiscard]] bool adds(std::size_t start, Sign sign, Word value) const {
        return (either_[start].get(value) & signBit(sign)) != 0;
    }
    // Counting: value -> the ways the suffix adds it under `sign`, and under either.
    [[nodiscard]] const ValueMap& ways(std::size_t start, Sign sign) const {
        return ways_[start][static_cast<std::size_t>(sign)];
    }
    [[nodiscard]] const ValueMap& waysEither(std::size_t start) const { return either_[start]; }

    [[nodiscard]] std::size_t memoryBytes() const { return memoryBytes_; }

    static constexpr std::uint32_t signBit(Sign sign) { return sign == Sign::Plus ? 1U : 2U; }

private:
    void buildSigns(std::size_t start);
    void buildWays(std::size_t start);
    [[nodiscard]] std::size_t expectedValues(std::size_t start, Sign sign);

    TermTables& terms_;
    std::size_t length_;
    std::size_t firstTabled_;
    std::vector<ValueMap> either_;              // by start
    std::vector<std::array<ValueMap, 2>> ways_; // by start and sign, when counting
    std::size_t memoryBytes_ = 0;
};

} // namespace digitry::detail
