#pragma once

#include "search/rules/operator_code.h"

#include <span>
#include <string>
#include <string_view>

namespace digitry {

// The digits with each gap's symbol between them, then " = " and the target text as typed:
// "99/99+9 = 10".
std::string solutionLine(std::span<const std::string_view> characters,
                         std::span<const OperatorCode> codes, std::string_view targetText);

} // namespace digitry
