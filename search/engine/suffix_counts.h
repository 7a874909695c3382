#pragma once

#include "search/rules/operator_code.h"
#include "search/rules/wrapping_arithmetic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace digitry::detail {

// How many expressions over each short suffix take each value, for a search that only counts:
// at a + or - before such a suffix it adds the count of the value still missing instead of
// walking the suffix, so that counting costs far less than listing when there are many lines.
class SuffixCounts {
public:
    // Counts for the suffixes of at most `maxLength` digits.
    SuffixCounts(std::span<const Word> digits, std::size_t maxLength);

    [[nodiscard]] bool covers(std::size_t start) const {
        return start > 0 && digits_.size() - start <= maxLength_;
    }
    // The expressions over the suffix at `start`, with its first term under `sign` (Add or
    // Subtract), whose value is `value`.
    std::uint64_t count(std::size_t start, OperatorCode sign, Word value);

private:
    using Table = std::vector<std::pair<Word, std::uint32_t>>; // sorted by value

    std::span<const Word> digits_;
    std::size_t maxLength_;
    std::vector<std::array<Table, 2>> tables_; // by start, then sign; empty until first asked
};

} // namespace digitry::detail
