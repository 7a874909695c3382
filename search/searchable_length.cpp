/*
 * Checks a character count before a search, throwing out_of_range for 0 and length_error above the
 * maximum; counts from 1 to 14 return normally.
 */
#include "search/searchable_length.h"

#include "search/search_limits.h"

#include <stdexcept>
#include <string>

namespace digitry {

void checkSearchableLength(std::size_t characterCount) {
    if (characterCount == 0) {
        throw std::out_of_range("Range check error");
    }
    if (characterCount > kMaxSearchDigits) {
        throw std::length_error("At most " + std::to_string(kMaxSearchDigits) +
                                " source digits can be searched");
    }
}

} // namespace digitry
