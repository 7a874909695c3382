#pragma once

#include "search/engine/engine_tuning.h"
#include "search/engine/first_term_values.h"
#include "search/engine/suffix_values.h"
#include "search/rules/operator_code.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace digitry::detail {

// Which lengths the first term of a long suffix may take for the suffix to add a given value,
// answered without a table of the suffix's values (5^9 of them at 10 digits): the query is split
// over the first term, k digits long with one of its values T, and asks whether the rest after it
// can add what T leaves missing. The rest is a shorter suffix, looked up in its value table (or
// its own split); where the rest has fewer values than the term (a long first term), its values
// are listed instead and the term's values searched for each. Exact, as its parts are, but for
// the backward search's one "maybe" (FirstTermValues), which costs only time.
class FirstTermSplit {
public:
    // The rest after a first term of k digits, and how it answers what it can add.
    struct Rest {
        struct AtEnd {};      // the term runs to the end: there is no rest
        struct Unanswered {}; // a rest of one digit has no answers: only its values, listed
        struct Tables {       // the value tables for a + and a - before it
            const SuffixValues* plus;
            const SuffixValues* minus;
        };
        struct Splits { // its own splits, where it is long too
            const FirstTermSplit* plus;
            const FirstTermSplit* minus;
        };
        std::variant<AtEnd, Unanswered, Tables, Splits> query = AtEnd{};
        // Its values, both signs, sorted, where it is short enough to list
        // (EngineTuning::maxListedRest).
        std::optional<std::vector<Word>> listed;

        [[nodiscard]] bool atEnd() const { return std::holds_alternative<AtEnd>(query); }
        [[nodiscard]] bool answered() const {
            return std::holds_alternative<Tables>(query) || std::holds_alternative<Splits>(query);
        }
        // Only for a rest that is answered().
        [[nodiscard]] bool mayAdd(Word value) const {
            if (const Tables* tables = std::get_if<Tables>(&query)) {
                return tables->plus->contains(value) || tables->minus->contains(value);
            }
            const Splits& splits = std::get<Splits>(query);
            return splits.plus->lengthsReaching(value) != 0 ||
                   splits.minus->lengthsReaching(value) != 0;
        }
    };

    // The first term of `suffix` with the sign `sign` (Add or Subtract); rests[k-1] is the rest
    // after k digits. Nothing where the first terms come to more than `maxTerms` values: where
    // most divisions are exact, a long suffix has so many that its split would not fit the
    // budget, and building it only to drop it would cost as much as a good part of the search.
    static std::optional<FirstTermSplit> build(std::span<const Word> suffix, OperatorCode sign,
                                               std::vector<Rest> rests, std::size_t maxTerms,
                                               const EngineTuning& tuning);

    // Bit k-1 set: a first term of k digits can lead to `missing`.
    [[nodiscard]] std::uint32_t lengthsReaching(Word missing) const;

    [[nodiscard]] std::size_t memoryBytes() const;

private:
    FirstTermSplit(FirstTermValues terms, std::vector<Rest> rests, const EngineTuning& tuning);

    [[nodiscard]] bool lengthReaches(std::size_t index, Word missing) const;
    // Whether the query for a first term of index+1 digits runs over the rest's listed values and
    // looks the term up, rather than over the term's values.
    [[nodiscard]] bool looksUpTerms(std::size_t index) const;

    // The first term's values by length: the kept ones, and the backward search for the others,
    // whose rests are short enough to list.
    FirstTermValues terms_;
    std::vector<Rest> rests_;
    // The lengths already found for a value, by its hash: a long suffix is asked about the same
    // values again and again, from the splits of the suffixes before it.
    struct Remembered {
        Word missing = 0;
        std::uint32_t lengths = 0;
        bool stored = false;
    };
    unsigned logMemo_;
    mutable std::vector<Remembered> memo_;
};

} // namespace digitry::detail
