#include "search/count_solutions.h"

#include "search/depth_first_search.h"
#include "search/integer_conversion.h"
#include "search/searchable_length.h"
#include "search/utf8_characters.h"

namespace digitry {

std::uint64_t countSolutions(std::string_view targetText, std::string_view digitText) {
    const std::int32_t targetValue = toInteger(targetText);
    checkSearchableLength(splitCharacters(digitText).size());
    return depthFirstCount(targetValue, digitText);
}

} // namespace digitry
