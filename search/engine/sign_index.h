#pragma once

#include "search/rules/operator_code.h"

#include <cstddef>

namespace digitry::detail {

// Where the tables kept per sign of a suffix's first term file that sign: Add at 0, Subtract
// at 1.
constexpr std::size_t signIndex(OperatorCode sign) {
    return sign == OperatorCode::Subtract ? 1 : 0;
}

} // namespace digitry::detail
