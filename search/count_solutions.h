#pragma once

#include <cstdint>
#include <string_view>

namespace digitry {

// The number of expressions over the digit text that equal the target, found without building
// their lines: what the Solve command would list with no limit. The target text and the digit
// text are checked in the Solve command's order and fail with its errors.
std::uint64_t countSolutions(std::string_view targetText, std::string_view digitText);

} // namespace digitry
