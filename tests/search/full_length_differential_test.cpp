// The engine at 13 and 14 digits, where the first-term splits of the longest suffixes, over the
// answers of the shorter ones, and the subtree table under pressure come into play. The literal
// reference takes a minute per text there, so the plain walk stands in for it: it shares no
// code with the engine, and the differential tests check it against the literal reference up
// to 12 digits.
#include "named_case.h"
#include "named_switches.h"
#include "random_inputs.h"
#include "recording_sink.h"
#include "search/engine/engine_search.h"
#include "search/engine/engine_tuning.h"
#include "search/reference/plain_walk.h"
#include "search_transcript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace digitry::detail {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

struct LongText {
    std::string name;
    std::string digits;
    std::int32_t target;
};

testing::SearchTranscript searchWith(const EngineSwitches& switches, const SearchRequest& request) {
    return testing::transcriptOf(
        [&](const SearchRequest& r, SolutionSink& s) { return engineSearch(r, s, switches); },
        request);
}

// What a search capped at `limit` lines must show, given every line of the text: the first
// `limit` of them, and Capped once the limit is reached.
testing::SearchTranscript cappedAt(const testing::SearchTranscript& all, std::size_t limit) {
    testing::SearchTranscript capped = all;
    if (limit != 0 && limit <= all.lines.size()) {
        capped.lines.resize(limit);
        capped.outcome = SearchOutcome::Capped;
    }
    return capped;
}

class FullLength : public ::testing::TestWithParam<LongText> {};

