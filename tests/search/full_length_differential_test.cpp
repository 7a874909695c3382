// The engine at 13 and 14 digits, where the first-term splits of the longest suffixes, over the
// answers of the shorter ones, and the subtree table under pressure come into play. The literal
// reference takes a minute per text there, and even the plain walk seconds, so each row carries
// the digest of the plain walk's lines, made once (full_length_digests.h); a few rows are also
// checked live against the plain walk, line by line (full_length_live_test.cpp, label slow).
#include "full_length_digests.h"
#include "named_case.h"
#include "named_switches.h"
#include "recording_sink.h"
#include "search/engine/engine_search.h"
#include "search/engine/engine_tuning.h"
#include "transcript_digest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace digitry::detail {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

testing::TranscriptDigest digestWith(const EngineSwitches& switches, const SearchRequest& request,
                                     std::map<std::uint64_t, std::uint64_t>* prefixes = nullptr) {
    return testing::digestOf(
        [&](const SearchRequest& r, SolutionSink& s) { return engineSearch(r, s, switches); },
        request, prefixes);
}

class FullLength : public ::testing::TestWithParam<testing::StoredDigestRow> {};

// Uncapped, every setting must give the plain walk's lines, by their stored digest; capped, the
// first lines of its own uncapped run, with Capped once the limit is reached.
TEST_P(FullLength, EverySettingAndLimitGivesThePlainWalksLines) {
    const testing::StoredDigestRow& row = GetParam();
    const std::string targetText = std::to_string(row.target);
    const SearchRequest request{row.target, targetText, row.digits, 0};
    const testing::TranscriptDigest stored{SearchOutcome::Completed, row.lines, row.hash, ""};
    const std::vector<std::uint64_t> limits = {1, kDefaultLineLimit, row.lines / 2 + 1, row.lines,
                                               row.lines + 1};
    for (const testing::NamedSwitches& t :
         {testing::kPruningSwitches[0], testing::kPruningSwitches[1], testing::kCountWalked}) {
        EXPECT_EQ(engineCount(row.target, row.digits, t.switches), row.lines) << t.name;
    }
    for (const testing::NamedSwitches& t : testing::kPruningSwitches) {
        std::map<std::uint64_t, std::uint64_t> prefixes;
        for (const std::uint64_t limit : limits) {
            prefixes[limit] = 0;
        }
        const testing::TranscriptDigest all = digestWith(t.switches, request, &prefixes);
        ASSERT_EQ(all, stored) << t.name;
        for (const std::uint64_t limit : limits) {
            SearchRequest limited = request;
            limited.lineLimit = limit;
            const testing::TranscriptDigest expected =
                limit != 0 && limit <= row.lines
                    ? testing::TranscriptDigest{SearchOutcome::Capped, limit, prefixes[limit], ""}
                    : all;
            EXPECT_EQ(digestWith(t.switches, limited), expected) << t.name << " limit " << limit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, FullLength, ::testing::ValuesIn(testing::kFullLengthRows),
                         testing::RowName{});

TEST(EngineSearch, FourteenDigitsAreSearched) {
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
struct SlowText {
    std::string name;
    std::string digits;
    std::int32_t target;
};

class SearchStatisticsOf : public ::testing::TestWithParam<SlowText> {};

TEST_P(SearchStatisticsOf, AnswersAreBuiltAndTablesStayWithinBudget) {
    const SearchRequest request{GetParam().target, "", GetParam().digits, 0};
    SearchStatistics plain;
    testing::RecordingSink sink;
    engineSearch(request, sink, testing::kUnpruned.switches, &plain);
    EXPECT_EQ(plain.answersBuilt, 0U);
    EXPECT_EQ(plain.answerMemoryBytes + plain.subtreeTableBytes, 0U);
    for (const testing::NamedSwitches& t : testing::kPruningSwitches) {
        SearchStatistics statistics;
        engineSearch(request, sink, t.switches, &statistics);
        EXPECT_GT(statistics.answersBuilt, 0U) << t.name;
        EXPECT_LE(statistics.answerMemoryBytes + statistics.subtreeTableBytes, kTableMemoryBudget)
            << t.name;
        EXPECT_LT(statistics.choices * 10, plain.choices) << t.name;
    }
    EXPECT_TRUE(sink.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Slowest, SearchStatisticsOf,
    ::testing::Values(SlowText{"SlowWithoutSolution", "63988422121243", -973407309},
                      SlowText{"FoundByAdversarialSearch", "84264421242466", 1093559059},
                      SlowText{"FoundByAnnealing", "98733696426993", 2044308544}),
    testing::RowName{});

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
