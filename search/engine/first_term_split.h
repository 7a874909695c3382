#pragma once

#include "search/engine/suffix_values.h"
#include "search/engine/value_set.h"
#include "search/engine/walk_state.h"
#include "search/operator_code.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace digitry::detail {

// Which lengths the first term of a long suffix may take for the suffix to add a given value,
// answered without a table of the suffix's values (5^9 of them at 10 digits): the query is split
// over the first term, k digits long with one of its values T, and asks whether the rest after it
// can add what T leaves missing. The rest is a shorter suffix, looked up in its value table (or
// its own split); where the rest has fewer values than the term (a long first term), its values
// are listed instead and the term's values searched for each. Exact, as its parts are.
class FirstTermSplit {
public:
    // The rest after a first term of k digits: nothing when the term runs to the end; else
    // its sets for a + and a - before it, or its own splits where it is long too, or its
    // values (both signs, sorted).
    struct Rest {
        bool atEnd = false;
        const SuffixValues* plus = nullptr;
        const SuffixValues* minus = nullptr;
        const FirstTermSplit* plusSplit = nullptr;
        const FirstTermSplit* minusSplit = nullptr;
        bool listed = false;
        std::vector<Word> values;

        [[nodiscard]] bool checkable() const { return plus != nullptr || plusSplit != nullptr; }
        [[nodiscard]] bool mayAdd(Word value) const {
            if (plus != nullptr) {
                return plus->contains(value) || minus->contains(value);
            }
            return plusSplit->lengthsReaching(value) != 0 ||
                   minusSplit->lengthsReaching(value) != 0;
        }
    };

    // The first term of `suffix` with the sign `sign` (Add or Subtract); rests[k-1] is the rest
    // after k digits.
    FirstTermSplit(std::span<const Word> suffix, OperatorCode sign, std::vector<Rest> rests);

    // Bit k-1 set: a first term of k digits can lead to `missing`.
    [[nodiscard]] std::uint32_t lengthsReaching(Word missing) const;

    [[nodiscard]] std::size_t memoryBytes() const;

private:
    [[nodiscard]] bool lengthReaches(std::size_t index, Word missing) const;
    // Whether a first term of index+1 digits takes `value`: its set first, then its sorted list.
    [[nodiscard]] bool hasTerm(std::size_t index, Word value) const;
    static bool looksUpTerms(const Rest& rest, const std::vector<Word>& terms);

    // The values of a first term of k digits at k-1, as a list where the query runs over them
    // and as a set where it looks them up (a term running to the end, or one whose rest is
    // listed and shorter).
    std::vector<std::vector<Word>> terms_;
    std::vector<std::optional<ValueSet>> termSets_;
    std::vector<Rest> rests_;
    // Answers already given: a long suffix is asked about the same values again and again,
    // from the splits of the suffixes before it. Slot 0 of an entry: nothing stored.
    struct Answer {
        Word missing = 0;
        std::uint32_t lengthsPlusOne = 0;
    };
    mutable std::vector<Answer> answers_;
};

} // namespace digitry::detail
