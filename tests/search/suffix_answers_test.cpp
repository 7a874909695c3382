// The suffixes' answers are exact: for every value, the lengths of first term that reach it and
// no others. A "no" that is wrong would make the search skip solutions (and the subtree table
// remember them as none); a "maybe" that is wrong only costs time, but the engine's speed on the
// hardest inputs rests on there being none. Checked against every assignment of each suffix,
// found by a walk that the literal reference checks, for both the value tables and the
// first-term splits.
#include "search/engine/engine_search.h"
#include "search/engine/suffix_answers.h"
#include "search/reference/literal_search.h"
#include "search/rules/digit_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace digitry::detail {
namespace {

using ValueLengths = std::map<Word, std::uint32_t>;

// Value -> lengths (bit k-1: first term of k digits) of every expression over `suffix` whose
// first term takes `sign`: the suffix after a leading 0 and that sign, as the literal reference
// sees it. Every assignment decoded and evaluated from scratch: the oracle of the walk below,
// on short suffixes.
ValueLengths everyValueByReference(const std::string& suffix, OperatorCode sign) {
    ValueLengths values;
    std::vector<OperatorCode> codes(suffix.size());
    codes[0] = sign;
    const std::span<OperatorCode> suffixGaps = std::span(codes).subspan(1);
    for (std::uint64_t number = 0; number < reference::assignmentCount(suffixGaps.size());
         ++number) {
        reference::decodeAssignment(number, suffixGaps);
        const auto end = std::find_if(suffixGaps.begin(), suffixGaps.end(), [](OperatorCode c) {
            return c == OperatorCode::Add || c == OperatorCode::Subtract;
        });
        const auto firstTerm = static_cast<std::size_t>(end - suffixGaps.begin()) + 1;
        if (const auto value = reference::evaluateAssignment("0" + suffix, codes)) {
            values[toWord(*value)] |= std::uint32_t{1} << (firstTerm - 1);
        }
    }
    return values;
}

// The same map by a depth-first walk of the gaps, about five times faster on 11 digits: each
// prefix is evaluated once, and a subtree below an inexact division, where every assignment
// has no value, is left out. Written here, apart from the engine and from the references.
class EveryValue {
public:
    EveryValue(const std::string& suffix, OperatorCode sign) {
        for (const char c : suffix) {
            digits_.push_back(static_cast<Word>(c - '0'));
        }
        walk(0, 0, 0, digits_[0], sign, 0);
    }
    ValueLengths values;

private:
    // The number ending at digit `at` meets the term before it through `pending`; nothing when
    // that is an inexact division.
    static std::optional<Word> ended(Word term, Word number, OperatorCode pending) {
        switch (pending) {
        case OperatorCode::Add:
            return number;
        case OperatorCode::Subtract:
            return Word{0} - number;
        case OperatorCode::Multiply:
            return term * number;
        case OperatorCode::Divide: {
            if (number == 0) {
                return term == 0 ? std::optional<Word>(0) : std::nullopt;
            }
            const auto dividend = static_cast<std::int64_t>(static_cast<std::int32_t>(term));
            const auto divisor = static_cast<std::int64_t>(static_cast<std::int32_t>(number));
            if (dividend % divisor != 0) {
                return std::nullopt;
            }
            return static_cast<Word>(static_cast<std::uint64_t>(dividend / divisor));
        }
        case OperatorCode::Join:
            break;
        }
        return std::nullopt;
    }

    // `sum`: the terms already ended; `firstLength`: the first term's digits once it has ended.
    void walk(std::size_t at, Word sum, Word term, Word number, OperatorCode pending,
              std::size_t firstLength) {
        const std::optional<Word> end = ended(term, number, pending);
        if (at + 1 == digits_.size()) {
            if (end) {
                values[sum + *end] |= std::uint32_t{1}
                                      << ((firstLength == 0 ? digits_.size() : firstLength) - 1);
            }
            return;
        }
        const Word next = digits_[at + 1];
        walk(at + 1, sum, term, number * 10U + next, pending, firstLength);
        if (!end) {
            return;
        }
        const std::size_t first = firstLength == 0 ? at + 1 : firstLength;
        walk(at + 1, sum + *end, 0, next, OperatorCode::Add, first);
        walk(at + 1, sum + *end, 0, next, OperatorCode::Subtract, first);
        walk(at + 1, sum, *end, next, OperatorCode::Multiply, firstLength);
        walk(at + 1, sum, *end, next, OperatorCode::Divide, firstLength);
    }

    std::vector<Word> digits_;
};

TEST(EveryValue, IsWhatTheLiteralReferenceFinds) {
    for (const std::string suffix :
         {"1", "0", "20", "12345678", "90000000", "84264420", "99999999", "21474836", "10203040"}) {
        for (const OperatorCode sign : {OperatorCode::Add, OperatorCode::Subtract}) {
            EXPECT_EQ(EveryValue(suffix, sign).values, everyValueByReference(suffix, sign))
                << suffix << " sign " << static_cast<int>(sign);
        }
    }
}

class SuffixAnswersOf : public ::testing::TestWithParam<std::string> {};

TEST_P(SuffixAnswersOf, AreExactForEveryValue) {
    const std::string& text = GetParam();
    const std::vector<Word> digits = DigitText(text).values();
    const EngineSwitches eager{.pruning = true, .buildAnswersAtOnce = true};
    SuffixAnswers answers(digits, eager);
    for (std::size_t start = 0; start + 2 <= digits.size(); ++start) {
        for (const OperatorCode sign : {OperatorCode::Add, OperatorCode::Subtract}) {
            if (start == 0 && sign == OperatorCode::Subtract) {
                // The first term is never negated, so the whole digits' split has no - side.
                EXPECT_EQ(answers.answerFor(start, sign, 0).kind, SuffixAnswer::Kind::Unchecked);
                continue;
            }
            const ValueLengths expected = EveryValue(text.substr(start), sign).values;
            const auto lengthsOf = [&](Word value) {
                const SuffixAnswer answer = answers.answerFor(start, sign, value);
                EXPECT_EQ(answer.kind, SuffixAnswer::Kind::Lengths) << "start " << start;
                return answer.lengths;
            };
            for (const auto& [value, lengths] : expected) {
                ASSERT_EQ(lengthsOf(value), lengths)
                    << "start " << start << " value " << toSigned(value);
                // Nearby values are the likeliest to be taken wrongly for it.
                for (const Word near : {value + 1, value - 1, value ^ 0x80000000U}) {
                    if (!expected.contains(near)) {
                        ASSERT_EQ(lengthsOf(near), 0U)
                            << "start " << start << " value " << toSigned(near);
                    }
                }
            }
        }
    }
}

// Eleven digits: the first suffixes checked are longer than the longest with value tables, so
// they are answered by first-term splits, over tables and over listed rests. Even digits make the
// longest terms too many to keep, answered backwards over their last numbers, and a 0 at the end
// makes a product whose low bits are all 0 whatever the term before it; where it is the only 0,
// the whole suffix as one term reaches 0 only as that product.
INSTANTIATE_TEST_SUITE_P(Texts, SuffixAnswersOf,
                         ::testing::Values("12345678901", "99999999999", "10203040506",
                                           "84264421242", "84264420240", "84264421240"));

} // namespace
} // namespace digitry::detail
