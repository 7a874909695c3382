/*
 * Checks digitry-solve from the outside: a test hands a list of arguments to runProgram and
 * compares the exit code, stdout and stderr that come back. Tables of rows feed four parameterised
 * suites, for ordinary runs, usage errors, --values listings and outputs that cannot be written.
 * Single tests cover what a row cannot express, such as a reader that leaves early or both streams
 * going into one file. Two places look beyond the program's own streams: the --values suite gets
 * its expected text by calling the library in the test process, and the man page test reads a
 * file.
 */
#include "cli/command_line.h"
#include "named_case.h"
#include "run_program.h"
#include "search/reachable_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

using testing::ProgramResult;
using testing::runProgram;

const std::string kProgram = DIGITRY_SOLVE_PATH;

// Counts newline characters, so empty text has 0 lines and a last line without its newline is not
// counted: "a\nb" gives 1.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The defaults describe a quiet success, exit code 0 and nothing on stderr, so a row names only
// what differs from that.
struct RunCase {
    // Rows are named through testing::RowName, and gtest accepts only unique names made of
    // letters, digits and underscores.
    std::string name;
    std::vector<std::string> arguments;
    // In these rows 0 also covers a search that finds nothing, 1 is for a target or digits that
    // are refused, and 2 is for a command line that is itself wrong.
    int exitCode = 0;
    std::size_t outLines = 0; // checked when out is empty
    std::string out{};
    // Compared even when left empty, so a row without it demands a silent stderr.
    std::string err{};
};

class DigitrySolve : public ::testing::TestWithParam<RunCase> {};

TEST_P(DigitrySolve, StreamsAndExitCode) {
    const RunCase& run = GetParam();
    const ProgramResult result = runProgram(kProgram, run.arguments);
    EXPECT_EQ(result.exitCode, run.exitCode);
    // An empty out means "compare the number of lines", not "expect no output"; a row that expects
    // nothing on stdout gets that from outLines being 0. When out is given, outLines is ignored,
    // as in the NoSolutions row.
    if (run.out.empty()) {
        EXPECT_EQ(lineCount(result.out), run.outLines);
    } else {
        EXPECT_EQ(result.out, run.out);
    }
    EXPECT_EQ(result.err, run.err);
}

// Taken from the command line code itself, so these tests pin where the usage appears and not how
// it is worded.
const std::string kUsage = cli::usageErrorText();
// The notice when no --limit is given. It belongs on stderr, which leaves stdout with nothing but
// solutions.
const std::string kNoticeOf100 = "digitry-solve: More than 100 solutions, first 100 shown\n";

