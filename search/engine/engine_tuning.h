#pragma once

#include <cstddef>
#include <cstdint>

// The engine's tuning: every figure that steers its speed, each changing how fast the engine is,
// never what it finds (the differential tests hold the engine to the literal reference under
// extreme tunings as well as under these). EngineTuning is a value, carried in EngineSwitches,
// so that tests and benchmarks can move a figure without rebuilding; its defaults are the
// program's. Times are in-process, on one core; instruction counts are callgrind's, inside the
// search. Re-measure a figure by changing its default here and running `scripts/bench`: its
// capped scan times capped searches against the engine of 8b0e910, its two adversaries find the
// slowest inputs, and its named cases include the hardest known.
namespace digitry::detail {

struct EngineTuning {
    // Suffixes of up to this many digits get value tables of both signs (SuffixValues), each
    // value with the lengths its first term may take; longer ones are answered by splitting the
    // query over their first term (FirstTermSplit). Trades the tables' memory (5^(n-1) entries
    // per sign at n digits) against the split's queries: tables of 8 to 10 digits took most of
    // 3.4 MiB and were slower than splits. At most kMaxValueTableSuffix.
    std::size_t maxValueTableSuffix = 7;
    // Bits per value of the filter in front of a value table, which answers most "no"s without
    // the table: sharp (few false "maybe"s, more memory) for the suffixes of up to
    // maxSharpSuffix digits, which are asked most often and cost little.
    std::size_t maxSharpSuffix = 6;
    std::size_t bitsPerSharpValue = 64;
    std::size_t bitsPerValue = 16;
    // A value table files its values in hash buckets of about 2^this: longer buckets take fewer
    // bucket starts but more probes per query.
    unsigned logValuesPerBucket = 2;

    // The suffixes that start at one of this many first digits are entered only a few times (the
    // one after the first digit once per sign), so their answers are built once the whole search
    // has spent what they cost, not only below them. Trades early answers for the hardest inputs
    // (left unchecked, their terms were 60 % of the time there) against answers built in capped
    // searches that end soon after: at 2, the capped scan had 48 and 49 inputs more than 1.1x
    // slower than 8b0e910 where 3 had 58 and 65, and 02648546745165 / 5339 took half the time,
    // but the hardest inputs took 5 to 13 % longer (74757475747571 / 171500 4.24 ms, 3.75 at 3).
    std::size_t rarelyEnteredPrefix = 3;
    // What each first term that the split of such a suffix keeps costs, in choices of the walk:
    // its collecting over distinct states, its sorting and its share of the rests the split builds
    // first. Lower builds them sooner: at a quarter of one, random capped searches built them
    // after a few tens of thousands of choices and took up to three times longer; at 2 they are
    // within a few per cent, and the hardest inputs keep nine tenths of the gain.
    std::uint64_t keptTermCost = 2;
    // Building the answers of a suffix costs about one walk over it, so they are built only once
    // the search has spent that cost divided by this below the suffix without them. Higher builds
    // them sooner: searches that end early pay for answers they never use; lower builds them
    // late, and the walk that waited is paid for too. On the capped scan (instructions against
    // 8b0e910) 8 gave a geometric mean of 0.76 and a worst of 1.51, 4 gave 0.78 and 1.68, 6 was
    // worse than 8, and 16 made 00010000148188 / -10039 three times as costly.
    std::uint64_t buildAfterCostDividedBy = 8;
    // What one expression of a short suffix costs to file in its value table, in choices of the
    // walk: about 25 ns beside 10 ns a choice on 14-digit capped searches (perf). Lower builds
    // tables sooner; at 1 they were built in searches that ended soon after, and capped searches
    // were slower than without them.
    std::uint64_t tableCostPerExpression = 3;

    // A split lists the values of the rest after a first term, rather than asking the rest's
    // answers about each of the term's values, where the rest has at most this many digits (at
    // most 2 * 5^(n-1) values) and fewer values than the term. Longer listed rests cost more to
    // list and to run through per query, and let the split keep fewer of its long first terms.
    std::size_t maxListedRest = 4;
    // Bits per value of the filters in front of a split's sorted first terms: more bits spare
    // more binary searches for a value that is not there, at more memory (the terms are few
    // beside a suffix's values, so the filters stay small).
    std::size_t bitsPerTerm = 32;
    // Past the lengths it must keep, a split keeps the values of a first term's length while it
    // has at most this many, and answers the longer ones backwards from their last number. Higher
    // keeps more: more collecting and sorting when the split is built, cheaper queries after
    // (a kept length is a filter and a binary search, a backward one a walk over its last
    // numbers). 2187 is 3^7, every term of 8 digits that divides exactly.
    std::size_t maxKeptBackwardTerms = 2187;
    // Going backwards through a quotient of a term not kept, a split tries each of its 2^k
    // quotients one by one where the query leaves k bits free, up to 2^this, and past that
    // answers "maybe". Higher answers more exactly (a "maybe" costs the walk of a term) at up to
    // 2^this look-ups per query.
    unsigned maxBackwardTwos = 10;
    // A split remembers its answers by value in a table of 2^this, since the splits of the
    // suffixes before it ask it about the same values again and again: larger remembers more, at
    // 12 bytes an entry of the memory budget.
    unsigned logSplitMemo = 10;

