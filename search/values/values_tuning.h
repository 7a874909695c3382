#pragma once

#include <cstddef>

namespace digitry::detail::tuning {

// Where the value table cuts the digits into a prefix side and a suffix side (see
// reachable_values.cpp): the suffix tables from this digit on are built and held whole, the
// prefix side is multiplied out. Further right, fewer and smaller tables are held, but the
// prefix side grows about threefold per digit.
inline constexpr std::size_t kValuesCut = 2;

// How many reached values are handed to the sink at a time.
inline constexpr std::size_t kReachedValueBlock = 4096;

// A sum of two tables is added up piece by piece of the values, 2^kSumPieceBits values wide,
// in increasing order. Wider pieces mean fewer visits of each run (one per piece it reaches)
// but a larger counter array to scan in the dense ones.
inline constexpr unsigned kSumPieceBits = 16;

// A piece's counters are all read back in order once its sums are at least this share of its
// width (1/kDensePieceShare); below that only those a bitmap marks as touched are.
inline constexpr std::size_t kDensePieceShare = 8;

// Tables of at least this many tallies are sorted by radix before their equal values are merged,
// shorter ones by comparison: the passes over a short table cost more than std::sort.
// Re-measure with the values cases of scripts/bench.
inline constexpr std::size_t kMinRadixSortedTallies = 4096;

// How many sums are handed over at a time.
inline constexpr std::size_t kSumBlock = 16384;

} // namespace digitry::detail::tuning
