#pragma once

#include "search/terms/term_tables.h"
#include "search/terms/value_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace digitry::detail {

// The tails of the short suffixes: every assignment of a suffix's gaps evaluated once, grouped
// by the value the suffix then adds, each group in assignment order. A + or - before the suffix
// then hands over the lines of the group it needs as they stand, with no walk and no question.
// An assignment is its gaps' codes, three bits each, the suffix's first gap in the highest:
// the order of the assignment numbers, read back with shifts.
class SuffixTails {
public:
    explicit SuffixTails(std::span<const Word> digits)
        : digits_(digits.begin(), digits.end()) {}

    // The assignments of the gaps after `start` with which the suffix from `start` adds
    // `value` under `sign`, in order; built the first time the suffix is asked.
    [[nodiscard]] std::span<const std::uint32_t> group(std::size_t start, Sign sign, Word value);

    static constexpr unsigned kCodeBits = 3;

    [[nodiscard]] bool isBuilt(std::size_t start) const {
        return tails_[start][0].built || tails_[start][1].built;
    }
    [[nodiscard]] std::size_t memoryBytes() const { return memoryBytes_; }

private:
    struct Tails {
        bool built = false;
        ValueMap groups;                   // value -> group + 1
        std::vector<std::uint32_t> firsts; // where each group starts in codes, and the end
        std::vector<std::uint32_t> codes;
    };

    void build(Tails& tails, std::size_t start, Sign sign);

    std::vector<Word> digits_;
    std::array<std::array<Tails, 2>, 16> tails_{};
    std::size_t memoryBytes_ = 0;
};

} // namespace digitry::detail
