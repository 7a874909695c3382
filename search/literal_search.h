#pragma once

#include "search/search_outcome.h"
#include "search/search_request.h"
#include "search/solution_sink.h"

namespace digitry {

// The search exactly as its rules read: every assignment number in turn, decoded into base-5
// operator codes and evaluated from scratch. Slow, and kept that way on purpose: it is the
// reference the program's engine is checked against.
SearchOutcome literalExpressionSearch(const SearchRequest& request, SolutionSink& sink);

} // namespace digitry
