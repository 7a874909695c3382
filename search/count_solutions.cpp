#include "search/count_solutions.h"

#include "search/engine/engine_search.h"
#include "search/rules/integer_conversion.h"

namespace digitry {

std::uint64_t countSolutions(std::string_view targetText, std::string_view digitText) {
    // The search reads the digit text as Solve does: its length is refused before any digit.
    return detail::engineCount(toInteger(targetText), digitText);
}

} // namespace digitry