// Some expected values can be worked out by hand. "00" has the single value 0 in five ways: 0+0,
// 0-0, 0*0, 0/0 and the joined 00, since 0/0 counts as exact. In "123" the value 6 has two ways,
// 1+2+3 and 1*2*3. The C1 row splits its literal after \x9b because a hex escape takes in as many
// hex digits as follow, and would swallow the "31" of "31m".
INSTANTIATE_TEST_SUITE_P(
    Runs, DigitrySolve,
    ::testing::Values(
        RunCase{.name = "StartInputs", .arguments = {"10", "99999"}, .outLines = 20},
        RunCase{.name = "NoSolutions",
                .arguments = {"3", "123"},
                .outLines = 1,
                .out = "No solutions found\n"},
        RunCase{.name = "CappedNoticeOnStderr",
                .arguments = {"1", "111111111"},
                .outLines = 100,
                .err = kNoticeOf100},
        RunCase{.name = "LimitNamedInNotice",
                .arguments = {"--limit", "5", "1", "111111111"},
                .outLines = 5,
                .err = "digitry-solve: More than 5 solutions, first 5 shown\n"},
        RunCase{.name = "LimitZeroNeverCaps",
                .arguments = {"--limit", "0", "1", "1111111"},
                .outLines = 1243},
        RunCase{.name = "NegativeTargetWithoutDoubleDash",
                .arguments = {"-5", "123"},
                .out = "1-2*3 = -5\n"},
        RunCase{.name = "BadTarget",
                .arguments = {"abc", "123"},
                .exitCode = 1,
                .err = "digitry-solve: 'abc' is not a valid integer value.\n"},
        RunCase{.name = "EmptyDigits",
                .arguments = {"10", ""},
                .exitCode = 1,
                .err = "digitry-solve: Range check error.\n"},
        RunCase{.name = "LetterInDigits",
                .arguments = {"10", "9a9"},
                .exitCode = 1,
                .err = "digitry-solve: 'a' is not a valid integer value.\n"},
        RunCase{.name = "NonAsciiDigit",
                .arguments = {"3", "1\xd9\xa3"},
                .exitCode = 1,
                .err = "digitry-solve: '\xd9\xa3' is not a valid integer value.\n"},
        RunCase{.name = "TooManyDigits",
                .arguments = {"1", "123456789012345"},
                .exitCode = 1,
                .err = "digitry-solve: At most 14 source digits can be searched.\n"},
        RunCase{.name = "Version",
                .arguments = {"--version"},
                .out = std::string("digitry-solve ") + DIGITRY_PROJECT_VERSION + "\n"},
        // Nothing quoted from the user can steer the terminal that shows standard error.
        RunCase{.name = "InvalidUtf8DigitReplaced",
                .arguments = {"10", "9\xff"},
                .exitCode = 1,
                .err = "digitry-solve: '\uFFFD' is not a valid integer value.\n"},
        RunCase{.name = "InvalidUtf8TargetReplaced",
                .arguments = {"\xc3", "99"},
                .exitCode = 1,
                .err = "digitry-solve: '\uFFFD' is not a valid integer value.\n"},
        RunCase{.name = "EscapeSequenceInTargetShownAsPictures",
                .arguments = {"\x1b[31mRED", "1"},
                .exitCode = 1,
                .err = "digitry-solve: '\u241b[31mRED' is not a valid integer value.\n"},
        RunCase{.name = "CarriageReturnAndDelShownAsPictures",
                .arguments = {"10\r\x7f", "1"},
                .exitCode = 1,
                .err = "digitry-solve: '10\u240d\u2421' is not a valid integer value.\n"},
        RunCase{.name = "NewlineInDigitsShownAsPicture",
                .arguments = {"1", "1\n"},
                .exitCode = 1,
                .err = "digitry-solve: '\u240a' is not a valid integer value.\n"},
        RunCase{.name = "C1ControlReplaced",
                .arguments = {"\xc2\x9b"
                              "31m",
                              "1"},
                .exitCode = 1,
                .err = "digitry-solve: '\uFFFD"
                       "31m' is not a valid integer value.\n"},
        RunCase{.name = "UnknownOptionNamedSafely",
                .arguments = {"--\x1b]0;x", "1", "1"},
                .exitCode = 2,
                .err = "digitry-solve: unknown option '--\u241b]0;x'\n" + kUsage},
        RunCase{.name = "LimitWithEquals",
                .arguments = {"--limit=5", "1", "111111111"},
                .outLines = 5,
                .err = "digitry-solve: More than 5 solutions, first 5 shown\n"},
        RunCase{
            .name = "CountOfStartInputs", .arguments = {"--count", "10", "99999"}, .out = "20\n"},
        RunCase{.name = "CountOfFourteenDigits",
                .arguments = {"--count", "0", "12345678901234"},
                .out = "266515\n"},
        RunCase{.name = "CountPastTheLineLimit",
                .arguments = {"--count", "1", "111111111"},
                .out = "21221\n"},
        RunCase{
            .name = "CountWhenNothingIsFound", .arguments = {"3", "123", "--count"}, .out = "0\n"},
        RunCase{.name = "CountOfBadDigits",
                .arguments = {"--count", "10", "9a9"},
                .exitCode = 1,
                .err = "digitry-solve: 'a' is not a valid integer value.\n"},
        RunCase{.name = "CountOfEmptyDigits",
                .arguments = {"--count", "10", ""},
                .exitCode = 1,
                .err = "digitry-solve: Range check error.\n"},
        RunCase{.name = "ValuesOfOneTwoThree",
                .arguments = {"--values", "123"},
                .out = "-22 1\n-5 1\n-4 1\n-1 1\n0 1\n2 1\n4 1\n5 1\n6 2\n7 1\n9 1\n15 1\n"
                       "23 1\n24 1\n36 1\n123 1\n"},
        // From -1 to 2 past zero: 1-2, 1*2, 1+2 and 12 (1/2 is not exact).
        RunCase{.name = "ValuesAcrossZero",
                .arguments = {"--values", "12"},
                .out = "-1 1\n2 1\n3 1\n12 1\n"},
        RunCase{.name = "ValuesOfOneDigit", .arguments = {"5", "--values"}, .out = "5 1\n"},
        RunCase{
            .name = "ValuesAfterDoubleDash", .arguments = {"--values", "--", "00"}, .out = "0 5\n"},
        RunCase{.name = "ValuesOfBadDigits",
                .arguments = {"--values", "9a9"},
                .exitCode = 1,
                .err = "digitry-solve: 'a' is not a valid integer value.\n"},
        RunCase{.name = "ValuesOfEmptyDigits",
                .arguments = {"--values", ""},
                .exitCode = 1,
                .err = "digitry-solve: Range check error.\n"},
        RunCase{.name = "ValuesOfFifteenDigits",
                .arguments = {"--values", "123456789012345"},
                .exitCode = 1,
                .err = "digitry-solve: At most 14 source digits can be searched.\n"},
        RunCase{.name = "HundredsOfBlanksBeforeTarget",
                .arguments = {std::string(300, ' ') + "10", "99999"},
                .outLines = 20},
        RunCase{.name = "HundredsOfZerosInTarget",
                .arguments = {std::string(300, '0') + "10", "99999"},
                .outLines = 20}),
    testing::RowName{});

