#pragma once

#include "search/rules/search_limits.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace digitry {

struct SearchRequest {
    std::int32_t targetValue = 0;
    std::string_view targetText; // copied into every line as typed
    std::string_view digitText;  // UTF-8; every character is meant to be a decimal digit
    std::size_t lineLimit = kDefaultLineLimit;
};

} // namespace digitry
