#pragma once

#include "search/engine/suffix_values.h"
#include "search/search_limits.h"

#include <cstddef>
#include <cstdint>

// The engine's tuning: the figures that steer its speed, side by side with the memory budget
// they serve. Each changes how fast the engine is, never what it finds: the differential tests
// hold the engine to the literal reference. (The EngineSwitches of engine_search.h are another
// thing: switches that tests and benchmarks turn to compare the engine's paths.) Figures cited are
// in-process, one core, on the benchmark's cases.
namespace digitry::detail::tuning {

// What the search's tables (value tables, first-term splits and the subtree table) may take
// together, so that a search stays within the processor's caches and a fresh process pays few
// page faults.
inline constexpr std::size_t kTableMemoryBudget = std::size_t{1} << 20;

// Suffixes of up to this many digits get value tables of both signs (SuffixValues), each value
// with the lengths its first term may take. A table of 8 digits would take 5^7 values per sign,
// and the tables of 9 and 10 digits took most of 3.4 MiB; past 7 digits a suffix
// is answered by splitting the query over its first term instead (FirstTermSplit), which was faster
// as well as smaller.
inline constexpr std::size_t kMaxValueTableSuffix = 7;

// Bits per value of the bitmap in front of a suffix's table, which answers most "no"s without
// the table: sharp for the shorter suffixes, which are asked most often and cost little.
constexpr std::size_t bitsPerValue(std::size_t suffixLength) {
    return suffixLength <= 6 ? 64 : 16;
}

// Every suffix is checked, the whole digits (the first term) too. The suffixes that start at one
// of the first digits are entered only a few times (the one after the first digit once per sign),
// so their answers are built once the whole search has spent enough, not only below them; and,
// priced by the first terms their splits keep (up to the rests short enough to list) rather than
// by all of them, they are built early in a long search. Left unchecked, as they were, their terms
// were 60 % of the time on the hardest inputs; priced so, the suffixes further on were built in
// capped searches that ended soon after, and made them slower.
inline constexpr std::size_t kRarelyEnteredPrefix = 3;
// What each first term that the split of such a suffix keeps costs, in choices of the walk: its
// collecting over distinct states, its sorting and its share of the rests the split builds first.
// Their answers are built only once the whole search has spent all of what they cost, not a
// quarter (kBuildAfterCostDividedBy): built at a quarter of a price of one, random capped
// searches built them after a few tens of thousands of choices and took up to three times longer
// than without them; so, they were back within a few per cent, and the hardest inputs lost about
// a tenth of the gain (callgrind).
inline constexpr std::uint64_t kKeptTermCost = 2;

// Building the answers of a suffix costs about one walk over it (a split, one walk over its first
// terms, and the building of its rests that have no answers yet), so they are built only once the
// search has spent that much divided by this below the suffix without them. A search that ends
// early (a cap reached in the first subtrees) rarely pays for answers it would not use; but one
// that builds them late pays for them and for the walk that waited. An eighth, against a quarter
// before, once the value tables' last digit was filed unmerged: on the capped scan (callgrind,
// against 8b0e910) the geometric mean went from 0.78 to 0.76, the inputs more than half as
// costly again from 8 to 2 and the worst from 1.68 to 1.51 times, and the hardest inputs known
// lost nothing; a sixth was worse, as was an eighth for the splits alone, and a sixteenth made
// 00010000148188 / -10039 three times as costly.
inline constexpr std::uint64_t kBuildAfterCostDividedBy = 8;
// What one expression of a short suffix costs to file in its value table (SuffixValues), in
// choices of the walk: about 25 ns beside 10 ns on 14-digit capped searches (perf). Priced as
// one, the tables of the short suffixes were built in searches that ended soon after, and made
// capped searches slower than the engine without them.
inline constexpr std::uint64_t kTableCostPerExpression = 3;

// A split lists the values of the rest after a first term, rather than asking the rest's answers
// about each of the term's values, where the rest has at most this many digits (at most 2 * 5^3
// values) and fewer values than the term.
inline constexpr std::size_t kMaxListedRest = 4;
// Bits per value of the bitmaps in front of a split's sorted first terms, which are few beside
// a suffix's values.
inline constexpr std::size_t kBitsPerTerm = 32;
// A split keeps the values of its first terms up to the length whose rest is short enough to
// list; longer ones it keeps while a length has at most this many values, and answers the others
// backwards from their last number.
inline constexpr std::size_t kMaxKeptBackwardTerms = 2187;
// Going backwards over a last number of 2^k times an odd number, a split looks up the 2^k values
// the term before it may have had as one residue; where that term is a quotient of a term not
// kept either, it tries each of the 2^k quotients, up to 2^this, and past that answers "maybe".
inline constexpr unsigned kMaxBackwardTwos = 10;
// Answers a split remembers (by value, a table of 2^this), since the splits of the suffixes
// before it ask it about the same values again and again.
inline constexpr unsigned kLogSplitAnswers = 10;

// A search that only counts adds up the solutions of the suffixes of up to this many digits from
// a table of their values and counts (at most 5^6 values) instead of walking them.
inline constexpr std::size_t kMaxCountedSuffix = 7;

// The subtree table (SubtreeCounts) remembers states only where at least this many digits are
// still to come: below that a walk costs less than a look-up.
inline constexpr std::size_t kMinRememberedSuffix = 7;
// Its size, 2^this entries; it takes no new states once half full.
inline constexpr std::size_t kLogSubtreeEntries = 14;
inline constexpr std::size_t kSubtreeEntryBytes = 20;

// The budget, checked for what does not depend on the digits: the tables of both signs of every
// suffix that gets them, and the subtree table. The splits' lists depend on how many first
// terms divide exactly; the tests check the whole on the hardest inputs known.
constexpr std::uint64_t powerOf(std::uint64_t base, std::size_t exponent) {
    std::uint64_t result = 1;
    while (exponent-- > 0) {
        result *= base;
    }
    return result;
}
constexpr std::size_t worstSetMemoryBytes() {
    std::size_t bytes = 0;
    for (std::size_t length = 2; length <= kMaxValueTableSuffix; ++length) {
        const auto expressions = static_cast<std::size_t>(powerOf(5, length - 1));
        bytes += 2 * SuffixValues::memoryBytesFor(expressions, bitsPerValue(length));
    }
    return bytes;
}
inline constexpr std::size_t kSubtreeTableBytes =
    (std::size_t{1} << kLogSubtreeEntries) * kSubtreeEntryBytes;
static_assert(worstSetMemoryBytes() + kSubtreeTableBytes <= kTableMemoryBudget,
              "the value tables and the subtree table alone exceed the memory budget");

} // namespace digitry::detail::tuning