TEST(DigitrySolveOutput, StartInputsGiveTheListOfTheWindow) {
    const ProgramResult result = runProgram(kProgram, {"10", "99999"});
    // The two lines are 13 and 14 characters long with their newlines, which makes the 27. This
    // pins the order in which solutions appear; the StartInputs row above checks only that there
    // are 20 of them.
    EXPECT_EQ(result.out.substr(0, 27), "99/99+9 = 10\n99/9-9/9 = 10\n");
}

// A command line that must be turned down, with the reason the user is to read.
struct Usage {
    std::string name;
    std::vector<std::string> arguments;
    // Only the text between the "digitry-solve: " prefix and the end of the line; the test adds
    // both, and the usage after them.
    std::string reason;
};

class UsageErrors : public ::testing::TestWithParam<Usage> {};

// The comparison of stderr is exact, so a second reason or a repeated usage would fail as well.
// Stdout must stay empty, so that a pipe reading it never receives the usage as if it were
// results.
TEST_P(UsageErrors, NameTheReasonThenTheUsageOnStderrAndExitTwo) {
    const ProgramResult result = runProgram(kProgram, GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "digitry-solve: " + GetParam().reason + "\n" + kUsage);
}

// Where a row has more than one fault, it fixes which one is reported. ValuesWithTwoClashes gives
// both a --limit and a surplus TARGET, and the --limit clash is the one named. An empty value in
// "--limit=" counts as a wrong number, while a trailing "--limit" counts as a missing one, so the
// two have different reasons. "-x" is an unknown option although "-5" in the table of runs is a
// target.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrors,
    ::testing::Values(
        Usage{"NoArguments", {}, "expected TARGET and DIGITS"},
        Usage{"OneArgument", {"10"}, "expected TARGET and DIGITS"},
        Usage{"ThreeArguments", {"1", "2", "3"}, "expected TARGET and DIGITS"},
        Usage{"LimitNotANumber",
              {"--limit", "x", "1", "2"},
              "--limit takes a whole number of lines, 0 for no limit"},
        Usage{"EmptyLimitAfterEquals",
              {"--limit=", "1", "2"},
              "--limit takes a whole number of lines, 0 for no limit"},
        Usage{"LimitWithoutNumber", {"1", "2", "--limit"}, "--limit needs a number"},
        Usage{"UnknownLongOption", {"--foo", "1", "11"}, "unknown option '--foo'"},
        Usage{"UnknownShortOption", {"-x", "1", "11"}, "unknown option '-x'"},
        Usage{"CountWithLimit",
              {"--count", "--limit", "5", "1", "11"},
              "--count counts every solution and takes no --limit"},
        // Of two faults, the options' clash is named before the missing DIGITS.
        Usage{"CountWithLimitAndOnlyTarget",
              {"--count", "--limit", "5", "1"},
              "--count counts every solution and takes no --limit"},
        // An option's name is read whole, never as a prefix of something longer.
        Usage{"LimitRunIntoItsValue", {"--limit05", "1", "11"}, "unknown option '--limit05'"},
        Usage{"LimitWithMore", {"--limits", "1", "11"}, "unknown option '--limits'"},
        Usage{"CountRunIntoANumber", {"--count5", "1", "11"}, "unknown option '--count5'"},
        Usage{"HelpWithMore", {"--helpme", "1", "11"}, "unknown option '--helpme'"},
        Usage{"VersionWithMore", {"--versions"}, "unknown option '--versions'"},
        Usage{"ValuesWithTarget",
              {"--values", "10", "123"},
              "--values takes DIGITS alone, no TARGET"},
        Usage{"ValuesWithCount",
              {"--count", "--values", "123"},
              "--values counts every value and takes no --count"},
        Usage{"ValuesWithLimit",
              {"--values", "123", "--limit", "5"},
              "--values lists every value and takes no --limit"},
        Usage{"ValuesWithoutDigits", {"--values"}, "expected DIGITS after --values"},
        Usage{"ValuesWithTwoClashes",
              {"--values", "--limit=5", "10", "123"},
              "--values lists every value and takes no --limit"}),
    testing::RowName{});

