#pragma once

#include "search/rules/search_outcome.h"
#include "search/rules/search_request.h"
#include "search/rules/solution_sink.h"

namespace digitry::reference {

// The search as a plain depth-first walk over the gaps, the first gap outermost and each gap's
// codes in their numbering: every assignment is walked to its leaf and evaluated there, with no
// cut of any kind (not even below an inexact division, which only marks the assignment
// rejected). Fast enough to check the engine at 13 and 14 digits, where the literal reference
// takes a minute per text, and written apart from the engine so that a fault in one cannot
// move the other: it shares only the request, sink and outcome types and the reading of the
// digit text (DigitText, for the same errors).
SearchOutcome plainWalkSearch(const SearchRequest& request, SolutionSink& sink);

} // namespace digitry::reference
