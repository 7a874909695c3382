#pragma once

#include <cstdint>
#include <string_view>

namespace digitry {

// What stands in one gap between two adjacent digits. The numbering is also the order in
// which the gaps' choices are tried, so it fixes the order of the solution lines.
enum class OperatorCode : std::uint8_t {
    Join = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4
};

inline constexpr int kOperatorCodeCount = 5;

// Symbols of codes 1 to 4; a join writes nothing.
inline constexpr std::string_view kOperatorSymbols = "+-*/";

constexpr std::string_view operatorSymbol(OperatorCode code) {
    return code == OperatorCode::Join ? std::string_view{}
                                      : kOperatorSymbols.substr(static_cast<int>(code) - 1, 1);
}

} // namespace digitry