TEST(DigitrySolveOutput, HelpGoesToStdoutAndEndsWithItsLastLine) {
    const ProgramResult result = runProgram(kProgram, {"--help"});
    EXPECT_EQ(result.exitCode, 0);
    // rfind with position 0 can match only at the start, so this asks whether the help begins with
    // the usage and does not search the rest of the text.
    EXPECT_EQ(result.out.rfind("Usage: digitry-solve", 0), 0U);
    EXPECT_TRUE(result.out.ends_with(".\n") && !result.out.ends_with("\n\n")) << result.out;
    EXPECT_EQ(result.err, "");
    // What a user needs to know of the arguments without the man page.
    EXPECT_NE(result.out.find("hexadecimal\nafter $, x or 0x"), std::string::npos);
    EXPECT_NE(result.out.find("at most 14 decimal digits"), std::string::npos);
    EXPECT_NE(result.out.find("--limit=N"), std::string::npos);
    EXPECT_NE(result.out.find("--values [--] DIGITS"), std::string::npos);
}

// Compares the page's title line with the version and date compiled into this test, so a page left
// over from another configuration fails here.
TEST(DigitrySolveManPage, CarriesTheVersionAndDateTheBuildWasConfiguredWith) {
    std::ifstream page(DIGITRY_SOLVE_MAN_PAGE);
    std::string title;
    // getline drops the newline, which is why the expected title has none. The assertion stops the
    // test when the page cannot be read, and prints its path.
    ASSERT_TRUE(std::getline(page, title)) << DIGITRY_SOLVE_MAN_PAGE;
    EXPECT_EQ(title, std::string(".TH DIGITRY-SOLVE 1 \"") + DIGITRY_RELEASE_DATE +
                         "\" \"Digitry " + DIGITRY_PROJECT_VERSION + "\" \"User Commands\"");
}

TEST(DigitrySolveOutput, ReaderLeavingEarlyEndsQuietly) {
    // 14 ones with no limit would print for a long time; the program must notice the reader
    // has gone instead of running on or dying of SIGPIPE.
    const ProgramResult result =
        testing::runReadingFirstLine(kProgram, {"--limit", "0", "1", "11111111111111"});
    // Shows that the program had begun to print before the reader left; without it, a run that
    // printed nothing could pass.
    EXPECT_FALSE(result.out.empty());
    EXPECT_EQ(result.exitCode, 0);
    // With --limit 0 there is no cap and so no notice, which leaves no reason for text on stderr,
    // a write error included.
    EXPECT_EQ(result.err, "");
}

// Digits whose whole --values listing is compared with the library's, in place of text written out
// in the row.
struct ValuesText {
    std::string name;
    std::string digits;
};

class ValuesLines : public ::testing::TestWithParam<ValuesText> {};

// Each line is the library's value and ways in decimal, as std::to_string writes them.
TEST_P(ValuesLines, AreTheTableInDecimal) {
    // The sink may be called several times, with a block of values each time, so the text is
    // appended to and never replaced. The order of the calls becomes the order of the expected
    // lines.
    struct Lines final : ReachedValueSink {
        void addValues(std::span<const ReachedValue> values) override {
            for (const ReachedValue& reached : values) {
                text += std::to_string(reached.value) + " " + std::to_string(reached.ways) + "\n";
            }
        }
        std::string text;
    } expected;
    // Fills expected.text in this process before the program is run on the same digits.
    listReachableValues(GetParam().digits, expected);
    const ProgramResult result = runProgram(kProgram, {"--values", GetParam().digits});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    // A plain truth check, because EXPECT_EQ would print both listings in full when they differ.
    EXPECT_TRUE(result.out == expected.text) << "the lines differ";
}

