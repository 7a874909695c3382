// The backward search of FirstTermValues against every value a first term can take, found by
// evaluating each of its join, * and / assignments with the literal reference. Only the first
// length is kept, so every longer one is answered backwards, from its last number down to the
// first: through products whose preimages are one residue and quotients whose dividends are one
// value or one residue. A "no" that is wrong would make the engine skip lines; a "maybe" that is
// wrong would only cost time, and is allowed only where the tuning says so.
#include "named_case.h"
#include "search/engine/engine_tuning.h"
#include "search/engine/first_term_values.h"
#include "search/reference/literal_search.h"
#include "search/rules/digit_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace digitry::detail {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

// Every value of a first term of `length` digits of `digits` under `sign`: the digits after a
// leading 0 and that sign, with only joins, * and / between them.
std::set<Word> everyTermValue(const std::string& digits, std::size_t length, OperatorCode sign) {
    std::set<Word> values;
    std::vector<OperatorCode> codes(length);
    codes[0] = sign;
    std::uint64_t count = 1;
    for (std::size_t gap = 1; gap < length; ++gap) {
        count *= 3;
    }
    constexpr OperatorCode kInTerm[] = {OperatorCode::Join, OperatorCode::Multiply,
                                        OperatorCode::Divide};
    for (std::uint64_t number = 0; number < count; ++number) {
        std::uint64_t rest = number;
        for (std::size_t gap = length - 1; gap >= 1; --gap) {
            codes[gap] = kInTerm[rest % 3];
            rest /= 3;
        }
        if (const std::optional<std::int32_t> value =
                reference::evaluateAssignment("0" + digits.substr(0, length), codes)) {
            values.insert(toWord(*value));
        }
    }
    return values;
}

struct TermRow {
    std::string name;
    std::string digits;
    OperatorCode sign = OperatorCode::Add;
};

class BackwardSearch : public ::testing::TestWithParam<TermRow> {
protected:
    // Only the first length is kept; the other lengths go backwards.
    static FirstTermValues valuesWith(const std::vector<Word>& digits, OperatorCode sign,
                                      unsigned maxBackwardTwos) {
        EngineTuning tuning;
        tuning.maxKeptBackwardTerms = 0;
        tuning.maxBackwardTwos = maxBackwardTwos;
        return *FirstTermValues::collect(digits, sign, 1, ~std::size_t{0}, tuning);
    }
};

// With every quotient's dividends searched one by one (no "maybe" at all), whole values are
// answered exactly: each value a term takes, and its nearest neighbours that it does not.
TEST_P(BackwardSearch, AnswersWholeValuesExactly) {
    const TermRow& row = GetParam();
    const std::vector<Word> digits = DigitText(row.digits).values();
    const FirstTermValues values = valuesWith(digits, row.sign, 32);
    for (std::size_t index = 1; index < digits.size(); ++index) {
        ASSERT_FALSE(values.isKept(index));
        const std::set<Word> expected = everyTermValue(row.digits, index + 1, row.sign);
        for (const Word value : expected) {
            ASSERT_TRUE(values.has(index, value))
                << index + 1 << " digits, value " << toSigned(value);
            for (const Word near : {value + 1, value - 1, value ^ 0x80000000U, value * 2U}) {
                if (!expected.contains(near)) {
                    ASSERT_FALSE(values.has(index, near))
                        << index + 1 << " digits, value " << toSigned(near);
                }
            }
        }
    }
}

// Residues of every width: a residue some term value has is always found, at the program's
// tuning; with no "maybe" allowed, one that no term value has is never found, checked where the
// quotients to try one by one stay few. Every residue of the narrow widths is asked, and at the
// wider ones those of each value and its neighbour.
TEST_P(BackwardSearch, FindsEveryResidueATermHas) {
    constexpr unsigned kExactFrom = 22;
    const TermRow& row = GetParam();
    const std::vector<Word> digits = DigitText(row.digits).values();
    const FirstTermValues exact = valuesWith(digits, row.sign, 32);
    const FirstTermValues tuned = valuesWith(digits, row.sign, EngineTuning{}.maxBackwardTwos);
    for (std::size_t index = 1; index < digits.size(); ++index) {
        const std::set<Word> terms = everyTermValue(row.digits, index + 1, row.sign);
        for (const unsigned bits : {0U, 1U, 2U, 3U, 5U, 8U, 13U, 22U, 27U, 31U}) {
            const Word mask = (Word{1} << bits) - 1U;
            std::set<Word> asked;
            if (bits <= 8) {
                for (Word residue = 0; residue <= mask; ++residue) {
                    asked.insert(residue);
                }
            } else {
                for (const Word term : terms) {
                    asked.insert(term & mask);
                    asked.insert((term + 1U) & mask);
                }
            }
            for (const Word residue : asked) {
                const bool taken = std::any_of(terms.begin(), terms.end(),
                                               [&](Word term) { return (term & mask) == residue; });
                if (bits >= kExactFrom) {
                    ASSERT_EQ(exact.hasIn(index, residue, bits), taken)
                        << index + 1 << " digits, residue " << residue << " of " << bits << " bits";
                }
                if (taken) {
                    ASSERT_TRUE(tuned.hasIn(index, residue, bits))
                        << index + 1 << " digits, residue " << residue << " of " << bits << " bits";
                }
            }
        }
    }
}

// Twos in the last numbers make products whose preimages are residues, and zeros make
// quotients by 0 and of 0; both signs, since a - starts the term negated.
INSTANTIATE_TEST_SUITE_P(
    Terms, BackwardSearch,
    ::testing::Values(
        TermRow{.name = "EvenDigits", .digits = "8426442"},
        TermRow{.name = "EvenDigitsNegated", .digits = "8426442", .sign = OperatorCode::Subtract},
        TermRow{.name = "PowersOfTwo", .digits = "4488448"},
        TermRow{.name = "Nines", .digits = "9999999"},
        TermRow{.name = "Zeros", .digits = "1020304"},
        TermRow{.name = "ZerosAndTwos", .digits = "2402800"},
        TermRow{.name = "ZerosAndTwosNegated", .digits = "2402800", .sign = OperatorCode::Subtract},
        TermRow{.name = "OddDivisors", .digits = "7537153"}),
    testing::RowName{});

} // namespace
} // namespace digitry::detail
