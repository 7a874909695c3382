/*
 * Works out which values each short suffix adds, from the last digit backwards, so that a longer
 * suffix finds the shorter ones it needs already in `either_`. A value is that of the first term,
 * under its sign, plus that of the rest, which may begin with either sign. The constructor has the
 * term tables of a start built before it combines them, then files sign bits or ways; after it the
 * sets are only read.
 */
#include "search/engine/suffix_sets.h"

#include <algorithm>

namespace digitry::detail {

namespace {
// Sets of at least this many values get a filter in front (ValueMap::seal).
constexpr std::size_t kMinFiltered = 1;
} // namespace

// Start 0 never gets a table, as no sign stands before it: 8 digits with maxTabledSuffix 3 give
// the starts 7, 6 and 5.
SuffixSets::SuffixSets(TermTables& terms, std::size_t maxTabledSuffix, Kept kept)
    : terms_(terms)
    , length_(terms.length())
    , firstTabled_(std::max<std::size_t>(1, length_ - std::min(length_, maxTabledSuffix)))
    , either_(length_) {
    if (kept == Kept::Ways) {
        ways_.resize(length_);
    }
    for (std::size_t start = length_; start-- > firstTabled_;) {
        terms_.build(start, length_);
        if (kept == Kept::Signs) {
            buildSigns(start);
        } else {
            buildWays(start);
        }
    }
}

// At most the sums of each first term's values with the rest's, and at most one value per
// assignment; where values coincide, far fewer: a suffix has about three times the values of
// the one a digit shorter (a table sized for less grows once).
std::size_t SuffixSets::expectedValues(std::size_t start, Sign sign) {
    std::size_t sums = terms_.level(start, sign, length_).size();
    for (std::size_t end = start + 1; end < length_; ++end) {
        sums += terms_.level(start, sign, end).size() * either_[end].size();
    }
    // Five choices per gap (join, +, -, *, /), so three digits have at most 25 assignments.
    std::size_t assignments = 1;
    for (std::size_t gap = start + 1; gap < length_; ++gap) {
        assignments *= 5;
    }
    const std::size_t shorter = start + 1 < length_ ? either_[start + 1].size() : 0;
    return std::min({sums, assignments, 6 * shorter + 16});
}

void SuffixSets::buildSigns(std::size_t start) {
    ValueMap& set = either_[start];
    set.reset(std::max(expectedValues(start, Sign::Plus), expectedValues(start, Sign::Minus)));
    for (const Sign sign : kSigns) {
        // The bit is the sign of the first term, whatever the rest begins with; a value reached
        // under both signs ends with 3.
        const std::uint32_t bit = signBit(sign);
        terms_.level(start, sign, length_).forEach([&](Word u) { set.mark(u, bit); });
        for (std::size_t end = start + 1; end < length_; ++end) {
            const std::span<const Word> rest = either_[end].values();
            set.insertAll<ValueMap::Combine::Or>([&](auto emit) {
                terms_.level(start, sign, end).forEach([&](Word u) {
                    for (const Word r : rest) {
                        emit(u + r, bit);
                    }
                });
            });
        }
    }
    set.seal(kMinFiltered);
    memoryBytes_ += set.memoryBytes();
}

void SuffixSets::buildWays(std::size_t start) {
    ValueMap& either = either_[start];
    std::array<ValueMap, 2>& bySign = ways_[start];
    for (const Sign sign : kSigns) {
        ValueMap& set = bySign[static_cast<std::size_t>(sign)];
        set.reset(expectedValues(start, sign));
        terms_.level(start, sign, length_).forEachWithWays([&](Word u, std::uint32_t w) {
            set.add(u, w);
        });
        for (std::size_t end = start + 1; end < length_; ++end) {
            const ValueMap& rest = either_[end];
            terms_.level(start, sign, end).forEachWithWays([&](Word u, std::uint32_t w) {
                for (const Word r : rest.values()) {
                    // Each way of the first term goes with each way of the rest: 2 and 3 ways make
                    // 6.
                    set.add(u + r, w * rest.get(r));
                }
            });
        }
        memoryBytes_ += set.memoryBytes();
    }
    // Adds up the ways of a value found under both signs; the longer suffixes multiply by this
    // sum.
    either.reset(bySign[0].size() + bySign[1].size());
    for (const ValueMap& set : bySign) {
        for (const Word v : set.values()) {
            either.add(v, set.get(v));
        }
    }
    memoryBytes_ += either.memoryBytes();
}

} // namespace digitry::detail
