#pragma once

#include "search/rules/operator_code.h"
#include "search/rules/search_outcome.h"
#include "search/rules/search_request.h"
#include "search/rules/solution_sink.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace digitry::reference {

// The search exactly as its rules read: every assignment number in turn, decoded into base-5
// operator codes and evaluated from scratch. Slow, and kept that way on purpose: it is the
// reference the program's engine is checked against.
SearchOutcome literalExpressionSearch(const SearchRequest& request, SolutionSink& sink);

// How many assignments of operator codes a text with `gaps` gaps has: 5^gaps.
std::uint64_t assignmentCount(std::size_t gaps);

// The codes of assignment number `number`, one per element of `codes`: its base-5 digits, the
// first gap the most significant, so that increasing numbers give the order of the lines.
void decodeAssignment(std::uint64_t number, std::span<OperatorCode> codes);

// The value of one assignment of operator codes (one per gap) to the digit text, evaluated the
// same way; nothing when one of its divisions is inexact.
std::optional<std::int32_t> evaluateAssignment(std::string_view digitText,
                                               std::span<const OperatorCode> codes);

} // namespace digitry::reference
