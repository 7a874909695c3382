#pragma once

#include <cstddef>

namespace digitry {

// How many lines a search hands over before it stops; 0 means no limit.
inline constexpr std::size_t kDefaultLineLimit = 100;

// Beyond 14 digits the number of assignments (5^(L-1)) leaves the range the search can count,
// and the search would run for hours, so longer texts are refused.
inline constexpr std::size_t kMaxSearchDigits = 14;

} // namespace digitry
