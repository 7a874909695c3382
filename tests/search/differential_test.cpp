// The program's engine, and the plain walk that stands in for the literal reference at 13 and
// 14 digits, against the literal reference, byte for byte: the lines, their order, the outcome
// and any error.
#include "named_case.h"
#include "named_switches.h"
#include "random_inputs.h"
#include "search/engine/engine_search.h"
#include "search/reference/literal_search.h"
#include "search/reference/plain_walk.h"
#include "search_transcript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace digitry::detail {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

void expectSameTranscript(const testing::SearchTranscript& actual,
                          const testing::SearchTranscript& expected, const char* name,
                          const SearchRequest& request) {
    ASSERT_EQ(actual.error, expected.error) << name << " " << request.digitText;
    ASSERT_EQ(actual.outcome, expected.outcome) << name << " " << request.digitText;
    ASSERT_EQ(actual.lines, expected.lines)
        << name << " digits " << request.digitText << " target " << request.targetText;
}

// Compares the plain walk and every switch setting of the engine with the reference on one request.
void expectSameAsReference(const SearchRequest& request) {
    const testing::SearchTranscript expected =
        testing::transcriptOf(&reference::literalExpressionSearch, request);
    expectSameTranscript(testing::transcriptOf(&reference::plainWalkSearch, request), expected,
                         "PlainWalk", request);
    for (const testing::NamedSwitches& t : testing::kAllSwitches) {
        expectSameTranscript(
            testing::transcriptOf([&](const SearchRequest& r,
                                      SolutionSink& s) { return engineSearch(r, s, t.switches); },
                                  request),
            expected, t.name, request);
    }
    if (request.lineLimit != 0) {
        return;
    }
    for (const testing::NamedSwitches& t : testing::kCountSwitches) {
        const testing::CountTranscript count = testing::countOf(
            [&] { return engineCount(request.targetValue, request.digitText, t.switches); });
        ASSERT_EQ(count, testing::countExpectedFrom(expected))
            << t.name << " count of " << request.digitText << " to " << request.targetText;
    }
}

void expectSameAsReference(const std::string& digits, std::int32_t target,
                           std::size_t limit = kDefaultLineLimit) {
    const std::string targetText = std::to_string(target);
    expectSameAsReference({target, targetText, digits, limit});
}

TEST(Differential, EveryShortTextOverASmallAlphabet) {
    const std::string alphabet = "0129";
    std::vector<std::string> texts = {""};
    for (std::size_t length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts) {
            for (char c : alphabet) {
                longer.push_back(text + c);
            }
        }
        texts = std::move(longer);
        for (const std::string& text : texts) {
            for (std::int32_t target : {0, 1, -1, 9, 10, 18}) {
                expectSameAsReference(text, target, 0);
            }
        }
    }
}

struct RandomText {
    std::string digits;
    std::int32_t target;
};

// Mostly short texts, where the reference is quick; a few long ones where the answers of the
// engine take part.
const std::vector<RandomText>& randomTexts() {
    static const std::vector<RandomText> texts = [] {
        std::mt19937 random(20261222);
        std::uniform_int_distribution<std::int32_t> anyTarget(-2000, 2000);
        std::vector<RandomText> made;
        for (int i = 0; i < 3000; ++i) {
            const std::size_t length = i < 2960 ? 1 + static_cast<std::size_t>(i % 8)
                                                : 9 + static_cast<std::size_t>(i % 2);
            std::string digits = testing::randomDigits(length, random);
            const std::int32_t target =
                i % 2 == 0 ? testing::valueOfRandomAssignment(digits, random) : anyTarget(random);
            made.push_back({std::move(digits), target});
        }
        return made;
    }();
    return texts;
}

// The texts in kRandomTextShares rows, text i in row i % kRandomTextShares, so that the rows
// take about the same time and run side by side.
constexpr int kRandomTextShares = 8;

class DifferentialRandom : public ::testing::TestWithParam<int> {};

