#pragma once

#include "search/rules/search_limits.h"
#include "search/solve_view.h"

#include <cstddef>
#include <string>

namespace digitry {

// Reads the view's inputs, fills its list with the solutions and reports the outcome. Errors
// (a target that is not an integer, an empty or too long digit text, a character that is not
// a digit) leave through an exception, after the view's cursor has been restored.
void runSolveCommand(SolveView& view, std::size_t lineLimit = kDefaultLineLimit);

// "More than 100 solutions, first 100 shown", for the given limit.
std::string capNoticeText(std::size_t lineLimit);

inline constexpr const char* kNoSolutionsLine = "No solutions found";

} // namespace digitry