// The digits reach the edges of 32-bit values, where results wrap modulo 2^32. In "21474836471",
// 2147483647 is the largest signed value, and adding the last 1 wraps it to -2147483648.
// "4294967295" joined whole is 2^32 - 1, which reads as -1.
INSTANTIATE_TEST_SUITE_P(Texts, ValuesLines,
                         ::testing::Values(ValuesText{"EveryLengthAndSign", "98765432109"},
                                           ValuesText{"IntMinAndIntMax", "21474836471"},
                                           ValuesText{"MinusOneJoined", "4294967295"},
                                           ValuesText{"PowersOfTen", "1000000000"},
                                           ValuesText{"Zero", "0"}),
                         testing::RowName{});

TEST(DigitrySolveOutput, ValuesReaderLeavingEarlyEndsQuietly) {
    const ProgramResult result =
        testing::runReadingFirstLine(kProgram, {"--values", "98765432109876"});
    // Only the text up to the first newline is compared, since the read may have brought more than
    // one line. Values come in increasing signed order, so this is the smallest one, 29251 above
    // -2147483648, reached in one way.
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "-2147454397 1");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
}

// A run whose stdout cannot take what is written, with the start of the complaint expected on
// stderr.
struct BrokenOutput {
    std::string name;
    testing::Output output;
    std::vector<std::string> arguments;
    // Names what was being written. The test adds the program's name before it and a colon after
    // it.
    std::string message;
};

class UnwritableOutput : public ::testing::TestWithParam<BrokenOutput> {};

// A failed write must not pass for success: a script that sees exit code 0 would take cut-off
// output for the whole answer.
TEST_P(UnwritableOutput, IsReportedAsFailure) {
    const ProgramResult result = runProgram(kProgram, GetParam().arguments, GetParam().output);
    EXPECT_EQ(result.exitCode, 1);
    // Only the beginning is compared, so the detail after the second colon is free to vary. It
    // must be the very start of stderr, so no other message may come before it.
    EXPECT_EQ(result.err.rfind("digitry-solve: " + GetParam().message + ": ", 0), 0U) << result.err;
}

// FullAfterTheNotice has more than 100 solutions, so a notice would be due; as the failure must
// open stderr, the notice may not be printed ahead of it. The rows for the count, values, help and
// version show that short outputs are checked too, where a failure may surface only at the last
// flush.
INSTANTIATE_TEST_SUITE_P(
    Outputs, UnwritableOutput,
    ::testing::Values(
        BrokenOutput{
            "Closed", testing::Output::Closed, {"10", "99999"}, "cannot write the solutions"},
        BrokenOutput{"Full", testing::Output::Full, {"10", "99999"}, "cannot write the solutions"},
        BrokenOutput{"FullAfterTheNotice",
                     testing::Output::Full,
                     {"1", "111111111"},
                     "cannot write the solutions"},
        BrokenOutput{"CountFull",
                     testing::Output::Full,
                     {"--count", "10", "99999"},
                     "cannot write the count"},
        BrokenOutput{
            "ValuesFull", testing::Output::Full, {"--values", "123"}, "cannot write the values"},
        BrokenOutput{"HelpFull", testing::Output::Full, {"--help"}, "cannot write the help"},
        BrokenOutput{
            "VersionClosed", testing::Output::Closed, {"--version"}, "cannot write the version"}),
    testing::RowName{});

TEST(DigitrySolveOutput, NoticeFollowsTheLinesItSpeaksOf) {
    // Into a file the lines are buffered; they must still come before the notice.
    const ProgramResult result =
        runProgram(kProgram, {"1", "111111111"}, testing::Output::SameFileAsErrors);
    // 100 solutions and the notice, which shares the file with them.
    EXPECT_EQ(lineCount(result.out), 101U);
    // The last solution shown must stand directly before the notice. Were the notice written while
    // solutions still sat in the buffer, some of them would land after it and the text would end
    // differently.
    EXPECT_TRUE(result.out.ends_with("111/111/1-1+1 = 1\n" + kNoticeOf100)) << result.out;
}

} // namespace
} // namespace digitry
