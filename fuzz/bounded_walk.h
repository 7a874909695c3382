#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace digitry::fuzz {

// Where a bounded walk got to: the lines it found, in order, and whether it saw every
// assignment that could come before the limit. When it did not, it stopped on entering the
// subtree `stoppedAt` (the codes of the gaps from the first, Join 0 to Divide 4): every
// assignment before that subtree in the order of the lines was walked, none in it or after.
struct BoundedWalkResult {
    std::vector<std::string> lines;
    bool finished = false;
    std::vector<int> stoppedAt;
};

// The search over a text of ASCII digits as the fuzzer's own depth-first walk, apart from the
// engine and from the references: the gaps from the first, each gap's codes in their numbering,
// a subtree below an inexact division left out (the rules give none of its assignments a
// value), and a stop at `limit` lines (0: none) or after `budget` gap choices, so that a
// 14-digit text costs the fuzzer milliseconds, not seconds.
BoundedWalkResult boundedWalk(std::string_view digits, std::int32_t target,
                              std::string_view targetText, std::size_t limit, std::uint64_t budget);

// The codes of the gaps of a solution line over `digits`: what comes between each two digits.
std::vector<int> codesOfLine(std::string_view line, std::size_t digitCount);

} // namespace digitry::fuzz