// The plain walk runs once, without a limit, since it takes most of the time; every capped
// list is a prefix of its lines.
TEST_P(FullLength, EverySettingAndLimitGivesThePlainWalksLines) {
    const LongText& row = GetParam();
    const std::string targetText = std::to_string(row.target);
    const SearchRequest request{row.target, targetText, row.digits, 0};
    const testing::SearchTranscript all =
        testing::transcriptOf(&reference::plainWalkSearch, request);
    ASSERT_EQ(all.error, "");
    const std::size_t count = all.lines.size();
    for (const testing::NamedSwitches& t : testing::kPruningSwitches) {
        EXPECT_EQ(engineCount(row.target, row.digits, t.switches), count) << t.name;
    }
    for (const std::size_t limit :
         {std::size_t{0}, std::size_t{1}, kDefaultLineLimit, count / 2 + 1, count, count + 1}) {
        const testing::SearchTranscript expected = cappedAt(all, limit);
        SearchRequest limited = request;
        limited.lineLimit = limit;
        for (const testing::NamedSwitches& t : testing::kPruningSwitches) {
            const testing::SearchTranscript actual = searchWith(t.switches, limited);
            ASSERT_EQ(actual.outcome, expected.outcome) << t.name << " limit " << limit;
            ASSERT_EQ(actual.lines.size(), expected.lines.size()) << t.name << " limit " << limit;
            ASSERT_EQ(actual.lines, expected.lines) << t.name << " limit " << limit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Structured, FullLength,
    ::testing::Values(LongText{"AscendingToZero", "12345678901234", 0}, // 266 515 lines
                      LongText{"AscendingToNines", "12345678901234", 999999999},
                      LongText{"AscendingThirteen", "1234567890123", -45},
                      LongText{"Nines", "99999999999999", 999999999},
                      LongText{"Ones", "11111111111111", 1111111},
                      LongText{"SevensThirteen", "7777777777777", 49},
                      LongText{"ZerosWithoutSolution", "00000000000000", 1},
                      LongText{"ZerosInside", "10203040506070", 100},
                      LongText{"ZerosInsideThirteen", "1020304050607", 777},
                      LongText{"DigitsOfPi", "31415926535897", 314159},
                      LongText{"SlowWithoutSolution", "63988422121243", -973407309},
                      LongText{"HundredthLineComesLate", "47447477777447", 20135},
                      // Even digits everywhere: the longest first terms are too many to keep, and
                      // a product's preimages lead back to quotients of terms not kept either.
                      LongText{"EvenDigitsBackwards", "88114862243882", 524288}),
    testing::RowName{});

// Random texts, named after their digits and target so that a failing row can be rerun by hand.
// Each target is the value of a random assignment, drawn away from 0, where a text has
// millions of lines.
std::vector<LongText> randomTexts() {
    std::mt19937 random(1314);
    std::vector<LongText> rows;
    const auto add = [&](std::size_t length, std::int32_t atLeast) {
        LongText row{"", testing::randomDigits(length, random), 0};
        do {
            row.target = testing::valueOfRandomAssignment(row.digits, random);
        } while (row.target > -atLeast && row.target < atLeast);
        const std::string target = row.target < 0
                                       ? "Minus" + std::to_string(-std::int64_t{row.target})
                                       : std::to_string(row.target);
        row.name = "Digits" + row.digits + "To" + target;
        rows.push_back(row);
    };
    for (int i = 0; i < 6; ++i) {
        add(14, 1000);
    }
    for (int i = 0; i < 4; ++i) {
        add(13, 100);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Random, FullLength, ::testing::ValuesIn(randomTexts()),
                         testing::RowName{});

TEST(DepthFirstSearch, FourteenDigitsAreSearched) {
    // Beyond the reference's reach in a test; the joined number wraps to the target.
    testing::RecordingSink sink;
    const SearchOutcome outcome =
        engineSearch({1942892530, "1942892530", "12345678901234", 1}, sink);
    EXPECT_EQ(outcome, SearchOutcome::Capped);
    EXPECT_EQ(sink.lines, std::vector<std::string>{"12345678901234 = 1942892530"});
}

// The slowest 14-digit inputs known, all without a solution (the second found by the
// benchmark's adversarial search; the third, by annealing on time, whose first terms divide
// exactly so often that a split of its 12-digit suffix would take the tables past the budget):
// the eager setting must really build answers (or the differential rows would not test them),
// and every setting must keep its tables within the budget.
TEST(SearchStatistics, AnswersAreBuiltAndTablesStayWithinBudget) {
    for (const SearchRequest& request : {SearchRequest{-973407309, "", "63988422121243", 0},
                                         SearchRequest{1093559059, "", "84264421242466", 0},
                                         SearchRequest{2044308544, "", "98733696426993", 0}}) {
        SearchStatistics plain;
        testing::RecordingSink sink;
        engineSearch(request, sink, testing::kUnpruned.switches, &plain);
        EXPECT_EQ(plain.answersBuilt, 0U);
        EXPECT_EQ(plain.answerMemoryBytes + plain.subtreeTableBytes, 0U);
        for (const testing::NamedSwitches& t : testing::kPruningSwitches) {
            SearchStatistics statistics;
            engineSearch(request, sink, t.switches, &statistics);
            EXPECT_GT(statistics.answersBuilt, 0U) << t.name << " " << request.digitText;
            EXPECT_LE(statistics.answerMemoryBytes + statistics.subtreeTableBytes,
                      kTableMemoryBudget)
                << t.name << " " << request.digitText;
            EXPECT_LT(statistics.choices * 10, plain.choices) << t.name << " " << request.digitText;
        }
        EXPECT_TRUE(sink.lines.empty()) << request.digitText;
    }
}

// A search that ends at its first line has spent too little for the default setting to build
// answers; the eager one builds them anyway, which is what lets short and capped differential
// rows reach every use of the answers.
TEST(SearchStatistics, EagerSettingBuildsAnswersTheDefaultSkips) {
    const SearchRequest request{1, "1", "11111111111111", 1};
    testing::RecordingSink sink;
    SearchStatistics lazy;
    engineSearch(request, sink, testing::kPruningSwitches[0].switches, &lazy);
    SearchStatistics eager;
    engineSearch(request, sink, testing::kPruningSwitches[1].switches, &eager);
    EXPECT_GT(eager.answersBuilt, lazy.answersBuilt);
}

} // namespace
} // namespace digitry::detail
