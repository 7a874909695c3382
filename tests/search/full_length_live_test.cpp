// The few full-length rows that reach engine code no shorter test reaches, checked live against
// the plain walk, line by line, at every setting and at limits around the count: the stored
// digests stand for the plain walk everywhere else (full_length_differential_test.cpp), and here
// the plain walk is seen to still give them. Seconds a row: label slow, which quick leaves out.
#include "full_length_digests.h"
#include "named_case.h"
#include "named_switches.h"
#include "search/engine/engine_search.h"
#include "search/reference/plain_walk.h"
#include "search_transcript.h"
#include "transcript_digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace digitry::detail {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

std::vector<testing::StoredDigestRow> liveRows() {
    // Measured with scripts/coverage: together they reach every line and branch of search/ that
    // the other rows reach and the short differential tests do not.
    const std::vector<std::string_view> names = {"AscendingToZero", "EvenDigitsBackwards"};
    std::vector<testing::StoredDigestRow> rows;
    std::copy_if(std::begin(testing::kFullLengthRows), std::end(testing::kFullLengthRows),
                 std::back_inserter(rows), [&](const testing::StoredDigestRow& row) {
                     return std::find(names.begin(), names.end(), row.name) != names.end();
                 });
    return rows;
}

class FullLengthLive : public ::testing::TestWithParam<testing::StoredDigestRow> {};

// The plain walk runs once, without a limit, since it takes most of the time; every capped
// list is a prefix of its lines.
TEST_P(FullLengthLive, EverySettingAndLimitGivesThePlainWalksLines) {
    const testing::StoredDigestRow& row = GetParam();
    const std::string targetText = std::to_string(row.target);
    const SearchRequest request{row.target, targetText, row.digits, 0};
    const testing::SearchTranscript all =
        testing::transcriptOf(&reference::plainWalkSearch, request);
    ASSERT_EQ(all.error, "");
    testing::TranscriptDigest digest;
    testing::DigestSink sink(digest);
    for (const std::string& line : all.lines) {
        sink.addLine(line);
    }
    EXPECT_EQ(digest.lines, row.lines) << "the stored digest is out of date";
    EXPECT_EQ(digest.hash, row.hash) << "the stored digest is out of date";
    const std::size_t count = all.lines.size();
    for (const testing::NamedSwitches& t : testing::kPruningSwitches) {
        EXPECT_EQ(engineCount(row.target, row.digits, t.switches), count) << t.name;
    }
    for (const std::size_t limit :
         {std::size_t{0}, std::size_t{1}, kDefaultLineLimit, count / 2 + 1, count, count + 1}) {
        const testing::SearchTranscript expected = testing::cappedAt(all, limit);
        SearchRequest limited = request;
        limited.lineLimit = limit;
        for (const testing::NamedSwitches& t : testing::kPruningSwitches) {
            const testing::SearchTranscript actual = testing::transcriptOf(
                [&](const SearchRequest& r, SolutionSink& s) {
                    return engineSearch(r, s, t.switches);
                },
                limited);
            ASSERT_EQ(actual.outcome, expected.outcome) << t.name << " limit " << limit;
            ASSERT_EQ(actual.lines.size(), expected.lines.size()) << t.name << " limit " << limit;
            ASSERT_EQ(actual.lines, expected.lines) << t.name << " limit " << limit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, FullLengthLive, ::testing::ValuesIn(liveRows()),
                         testing::RowName{});

} // namespace
} // namespace digitry::detail
