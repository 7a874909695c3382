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

// The slowest 14-digit inputs known, all without a solution (the second found by an adversarial
// search, the third by annealing on time), and the hardest capped ones: the engine keeps its
// tables within 16 MiB, and its walk goes only where a line is, so that it makes at most a
// choice a gap for each line; a target that no line reaches is answered by the first term's
// live set, before any choice.
struct SlowText {
    std::string name;
    std::string digits;
    std::int32_t target;
    bool reached;
};

class SearchStatisticsOf : public ::testing::TestWithParam<SlowText> {};

TEST_P(SearchStatisticsOf, WalkLittleWithinTheMemoryBound) {
    const SlowText& row = GetParam();
    const SearchRequest request{row.target, "", row.digits, kDefaultLineLimit};
    for (const testing::NamedSwitches& t : testing::kPruningSwitches) {
        testing::RecordingSink sink;
        SearchStatistics statistics;
        engineSearch(request, sink, t.switches, &statistics);
        EXPECT_LE(statistics.tableBytes, std::size_t{16} << 20) << t.name;
        EXPECT_EQ(sink.lines.empty(), !row.reached) << t.name;
        if (row.reached) {
            EXPECT_LE(statistics.nodes, sink.lines.size() * (row.digits.size() - 1)) << t.name;
        } else {
            EXPECT_EQ(statistics.nodes, 0U) << t.name;
            EXPECT_EQ(statistics.liveSetsBuilt, 1U) << t.name;
        }
        SearchStatistics counting;
        engineCount(row.target, row.digits, t.switches, &counting);
        EXPECT_LE(counting.tableBytes, std::size_t{16} << 20) << t.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slowest, SearchStatisticsOf,
    ::testing::Values(SlowText{"SlowWithoutSolution", "63988422121243", -973407309, false},
                      SlowText{"FoundByAdversarialSearch", "84264421242466", 1093559059, false},
                      SlowText{"FoundByAnnealing", "98733696426993", 2044308544, false},
                      SlowText{"FoursAndEights", "44884488448844", -4194304, true},
                      SlowText{"LargestTermTables", "88648368248488", -524288, true}),
    testing::RowName{});

} // namespace
} // namespace digitry::detail
