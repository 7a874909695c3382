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

const std::string kUsage = "Usage: digitry-solve [--limit N | --count] [--] TARGET DIGITS\n"
                           "Try 'digitry-solve --help' for more.\n";
const std::string kNoticeOf100 = "digitry-solve: More than 100 solutions, first 100 shown\n";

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
                "digitry-solve: More than 5 solutions, first 5 shown\n"},
        RunCase{{"LimitZeroNeverCaps"}, {"--limit", "0", "1", "1111111"}, 0, 1243, "", ""},
        RunCase{{"NegativeTargetWithoutDoubleDash"}, {"-5", "123"}, 0, 0, "1-2*3 = -5\n", ""},
        RunCase{{"BadTarget"},
                {"abc", "123"},
                1,
                0,
                "",
                "digitry-solve: 'abc' is not a valid integer value.\n"},
        RunCase{{"EmptyDigits"}, {"10", ""}, 1, 0, "", "digitry-solve: Range check error.\n"},
        RunCase{{"LetterInDigits"},
                {"10", "9a9"},
                1,
                0,
                "",
                "digitry-solve: 'a' is not a valid integer value.\n"},
        RunCase{{"NonAsciiDigit"},
                {"3", "1\xd9\xa3"},
                1,
                0,
                "",
                "digitry-solve: '\xd9\xa3' is not a valid integer value.\n"},
        RunCase{{"TooManyDigits"},
                {"1", "123456789012345"},
                1,
                0,
                "",
                "digitry-solve: At most 14 source digits can be searched.\n"},
        RunCase{{"Version"}, {"--version"}, 0, 1, "", ""},
        // Nothing quoted from the user can steer the terminal that shows standard error.
        RunCase{{"InvalidUtf8DigitReplaced"},
                {"10", "9\xff"},
                1,
                0,
                "",
                "digitry-solve: '\uFFFD' is not a valid integer value.\n"},
        RunCase{{"InvalidUtf8TargetReplaced"},
                {"\xc3", "99"},
                1,
                0,
                "",
                "digitry-solve: '\uFFFD' is not a valid integer value.\n"},
        RunCase{{"EscapeSequenceInTargetShownAsPictures"},
                {"\x1b[31mRED", "1"},
                1,
                0,
                "",
                "digitry-solve: '\u241b[31mRED' is not a valid integer value.\n"},
        RunCase{{"CarriageReturnAndDelShownAsPictures"},
                {"10\r\x7f", "1"},
                1,
                0,
                "",
                "digitry-solve: '10\u240d\u2421' is not a valid integer value.\n"},
        RunCase{{"NewlineInDigitsShownAsPicture"},
                {"1", "1\n"},
                1,
                0,
                "",
                "digitry-solve: '\u240a' is not a valid integer value.\n"},
        RunCase{{"C1ControlReplaced"},
                {"\xc2\x9b"
                 "31m",
                 "1"},
                1,
                0,
                "",
                "digitry-solve: '\uFFFD"
                "31m' is not a valid integer value.\n"},
        RunCase{{"UnknownOptionNamedSafely"},
                {"--\x1b]0;x", "1", "1"},
                2,
                0,
                "",
                "digitry-solve: unknown option '--\u241b]0;x'\n" + kUsage},
        RunCase{{"LimitWithEquals"},
                {"--limit=5", "1", "111111111"},
                0,
                5,
                "",
                "digitry-solve: More than 5 solutions, first 5 shown\n"},
        RunCase{{"CountOfStartInputs"}, {"--count", "10", "99999"}, 0, 0, "20\n", ""},
        RunCase{
            {"CountOfFourteenDigits"}, {"--count", "0", "12345678901234"}, 0, 0, "266515\n", ""},
        RunCase{{"CountPastTheLineLimit"}, {"--count", "1", "111111111"}, 0, 0, "21221\n", ""},
        RunCase{{"CountWhenNothingIsFound"}, {"3", "123", "--count"}, 0, 0, "0\n", ""},
        RunCase{{"CountOfBadDigits"},
                {"--count", "10", "9a9"},
                1,
                0,
                "",
                "digitry-solve: 'a' is not a valid integer value.\n"},
        RunCase{{"CountOfEmptyDigits"},
                {"--count", "10", ""},
                1,
                0,
                "",
                "digitry-solve: Range check error.\n"},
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

struct Usage : testing::NamedCase {
    std::vector<std::string> arguments;
    std::string reason;
};

class UsageErrors : public ::testing::TestWithParam<Usage> {};

TEST_P(UsageErrors, NameTheReasonThenTheUsageOnStderrAndExitTwo) {
    const ProgramResult result = runProgram(kProgram, GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "digitry-solve: " + GetParam().reason + "\n" + kUsage);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrors,
    ::testing::Values(Usage{{"NoArguments"}, {}, "expected TARGET and DIGITS"},
                      Usage{{"OneArgument"}, {"10"}, "expected TARGET and DIGITS"},
                      Usage{{"ThreeArguments"}, {"1", "2", "3"}, "expected TARGET and DIGITS"},
                      Usage{{"LimitNotANumber"},
                            {"--limit", "x", "1", "2"},
                            "--limit takes a whole number of lines, 0 for no limit"},
                      Usage{{"EmptyLimitAfterEquals"},
                            {"--limit=", "1", "2"},
                            "--limit takes a whole number of lines, 0 for no limit"},
                      Usage{
                          {"LimitWithoutNumber"}, {"1", "2", "--limit"}, "--limit needs a number"},
                      Usage{{"UnknownLongOption"}, {"--foo", "1", "11"}, "unknown option '--foo'"},
                      Usage{{"UnknownShortOption"}, {"-x", "1", "11"}, "unknown option '-x'"},
                      Usage{{"CountWithLimit"},
                            {"--count", "--limit", "5", "1", "11"},
                            "--count counts every solution and takes no --limit"}),
    testing::RowName{});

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
    std::vector<std::string> arguments;
    std::string message;
};

class UnwritableOutput : public ::testing::TestWithParam<BrokenOutput> {};

TEST_P(UnwritableOutput, IsReportedAsFailure) {
    const ProgramResult result = runProgram(kProgram, GetParam().arguments, GetParam().output);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("digitry-solve: " + GetParam().message + ": ", 0), 0U) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, UnwritableOutput,
    ::testing::Values(
        BrokenOutput{
            {"Closed"}, testing::Output::Closed, {"10", "99999"}, "cannot write the solutions"},
        BrokenOutput{
            {"Full"}, testing::Output::Full, {"10", "99999"}, "cannot write the solutions"},
        BrokenOutput{{"FullAfterTheNotice"},
                     testing::Output::Full,
                     {"1", "111111111"},
                     "cannot write the solutions"},
        BrokenOutput{{"CountFull"},
                     testing::Output::Full,
                     {"--count", "10", "99999"},
                     "cannot write the count"},
        BrokenOutput{{"HelpFull"}, testing::Output::Full, {"--help"}, "cannot write the help"},
        BrokenOutput{
            {"VersionClosed"}, testing::Output::Closed, {"--version"}, "cannot write the version"}),
    testing::RowName{});

TEST(DigitrySolveOutput, NoticeFollowsTheLinesItSpeaksOf) {
    // Into a file the lines are buffered; they must still come before the notice.
    const ProgramResult result =
        runProgram(kProgram, {"1", "111111111"}, testing::Output::SameFileAsErrors);
    EXPECT_EQ(lineCount(result.out), 101U);
    EXPECT_TRUE(result.out.ends_with("111/111/1-1+1 = 1\n" + kNoticeOf100)) << result.out;
}

} // namespace
} // namespace digitry
