#pragma once

#include "search/reference/literal_search.h"
#include "search/rules/operator_code.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace digitry::testing {

inline std::string randomDigits(std::size_t length, std::mt19937& random) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text.push_back(static_cast<char>('0' + digit(random)));
    }
    return text;
}

// A value some assignment of the text takes, so that a search for it finds at least one line.
inline std::int32_t valueOfRandomAssignment(const std::string& digits, std::mt19937& random) {
    std::uniform_int_distribution<int> code(0, kOperatorCodeCount - 1);
    for (;;) {
        std::vector<OperatorCode> codes(digits.size() - 1);
        for (OperatorCode& c : codes) {
            c = static_cast<OperatorCode>(code(random));
        }
        if (const std::optional<std::int32_t> value =
                reference::evaluateAssignment(digits, codes)) {
            return *value;
        }
    }
}

} // namespace digitry::testing
