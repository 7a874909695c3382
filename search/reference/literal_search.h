#pragma once

#include "search/operator_code.h"
#include "search/search_outcome.h"
#include "search/search_request.h"
#include "search/solution_sink.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace digitry::reference {

// The search exactly as its rules read: every assignment number in turn, decoded into base-5
// operator codes and evaluated from scratch. Slow, and kept that way on purpose: it is the
// reference the program's engine is checked against.
SearchOutcome literalExpressionSearch(const SearchRequest& request, SolutionSink& sink);

// The value of one assignment of operator codes (one per gap) to the digit text, evaluated the
// same way; nothing when one of its divisions is inexact.
std::optional<std::int32_t> evaluateAssignment(std::string_view digitText,
                                               std::span<const OperatorCode> codes);

} // namespace digitry::reference
