// The program's engine against the literal reference, byte for byte: the lines, their order,
// the outcome and any error.
#include "named_case.h"
#include "named_tunings.h"
#include "random_inputs.h"
#include "search/depth_first_search.h"
#include "search/literal_search.h"
#include "search_transcript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace digitry {
namespace {

// Compares every tuning of the engine with the reference on one request.
void expectSameAsReference(const SearchRequest& request) {
    const testing::SearchTranscript expected =
        testing::transcriptOf(&literalExpressionSearch, request);
    for (const testing::NamedTuning& t : testing::kAllTunings) {
        const testing::SearchTranscript actual =
            testing::transcriptOf([&](const SearchRequest& r,
                                      SolutionSink& s) { return depthFirstSearch(r, s, t.tuning); },
                                  request);
        ASSERT_EQ(actual.error, expected.error) << t.name << " " << request.digitText;
        ASSERT_EQ(actual.outcome, expected.outcome) << t.name << " " << request.digitText;
        ASSERT_EQ(actual.lines, expected.lines)
            << t.name << " digits " << request.digitText << " target " << request.targetText;
        if (request.lineLimit == 0) {
            const testing::CountTranscript count = testing::countOf(
                [&] { return depthFirstCount(request.targetValue, request.digitText, t.tuning); });
            ASSERT_EQ(count, testing::countExpectedFrom(expected))
                << t.name << " count of " << request.digitText << " to " << request.targetText;
        }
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

TEST(Differential, RandomTextsHalfWithTargetsThatAreHit) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::int32_t> anyTarget(-2000, 2000);
    // Mostly short texts, where the reference is quick; a few long ones where the value sets
    // of the engine take part.
    for (int i = 0; i < 3000; ++i) {
        const std::size_t length = i < 2960 ? 1 + static_cast<std::size_t>(i % 8) : 9 + i % 2;
        const std::string digits = testing::randomDigits(length, random);
        const std::int32_t target =
            i % 2 == 0 ? testing::valueOfRandomAssignment(digits, random) : anyTarget(random);
        expectSameAsReference(digits, target, 0);
    }
}

struct WrapCase : testing::NamedCase {
    std::string digits;
    std::int32_t target;
};

class DifferentialWrapAround : public ::testing::TestWithParam<WrapCase> {};

TEST_P(DifferentialWrapAround, SameLines) {
    expectSameAsReference(GetParam().digits, GetParam().target, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, DifferentialWrapAround,
                         ::testing::Values(WrapCase{{"JoinedWrapsToTen"}, "4294967306", 10},
                                           WrapCase{{"JoinedWrapsToMinusOne"}, "4294967295", -1},
                                           WrapCase{
                                               {"JoinedWrapsToIntMin"}, "2147483648", INT32_MIN},
                                           WrapCase{{"ProductsWrap"}, "99999999999", 1},
                                           WrapCase{{"NinesToMinusOne"}, "99999999999", -1},
                                           WrapCase{{"TwelveDigits"}, "987654321098", 0}),
                         testing::RowName{});

struct CapCase : testing::NamedCase {
    std::string digits;
    std::int32_t target;
    std::size_t limit;
};

class DifferentialCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(DifferentialCap, SameLinesUpToTheCap) {
    expectSameAsReference(GetParam().digits, GetParam().target, GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(Caps, DifferentialCap,
                         ::testing::Values(CapCase{{"OneLine"}, "111111111", 1, 1},
                                           CapCase{{"FiveLines"}, "123456789", 100, 5},
                                           CapCase{{"HundredLines"}, "111111111", 1, 100},
                                           CapCase{{"HundredOfNinetySeven"}, "123456789", 100, 100},
                                           CapCase{{"CapAtLastSolution"}, "99999", 10, 20}),
                         testing::RowName{});

TEST(Differential, ErrorsBeforeAnyLine) {
    for (const char* digits : {"9a9", "1111111111a", "", "123456789012345", "1\xd9\xa3", "\xff"}) {
        expectSameAsReference(digits, 11);
        expectSameAsReference(digits, 11, 0);
    }
}

} // namespace
} // namespace digitry
