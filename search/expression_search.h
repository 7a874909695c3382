#pragma once

#include "search/rules/search_outcome.h"
#include "search/rules/search_request.h"
#include "search/rules/solution_sink.h"

namespace digitry {

// Hands every expression over the digit text that equals the target to the sink, in order of
// the operator assignments, and stops at the request's line limit. Throws the conversion error
// naming the leftmost character that is not a digit before handing over any line, and refuses
// empty texts and texts longer than kMaxSearchDigits characters.
SearchOutcome ExpressionSearch(const SearchRequest& request, SolutionSink& sink);

} // namespace digitry
