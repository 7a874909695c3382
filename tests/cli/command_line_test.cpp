/*
 * Checks parseCommandLine by itself, without running the program. Each row pairs a list of
 * arguments with the request or usage error it must give, and a single parameterised test compares
 * the two. The kind of result is compared first, then the contents of a request. Solve rows that
 * set no limit expect 100, the default.
 */
#include "cli/command_line.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace digitry::cli {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

// One row of the table. The arguments leave out the program's name, and they are views, so their
// text must outlive the row; string literals do.
struct Parse {
    std::string name;
    std::vector<std::string_view> arguments;
    // A UsageError here stands for any usage error, as its contents are not compared.
    CommandLine expected;
};

class ParsesTo : public ::testing::TestWithParam<Parse> {};

TEST_P(ParsesTo, Request) {
    const CommandLine actual = parseCommandLine(GetParam().arguments);
    const CommandLine& expected = GetParam().expected;
    // Stops the test when the kinds differ, so that a wrong kind is reported by its index and the
    // contents are compared only between results of the same kind.
    ASSERT_EQ(actual.index(), expected.index());
    // A usage error's wording is checked through the program; here only its kind.
    if (!std::holds_alternative<UsageError>(expected)) {
        EXPECT_TRUE(actual == expected);
    }
}

// A leading dash alone does not make an option: "-5", "-" and "-$" are positional, while "-x" and
// "-H" are refused. The first "--" ends the options and is dropped, so a second one is an ordinary
// argument. Empty arguments count as given. Help wins over missing arguments and over clashing
// options. A limit is plain decimal digits, with 0 allowed but no sign, and the last one wins:
// "--limit 3 --limit=4" gives 4. Options may stand before or after the positionals.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ParsesTo,
    ::testing::Values(
        Parse{"TargetAndDigits", {"10", "99999"}, SolveRequest{"10", "99999", 100}},
        Parse{"NegativeTargetIsPositional", {"-5", "123"}, SolveRequest{"-5", "123", 100}},
        Parse{"SingleDashIsPositional", {"-", "1"}, SolveRequest{"-", "1", 100}},
        Parse{"Limit", {"--limit", "5", "1", "111"}, SolveRequest{"1", "111", 5}},
        Parse{"LimitAfterPositionals", {"1", "111", "--limit", "0"}, SolveRequest{"1", "111", 0}},
        Parse{"DoubleDashEndsOptions", {"--", "--help", "1"}, SolveRequest{"--help", "1", 100}},
        Parse{"SecondDoubleDashIsPositional", {"--", "--", "1"}, SolveRequest{"--", "1", 100}},
        Parse{"EmptyArgumentsArePositional", {"", ""}, SolveRequest{"", "", 100}},
        Parse{"Help", {"--help"}, HelpRequest{}},
        Parse{"HelpWinsOverMissingArguments", {"1", "--help"}, HelpRequest{}},
        Parse{"Version", {"--version"}, VersionRequest{}}, Parse{"NoArguments", {}, UsageError{}},
        Parse{"OneArgument", {"10"}, UsageError{}},
        Parse{"ThreeArguments", {"1", "2", "3"}, UsageError{}},
        Parse{"LimitWithoutValue", {"1", "2", "--limit"}, UsageError{}},
        Parse{"NegativeLimit", {"--limit", "-1", "1", "2"}, UsageError{}},
        Parse{"SignedLimit", {"--limit", "+1", "1", "2"}, UsageError{}},
        Parse{"LetterLimit", {"--limit", "5x", "1", "2"}, UsageError{}},
        Parse{"EmptyLimit", {"--limit", "", "1", "2"}, UsageError{}},
        Parse{"HugeLimit", {"--limit", "99999999999999999999999", "1", "2"}, UsageError{}},
        Parse{"LimitWithEquals", {"--limit=5", "1", "2"}, SolveRequest{"1", "2", 5}},
        Parse{"LimitWithEqualsZero", {"1", "2", "--limit=0"}, SolveRequest{"1", "2", 0}},
        Parse{"LimitWithEqualsEmpty", {"--limit=", "1", "2"}, UsageError{}},
        Parse{"LimitWithEqualsLetters", {"--limit=x", "1", "2"}, UsageError{}},
        Parse{"LastLimitWins", {"--limit", "3", "--limit=4", "1", "2"}, SolveRequest{"1", "2", 4}},
        Parse{"ShortHelp", {"-h"}, HelpRequest{}},
        Parse{"ShortHelpAfterPositionals", {"1", "2", "-h"}, HelpRequest{}},
        Parse{"Count", {"--count", "0", "123"}, CountRequest{"0", "123"}},
        Parse{"CountAfterPositionals", {"0", "123", "--count"}, CountRequest{"0", "123"}},
        Parse{"CountWithNegativeTarget", {"--count", "-5", "123"}, CountRequest{"-5", "123"}},
        Parse{"CountWithLimit", {"--count", "--limit", "3", "0", "1"}, UsageError{}},
        Parse{"CountWithoutPositionals", {"--count"}, UsageError{}},
        Parse{"Values", {"--values", "123"}, ValuesRequest{"123"}},
        Parse{"ValuesAfterDigits", {"123", "--values"}, ValuesRequest{"123"}},
        Parse{"ValuesWithDoubleDash", {"--values", "--", "--x"}, ValuesRequest{"--x"}},
        Parse{"ValuesWithTarget", {"--values", "10", "123"}, UsageError{}},
        Parse{"ValuesWithCount", {"--values", "--count", "123"}, UsageError{}},
        Parse{"ValuesWithLimit", {"--values", "--limit=5", "123"}, UsageError{}},
        Parse{"ValuesWithoutDigits", {"--values"}, UsageError{}},
        Parse{"HelpWinsOverValuesClash", {"--values", "--count", "--help"}, HelpRequest{}},
        Parse{"UnknownLongOption", {"--foo", "1", "11"}, UsageError{}},
        Parse{"UnknownLongOptionAfterPositionals", {"1", "11", "--limits"}, UsageError{}},
        Parse{"UnknownShortOption", {"-x", "1", "11"}, UsageError{}},
        Parse{"CapitalShortOption", {"-H", "1", "11"}, UsageError{}},
        Parse{"CountTakesNoValue", {"--count=3", "1", "11"}, UsageError{}},
        Parse{"UnknownOptionAfterDoubleDashIsPositional",
              {"--", "--foo", "1"},
              SolveRequest{"--foo", "1", 100}},
        Parse{"ShortHelpAfterDoubleDashIsPositional",
              {"--", "-h", "1"},
              SolveRequest{"-h", "1", 100}},
        Parse{"MinusDigitIsPositional", {"-1", "-0"}, SolveRequest{"-1", "-0", 100}},
        Parse{"MinusSymbolIsPositional", {"-$", "1"}, SolveRequest{"-$", "1", 100}}),
    testing::RowName{});

} // namespace
} // namespace digitry::cli