TEST_P(DifferentialRandom, TextsHalfWithTargetsThatAreHit) {
    const std::vector<RandomText>& texts = randomTexts();
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < texts.size();
         i += kRandomTextShares) {
        expectSameAsReference(texts[i].digits, texts[i].target, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, DifferentialRandom, ::testing::Range(0, kRandomTextShares));

// Texts whose numbers and products wrap around, and caps at and around the last line.
struct FixedCase {
    std::string name;
    std::string digits;
    std::int32_t target;
    std::size_t limit = 0;
};

class DifferentialFixed : public ::testing::TestWithParam<FixedCase> {};

TEST_P(DifferentialFixed, SameLinesUpToTheCap) {
    expectSameAsReference(GetParam().digits, GetParam().target, GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DifferentialFixed,
    ::testing::Values(
        FixedCase{.name = "JoinedWrapsToTen", .digits = "4294967306", .target = 10},
        FixedCase{.name = "JoinedWrapsToMinusOne", .digits = "4294967295", .target = -1},
        FixedCase{.name = "JoinedWrapsToIntMin", .digits = "2147483648", .target = INT32_MIN},
        FixedCase{.name = "ProductsWrap", .digits = "99999999999", .target = 1},
        FixedCase{.name = "NinesToMinusOne", .digits = "99999999999", .target = -1},
        FixedCase{.name = "TwelveDigits", .digits = "987654321098", .target = 0},
        FixedCase{.name = "OneLine", .digits = "111111111", .target = 1, .limit = 1},
        FixedCase{.name = "FiveLines", .digits = "123456789", .target = 100, .limit = 5},
        FixedCase{.name = "HundredLines", .digits = "111111111", .target = 1, .limit = 100},
        FixedCase{
            .name = "HundredOfNinetySeven", .digits = "123456789", .target = 100, .limit = 100},
        FixedCase{.name = "CapAtLastSolution", .digits = "99999", .target = 10, .limit = 20}),
    testing::RowName{});

// Texts of 9 to 11 digits under each extreme tuning (named_switches.h), which takes them down
// paths that with the program's tuning only 13 and 14 digits reach: splits over splits, first
// terms answered backwards with and without "maybe"s, a full subtree table, answers built in
// the middle of the walk. The literal reference lists every line once; each tuning must give
// them all, their first line alone and their first hundred, and count them.
struct TunedCase {
    std::string name;
    std::string digits;
    std::int32_t target;
};

class DifferentialTuned : public ::testing::TestWithParam<TunedCase> {};

TEST_P(DifferentialTuned, EveryExtremeTuningGivesTheReferencesLines) {
    const TunedCase& row = GetParam();
    const std::string targetText = std::to_string(row.target);
    const SearchRequest request{row.target, targetText, row.digits, 0};
    const testing::SearchTranscript all =
        testing::transcriptOf(&reference::literalExpressionSearch, request);
    ASSERT_EQ(all.error, "");
    for (const testing::NamedSwitches& t : testing::kExtremeTunings) {
        EXPECT_EQ(engineCount(row.target, row.digits, t.switches), all.lines.size()) << t.name;
        for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, kDefaultLineLimit}) {
            SearchRequest limited = request;
            limited.lineLimit = limit;
            expectSameTranscript(testing::transcriptOf(
                                     [&](const SearchRequest& r, SolutionSink& s) {
                                         return engineSearch(r, s, t.switches);
                                     },
                                     limited),
                                 testing::cappedAt(all, limit), t.name, limited);
        }
    }
}

// Even digits and powers of two, whose first terms are products with many factors of two and
// quotients of them; zeros; nines whose numbers wrap; and digits with few exact divisions.
INSTANTIATE_TEST_SUITE_P(
    Texts, DifferentialTuned,
    ::testing::Values(TunedCase{.name = "EvenDigits", .digits = "84264421242", .target = 42},
                      TunedCase{
                          .name = "EvenDigitsEndingInZero", .digits = "84264420240", .target = 8},
                      TunedCase{.name = "PowersOfTwo", .digits = "44884488448", .target = -4096},
                      TunedCase{.name = "Nines", .digits = "99999999999", .target = 1},
                      TunedCase{.name = "TenMixedDigits", .digits = "8864836824", .target = 64},
                      TunedCase{.name = "TenOddDigits", .digits = "7475747574", .target = -10},
                      TunedCase{.name = "ZerosAndTwos", .digits = "202020202", .target = -2},
                      TunedCase{.name = "NineDigits", .digits = "024681357", .target = 12}),
    testing::RowName{});

TEST(Differential, ErrorsBeforeAnyLine) {
    for (const char* digits : {"9a9", "1111111111a", "", "123456789012345", "1\xd9\xa3", "\xff"}) {
        expectSameAsReference(digits, 11);
        expectSameAsReference(digits, 11, 0);
    }
}

} // namespace
} // namespace digitry::detail
