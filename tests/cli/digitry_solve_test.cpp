#include "named_case.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace digitry {
namespace {

using testing::ProgramResult;
using testing::runProgram;

const std::string kProgram = DIGITRY_SOLVE_PATH;

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct RunCase : testing::NamedCase {
    std::vector<std::string> arguments;
    int exitCode;
    std::size_t outLines; // checked when out is empty
    std::string out;
    std::string err;
};

class DigitrySolve : public ::testing::TestWithParam<RunCase> {};

TEST_P(DigitrySolve, StreamsAndExitCode) {
    const RunCase& run = GetParam();
    const ProgramResult result = runProgram(kProgram, run.arguments);
    EXPECT_EQ(result.exitCode, run.exitCode);
    if (run.out.empty()) {
        EXPECT_EQ(lineCount(result.out), run.outLines);
    } else {
        EXPECT_EQ(result.out, run.out);
    }
    EXPECT_EQ(result.err, run.err);
}

const std::string kNoticeOf100 = "More than 100 solutions, first 100 shown\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, DigitrySolve,
    ::testing::Values(
        RunCase{{"StartInputs"}, {"10", "99999"}, 0, 20, "", ""},
        RunCase{{"NoSolutions"}, {"3", "123"}, 0, 1, "No solutions found\n", ""},
        RunCase{{"CappedNoticeOnStderr"}, {"1", "111111111"}, 0, 100, "", kNoticeOf100},
        RunCase{{"LimitNamedInNotice"},
                {"--limit", "5", "1", "111111111"},
                0,
                5,
                "",
                "More than 5 solutions, first 5 shown\n"},
        RunCase{{"LimitZeroNeverCaps"}, {"--limit", "0", "1", "1111111"}, 0, 1243, "", ""},
        RunCase{{"NegativeTargetWithoutDoubleDash"}, {"-5", "123"}, 0, 0, "1-2*3 = -5\n", ""},
        RunCase{{"BadTarget"}, {"abc", "123"}, 1, 0, "", "'abc' is not a valid integer value.\n"},
        RunCase{{"EmptyDigits"}, {"10", ""}, 1, 0, "", "Range check error.\n"},
        RunCase{{"LetterInDigits"}, {"10", "9a9"}, 1, 0, "", "'a' is not a valid integer value.\n"},
        RunCase{{"NonAsciiDigit"},
                {"3", "1\xd9\xa3"},
                1,
                0,
                "",
                "'\xd9\xa3' is not a valid integer value.\n"},
        RunCase{{"TooManyDigits"},
                {"1", "123456789012345"},
                1,
                0,
                "",
                "At most 14 source digits can be searched.\n"},
        RunCase{{"Version"}, {"--version"}, 0, 1, "", ""},
        RunCase{{"InvalidUtf8Digit"},
                {"10", "9\xff"},
                1,
                0,
                "",
                "'\xff' is not a valid integer value.\n"},
        RunCase{{"InvalidUtf8Target"},
                {"\xc3", "99"},
                1,
                0,
                "",
                "'\xc3' is not a valid integer value.\n"},
        RunCase{{"HundredsOfBlanksBeforeTarget"},
                {std::string(300, ' ') + "10", "99999"},
                0,
                20,
                "",
                ""},
        RunCase{
            {"HundredsOfZerosInTarget"}, {std::string(300, '0') + "10", "99999"}, 0, 20, "", ""}),
    testing::RowName{});

TEST(DigitrySolveOutput, StartInputsGiveTheListOfTheWindow) {
    const ProgramResult result = runProgram(kProgram, {"10", "99999"});
    EXPECT_EQ(result.out.substr(0, 27), "99/99+9 = 10\n99/9-9/9 = 10\n");
}

class UsageErrors : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageErrors, PrintUsageOnStderrAndExitTwo) {
    const ProgramResult result = runProgram(kProgram, GetParam());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Usage: digitry-solve [--limit N] [--] TARGET DIGITS"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Arguments, UsageErrors,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"10"},
                                           std::vector<std::string>{"1", "2", "3"},
                                           std::vector<std::string>{"--limit", "x", "1", "2"},
                                           std::vector<std::string>{"1", "2", "--limit"}));

TEST(DigitrySolveOutput, HelpGoesToStdout) {
    const ProgramResult result = runProgram(kProgram, {"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("Usage: digitry-solve", 0), 0U);
    EXPECT_EQ(result.err, "");
}

TEST(DigitrySolveOutput, ReaderLeavingEarlyEndsQuietly) {
    // 14 ones with no limit would print for a long time; the program must notice the reader
    // has gone instead of running on or dying of SIGPIPE.
    const ProgramResult result =
        testing::runReadingFirstLine(kProgram, {"--limit", "0", "1", "11111111111111"});
    EXPECT_FALSE(result.out.empty());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
}

struct BrokenOutput : testing::NamedCase {
    testing::Output output;
};

class UnwritableOutput : public ::testing::TestWithParam<BrokenOutput> {};

TEST_P(UnwritableOutput, IsReportedAsFailure) {
    const ProgramResult result = runProgram(kProgram, {"10", "99999"}, GetParam().output);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("digitry-solve: cannot write the solutions", 0), 0U) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Outputs, UnwritableOutput,
                         ::testing::Values(BrokenOutput{{"Closed"}, testing::Output::Closed},
                                           BrokenOutput{{"Full"}, testing::Output::Full}),
                         testing::RowName{});

} // namespace
} // namespace digitry
