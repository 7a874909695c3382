#pragma once

#include <cstddef>

namespace digitry {

// Refuses a digit text no search can take: an empty one ("Range check error") and one longer
// than kMaxSearchDigits characters.
void checkSearchableLength(std::size_t characterCount);

} // namespace digitry
