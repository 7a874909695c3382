#include "search/count_solutions.h"

#include "search/depth_first_search.h"
#include "search/digit_text.h"
#include "search/integer_conversion.h"

namespace digitry {

std::uint64_t countSolutions(std::string_view targetText, std::string_view digitText) {
    const std::int32_t targetValue = toInteger(targetText);
    // The digit text is refused for its length before the search reads its digits, as Solve does.
    (void)DigitText(digitText);
    return depthFirstCount(targetValue, digitText);
}

} // namespace digitry
