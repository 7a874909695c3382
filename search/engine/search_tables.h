#pragma once

#include "search/engine/engine_tuning.h"
#include "search/engine/keyed_memo.h"
#include "search/engine/suffix_sets.h"
#include "search/terms/term_tables.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace digitry::detail {

// What one search knows of its digits' terms and suffixes: the term tables, the sets of the
// short suffixes, and the answers to the questions about the long ones. A long suffix is asked
// whether it adds a value (or, counting, in how many ways) by a split over its first term: for
// each end of that term, whether one of its values and one of the rest's make the value. The
// ends whose rest is a short suffix are tried cheapest first, each from the smaller side (the
// term's values looked up in the rest's set, or the rest's values in the term's table); then
// those whose rest is long, by asking it in turn; then the term that runs to the end. Every
// answer is remembered, since the walk and the live sets ask the same ones again and again.
class SearchTables {
public:
    SearchTables(std::span<const Word> digits, const EngineTuning& tuning, SuffixSets::Kept kept);

    [[nodiscard]] TermTables& terms() { return terms_; }
    [[nodiscard]] const SuffixSets& sets() const { return sets_; }

    // Builds the levels of the terms at `start` that the search keeps (see EngineTuning): every
    // level for a short suffix, all but the deepest few for the first term and the long ones.
    void prepare(std::size_t start);

    // Whether the suffix from `start` (after a + or -) adds `value` with its first term under
    // `sign`, or under either.
    [[nodiscard]] bool adds(std::size_t start, Sign sign, Word value) {
        if (sets_.isTabled(start)) {
            return sets_.adds(start, sign, value);
        }
        return split<bool>(start, sign, value);
    }
    [[nodiscard]] bool addsEither(std::size_t start, Word value) {
        if (sets_.isTabled(start)) {
            return sets_.signs(start).get(value) != 0;
        }
        return adds(start, Sign::Plus, value) || adds(start, Sign::Minus, value);
    }
    // In how many ways the digits from `start` add `value` with their first term under `sign`;
    // start 0 is the whole text. Only with SuffixSets::Kept::Ways.
    [[nodiscard]] std::uint64_t ways(std::size_t start, Sign sign, Word value) {
        if (sets_.isTabled(start)) {
            return sets_.ways(start, sign).get(value);
        }
        return split<std::uint64_t>(start, sign, value);
    }

    [[nodiscard]] std::size_t questionsAnswered() const { return memo_.size(); }
    [[nodiscard]] std::size_t memoryBytes() const {
        return terms_.memoryBytes() + sets_.memoryBytes() + memo_.memoryBytes();
    }

private:
    template <typename Answer> Answer split(std::size_t start, Sign sign, Word value);

    TermTables terms_;
    EngineTuning tuning_;
    SuffixSets sets_;
    std::vector<bool> prepared_;
    KeyedMemo memo_;
};

} // namespace digitry::detail
