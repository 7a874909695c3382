/*
 * Checks when errorReportText ends a message with a period: one is added after a letter, a quote,
 * a slash or a non-ASCII character, and the text is left alone when it is empty or ends in a
 * period, blank, parenthesis or hyphen.
 */
#include "named_case.h"
#include "search/error_report_text.h"

#include <gtest/gtest.h>

#include <string>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

struct Report {
    std::string name;
    std::string message;
    std::string shown;
};

class ReportsAs : public ::testing::TestWithParam<Report> {};

TEST_P(ReportsAs, Text) {
    EXPECT_EQ(errorReportText(GetParam().message), GetParam().shown);
}

// NonAsciiLast ends in a two-byte UTF-8 character, and the period is expected after both bytes.
INSTANTIATE_TEST_SUITE_P(
    Messages, ReportsAs,
    ::testing::Values(Report{"Letter", "Range check error", "Range check error."},
                      Report{"Quote", "'' is not a valid integer value",
                             "'' is not a valid integer value."},
                      Report{"Slash", "a/", "a/."}, Report{"Period", "Done.", "Done."},
                      Report{"Blank", "Done ", "Done "}, Report{"Parenthesis", "(x)", "(x)"},
                      Report{"Hyphen", "a-", "a-"}, Report{"Empty", "", ""},
                      Report{"NonAsciiLast", "caf\xc3\xa9", "caf\xc3\xa9."}),
    testing::RowName{});

} // namespace
} // namespace digitry