    // A search that only counts adds up the solutions of the suffixes of up to this many digits
    // from a table of their values and counts (5^(n-1) values, built at its first query) instead
    // of walking them. Longer counts more in bulk, at the table's cost once per suffix and sign.
    std::size_t maxCountedSuffix = 7;

    // The subtree table (SubtreeCounts) remembers states only where at least this many digits are
    // still to come: below that a walk costs less than a look-up.
    std::size_t minRememberedSuffix = 7;
    // Its size, 2^this entries of kSubtreeEntryBytes, counted in the memory budget.
    unsigned logSubtreeEntries = 14;
    // It takes no new states once 1/this of its entries are used, so that a look-up for a state
    // that is not there ends soon at an empty entry. At least 2.
    std::size_t subtreeFillDivisor = 2;

    // The sets of distinct states that the tables are collected over (DistinctStates) have this
    // many slots per state they may hold, so that a probe ends soon at an empty one. At least 1.
    std::size_t slotsPerDistinctState = 2;
    // The splits sort their terms by radix from this many on, by comparison below: each radix pass
    // clears and sums its counters (radix_sort.h), which a short vector does not repay, while a
    // comparison sort of random values mispredicts about every other comparison, which
    // callgrind's instruction count does not see. On the capped scan (time against 8b0e910, 300
    // inputs) the inputs more than a tenth slower were 50 at 32, 49 at 64, 54 and 59 at 128 and 55
    // at 256; with only 11-bit passes they had been about 104 at 4096, 94 at 1024 and 126 at 0.
    // Measure with `capped_scan --tuning minRadixSorted=N`.
    std::size_t minRadixSorted = 64;

    [[nodiscard]] constexpr std::size_t filterBitsPerValue(std::size_t suffixLength) const {
        return suffixLength <= maxSharpSuffix ? bitsPerSharpValue : bitsPerValue;
    }
};

// A subtree table's entry: three words of state, its count, its gap, its pending code and a used
// flag.
inline constexpr std::size_t kSubtreeEntryBytes = 20;

// What the search's tables (value tables, first-term splits and the subtree table) may take
// together, so that a search stays within the processor's caches and a fresh process pays few
// page faults. A memory limit, not a speed figure; suffix_answers.cpp checks the defaults against
// it.
inline constexpr std::size_t kTableMemoryBudget = std::size_t{1} << 20;

// The longest suffix a value table may have: collectValues negates a first term for the table
// of the other sign, which holds while no first term reaches INT_MIN before a division, and a
// term of up to 9 digits cannot (its factors of two stay below 2^30).
inline constexpr std::size_t kMaxValueTableSuffix = 9;

// What the subtree table takes.
constexpr std::size_t subtreeTableBytes(const EngineTuning& t) {
    return (std::size_t{1} << t.logSubtreeEntries) * kSubtreeEntryBytes;
}

// Whether the engine can run with `t` at all: a tuning outside these bounds may loop or overrun,
// not only run slowly. Every tuning tests and benchmarks use is checked against it.
constexpr bool isSound(const EngineTuning& t) {
    return t.maxValueTableSuffix >= 1 && t.maxValueTableSuffix <= kMaxValueTableSuffix &&
           t.bitsPerSharpValue >= 1 && t.bitsPerValue >= 1 && t.logValuesPerBucket < 32 &&
           t.keptTermCost >= 1 && t.buildAfterCostDividedBy >= 1 && t.maxListedRest >= 1 &&
           t.bitsPerTerm >= 1 && t.maxBackwardTwos <= 32 && t.logSplitMemo >= 1 &&
           t.logSplitMemo <= 24 && t.logSubtreeEntries >= 1 && t.logSubtreeEntries <= 24 &&
           t.subtreeFillDivisor >= 2 && t.slotsPerDistinctState >= 1 &&
           subtreeTableBytes(t) < kTableMemoryBudget;
}

constexpr std::uint64_t powerOf(std::uint64_t base, std::size_t exponent) {
    std::uint64_t result = 1;
    while (exponent-- > 0) {
        result *= base;
    }
    return result;
}

} // namespace digitry::detail
