#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace digitry {

// What stands in one gap between two adjacent digits. The numbering is the order in which each
// gap's choices are tried, so it fixes the order of the solution lines.
enum class OperatorCode : std::uint8_t {
    Join = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4
};

inline constexpr int kOperatorCodeCount = 5;

// Every choice for a gap, in the order in which it is tried: the one place that order is
// written, for every walk over the gaps. The engine's walk and its tails write the codes out in
// this order, which engine/solution_walk.cpp checks at compile time.
inline constexpr std::array<OperatorCode, kOperatorCodeCount> kOperatorOrder = {
    OperatorCode::Join, OperatorCode::Add, OperatorCode::Subtract, OperatorCode::Multiply,
    OperatorCode::Divide};

// What one step of inOperatorOrder decides: try the next code, stop the whole walk, or leave the
// gap's remaining codes untried.
enum class GapStep : std::uint8_t { TryNext, StopWalk, LeaveGap };

// Calls step(code) for each code of kOperatorOrder in turn, with the code as a compile-time
// constant (std::integral_constant), until a step decides otherwise than TryNext; true when a
// step stopped the walk. Unrolled by the compiler, so the walks that try the codes in this order
// cost what code written out once per operator would.
template <typename Step> constexpr bool inOperatorOrder(Step&& step) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        GapStep decision; // the first step sets it: there is always a code to try
        static_cast<void>(
            ((decision = step(std::integral_constant<OperatorCode, kOperatorOrder[I]>{}),
              decision == GapStep::TryNext) &&
             ...));
        return decision == GapStep::StopWalk;
    }
    (std::make_index_sequence<kOperatorOrder.size()>{});
}

// Symbols of codes 1 to 4; a join writes nothing.
inline constexpr std::string_view kOperatorSymbols = "+-*/";

constexpr std::string_view operatorSymbol(OperatorCode code) {
    return code == OperatorCode::Join ? std::string_view{}
                                      : kOperatorSymbols.substr(static_cast<int>(code) - 1, 1);
}

} // namespace digitry
