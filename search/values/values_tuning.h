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

} // namespace digitry::detail::tuning
