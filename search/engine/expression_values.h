#pragma once

#include "search/rules/operator_code.h"
#include "search/rules/wrapping_arithmetic.h"

#include <span>
#include <vector>

namespace digitry::detail {

// The value of every expression over `digits` whose first term starts under `sign` (Add or
// Subtract), once per expression, in the walk's order.
std::vector<Word> expressionValues(std::span<const Word> digits, OperatorCode sign);

} // namespace digitry::detail
