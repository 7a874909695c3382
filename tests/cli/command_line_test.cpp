#include "cli/command_line.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace digitry::cli {
namespace {

struct Parse : testing::NamedCase {
    std::vector<std::string_view> arguments;
    CommandLine expected;
};

class ParsesTo : public ::testing::TestWithParam<Parse> {};

TEST_P(ParsesTo, Request) {
    const CommandLine actual = parseCommandLine(GetParam().arguments);
    const CommandLine& expected = GetParam().expected;
    ASSERT_EQ(actual.index(), expected.index());
    // A usage error's wording is free to improve; only its kind is checked.
    if (!std::holds_alternative<UsageError>(expected)) {
        EXPECT_TRUE(actual == expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ParsesTo,
    ::testing::Values(
        Parse{{"TargetAndDigits"}, {"10", "99999"}, SolveRequest{"10", "99999", 100}},
        Parse{{"NegativeTargetIsPositional"}, {"-5", "123"}, SolveRequest{"-5", "123", 100}},
        Parse{{"SingleDashIsPositional"}, {"-", "1"}, SolveRequest{"-", "1", 100}},
        Parse{{"Limit"}, {"--limit", "5", "1", "111"}, SolveRequest{"1", "111", 5}},
        Parse{{"LimitAfterPositionals"}, {"1", "111", "--limit", "0"}, SolveRequest{"1", "111", 0}},
        Parse{{"DoubleDashEndsOptions"}, {"--", "--help", "1"}, SolveRequest{"--help", "1", 100}},
        Parse{{"SecondDoubleDashIsPositional"}, {"--", "--", "1"}, SolveRequest{"--", "1", 100}},
        Parse{{"EmptyArgumentsArePositional"}, {"", ""}, SolveRequest{"", "", 100}},
        Parse{{"Help"}, {"--help"}, HelpRequest{}},
        Parse{{"HelpWinsOverMissingArguments"}, {"1", "--help"}, HelpRequest{}},
        Parse{{"Version"}, {"--version"}, VersionRequest{}},
        Parse{{"NoArguments"}, {}, UsageError{}}, Parse{{"OneArgument"}, {"10"}, UsageError{}},
        Parse{{"ThreeArguments"}, {"1", "2", "3"}, UsageError{}},
        Parse{{"LimitWithoutValue"}, {"1", "2", "--limit"}, UsageError{}},
        Parse{{"NegativeLimit"}, {"--limit", "-1", "1", "2"}, UsageError{}},
        Parse{{"SignedLimit"}, {"--limit", "+1", "1", "2"}, UsageError{}},
        Parse{{"LetterLimit"}, {"--limit", "5x", "1", "2"}, UsageError{}},
        Parse{{"EmptyLimit"}, {"--limit", "", "1", "2"}, UsageError{}},
        Parse{{"HugeLimit"}, {"--limit", "99999999999999999999999", "1", "2"}, UsageError{}},
        Parse{{"LimitWithEqualsIsPositional"}, {"--limit=5", "1", "2"}, UsageError{}}),
    testing::RowName{});

} // namespace
} // namespace digitry::cli
