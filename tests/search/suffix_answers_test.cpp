// The suffixes' answers are exact: for every value, the lengths of first term that reach it and
// no others. A "no" that is wrong would make the search skip solutions (and the subtree table
// remember them as none); a "maybe" that is wrong only costs time, but the engine's speed on the
// hardest inputs rests on there being none. Checked against every assignment of each suffix,
// evaluated by the literal reference, for both the value tables and the first-term splits.
#include "search/digit_text.h"
#include "search/engine/engine_search.h"
#include "search/engine/suffix_answers.h"
#include "search/reference/literal_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace digitry::detail {
namespace {

// Value -> lengths (bit k-1: first term of k digits) of every expression over `suffix` whose
// first term takes `sign`: the suffix after a leading 0 and that sign, as the reference sees it.
std::map<Word, std::uint32_t> everyValue(const std::string& suffix, OperatorCode sign) {
    std::map<Word, std::uint32_t> values;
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

class SuffixAnswersOf : public ::testing::TestWithParam<std::string> {};

TEST_P(SuffixAnswersOf, AreExactForEveryValue) {
    const std::string& text = GetParam();
    const std::vector<Word> digits = DigitText(text).values();
    const EngineSwitches eager{.pruning = true, .buildAnswersAtOnce = true};
    SuffixAnswers answers(digits, eager);
    for (std::size_t start = 0; start + 2 <= digits.size(); ++start) {
        for (const OperatorCode sign : {OperatorCode::Add, OperatorCode::Subtract}) {
            const std::map<Word, std::uint32_t> expected = everyValue(text.substr(start), sign);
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
