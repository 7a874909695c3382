#pragma once

#include <cstddef>

namespace digitry {

// How many lines a search hands over before it stops; 0 means no limit.
inline constexpr std::size_t kDefaultLineLimit = 100;

// Texts of up to 14 digits are searched: 5^13, the number of assignments of 14 digits, is the
// largest power of five that a signed 32-bit count holds (the rules' own enumeration wraps
// beyond it), and each digit more would make the literal search five times slower still.
// Longer texts are refused.
inline constexpr std::size_t kMaxSearchDigits = 14;

} // namespace digitry
