/*
 * Holds three implementations of the search to the same two tables, one of searches with their
 * lines and outcome, one of inputs that must be refused. All three share one function signature,
 * so each test is a pair of an engine and a row, made by Combine. The engine writes into a
 * RecordingSink, and the test then compares the recorded lines with the row.
 */
#include "named_case.h"
#include "recording_sink.h"
#include "search/expression_search.h"
#include "search/reference/literal_search.h"
#include "search/reference/plain_walk.h"
#include "search/rules/integer_conversion.h"
#include "thrown_message.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

using Engine = SearchOutcome (*)(const SearchRequest&, SolutionSink&);

// The name begins the name of each test run with this engine, so it must be unique and made of
// letters and digits, as GoogleTest requires.
struct NamedEngine {
    std::string name;
    Engine run;
};

const NamedEngine kEngines[] = {
    {"Engine", &ExpressionSearch},
    {"Literal", &reference::literalExpressionSearch},
    {"PlainWalk", &reference::plainWalkSearch},
};

struct Case {
    std::string name;
    std::string digits;
    // Kept apart from its value because lines end in the text as typed: "010" searches for 10 and
    // prints "10 = 010".
    std::string targetText;
    SearchOutcome outcome;
    // The exact number of lines expected, even where linesAt names only a few of them.
    std::size_t lineCount;
    std::map<std::size_t, std::string> linesAt; // index in the output -> expected line
    // Last, so that rows which don't test the cap can leave it out.
    std::size_t lineLimit = kDefaultLineLimit;
};

// For rows that spell out every line: the first gets index 0, the second index 1, and so on.
std::map<std::size_t, std::string> allOf(const std::vector<std::string>& lines) {
    std::map<std::size_t, std::string> indexed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        indexed[i] = lines[i];
    }
    return indexed;
}

// The order is part of the expectation. Where two lines first differ, joined digits come first,
// then +, -, * and /. Defined before kCases, whose first row copies it during initialization.
const std::vector<std::string> kStartLines = {
    "99/99+9 = 10",   "99/9-9/9 = 10",  "9+99/99 = 10",   "9+9+9/9-9 = 10", "9+9-9+9/9 = 10",
    "9+9*9/9/9 = 10", "9+9/9+9-9 = 10", "9+9/9-9+9 = 10", "9+9/9*9/9 = 10", "9-9+9+9/9 = 10",
    "9-9+9/9+9 = 10", "9*9/9+9/9 = 10", "9*9/9/9+9 = 10", "9/9+9+9-9 = 10", "9/9+9-9+9 = 10",
    "9/9+9*9/9 = 10", "9/9+9/9*9 = 10", "9/9-9+9+9 = 10", "9/9*9+9/9 = 10", "9/9*9/9+9 = 10",
};

// Some rows pin down a rule. Reaching the cap counts as Capped even if nothing more would follow:
// 99999 has 20 lines, so a limit of 20 gives Capped and the default gives Completed. Division must
// be exact at each step from the left: 2*9/3 is 18/3 = 6, but 2/3*9 is rejected at 2/3. 0/0 counts
// as 0, while 9/0 is rejected. Joined numbers wrap at 32 bits: 4294967306 - 4294967296 = 10.
const Case kCases[] = {
    {"StartInputs", "99999", "10", SearchOutcome::Completed, 20, allOf(kStartLines)},
    {"HundredFromOneToNine",
     "123456789",
     "100",
     SearchOutcome::Completed,
     97,
     {{0, "123+45-67+8-9 = 100"}, {1, "123+4-5+67-89 = 100"}}},
    {"NineOnesCapped",
     "111111111",
     "1",
     SearchOutcome::Capped,
     100,
     {{0, "1111+1-1111 = 1"}, {99, "111/111/1-1+1 = 1"}}},
    {"CappedAtFive", "111111111", "1", SearchOutcome::Capped, 5, {{4, "1111/1111/1 = 1"}}, 5},
    {"CapReachedByLastSolution",
     "99999",
     "10",
     SearchOutcome::Capped,
     20,
     {{19, "9/9*9/9+9 = 10"}},
     20},
    {"ZeroZero", "00", "0", SearchOutcome::Completed, 5,
     allOf({"00 = 0", "0+0 = 0", "0-0 = 0", "0*0 = 0", "0/0 = 0"})},
    {"NineByZeroRejected", "90", "0", SearchOutcome::Completed, 1, allOf({"9*0 = 0"})},
    {"NoLineRepeated", "10", "10", SearchOutcome::Completed, 1, allOf({"10 = 10"})},
    {"TargetTextAsTyped", "10", "010", SearchOutcome::Completed, 1, allOf({"10 = 010"})},
    {"LeadingZeroKept", "09", "9", SearchOutcome::Completed, 2, allOf({"09 = 9", "0+9 = 9"})},
    {"SubtractionNegatesTerm", "984", "7", SearchOutcome::Completed, 1, allOf({"9-8/4 = 7"})},
    {"SingleDigitHit", "5", "5", SearchOutcome::Completed, 1, allOf({"5 = 5"})},
    {"SingleDigitMiss", "5", "6", SearchOutcome::Completed, 0, {}},
    {"EachDivisionExactOnItsOwn", "293", "6", SearchOutcome::Completed, 1, allOf({"2*9/3 = 6"})},
    {"InexactFirstDivisionRejects", "239", "6", SearchOutcome::Completed, 0, {}},
    {"ZeroDividedByZeroAccepted", "900", "0", SearchOutcome::Completed, 6,
     allOf({"90*0 = 0", "9*00 = 0", "9*0+0 = 0", "9*0-0 = 0", "9*0*0 = 0", "9*0/0 = 0"})},
    {"JoinedNumberWrapsAround", "4294967306", "10", SearchOutcome::Capped, 1,
     allOf({"4294967306 = 10"}), 1},
};

class SearchCase : public ::testing::TestWithParam<std::tuple<NamedEngine, Case>> {};

TEST_P(SearchCase, LinesInOrderAndOutcome) {
    const auto& [engine, c] = GetParam();
    testing::RecordingSink sink;
    const SearchOutcome outcome =
        engine.run({toInteger(c.targetText), c.targetText, c.digits, c.lineLimit}, sink);
    EXPECT_EQ(outcome, c.outcome);
    // Stops the test on a wrong count, so the loop below cannot index past the recorded lines.
    ASSERT_EQ(sink.lines.size(), c.lineCount);
    for (const auto& [index, line] : c.linesAt) {
        EXPECT_EQ(sink.lines[index], line) << "line " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchCase,
                         ::testing::Combine(::testing::ValuesIn(kEngines),
                                            ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             // Gives names such as EngineStartInputs, which tell both the engine
                             // and the row in a failure.
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

struct Refusal {
    std::string name;
    std::string digits;
    std::string message;
};

class SearchRefusal : public ::testing::TestWithParam<std::tuple<NamedEngine, Refusal>> {};

TEST_P(SearchRefusal, ThrowsBeforeAnyLine) {
    // Not a structured binding: clang 14 cannot capture one in the lambda.
    const NamedEngine& engine = std::get<0>(GetParam());
    const Refusal& r = std::get<1>(GetParam());
    testing::RecordingSink sink;
    // The exception is caught inside thrownMessage, so the sink can still be examined afterwards
    // for lines written before the throw.
    EXPECT_EQ(testing::thrownMessage([&] { engine.run({11, "11", r.digits}, sink); }), r.message);
    EXPECT_TRUE(sink.lines.empty());
}

// The leftmost character that is not a digit is named, whole if it is well-formed UTF-8 and as a
// single byte if not. The literal with the two-byte character is split because a hex escape would
// otherwise take the following 9 as one of its digits. Fifteen digits is one more than the longest
// text allowed.
const Refusal kRefusals[] = {
    {"LetterInside", "9a9", "'a' is not a valid integer value"},
    {"LeftmostNonDigitNamed", "1b2a", "'b' is not a valid integer value"},
    // "11" would be a solution of the first assignments if the error came late.
    {"NonDigitAtEnd", "11 ", "' ' is not a valid integer value"},
    {"WholeTwoByteCharacter",
     "9\xc3\xa9"
     "9",
     "'\xc3\xa9' is not a valid integer value"},
    {"WholeArabicIndicDigit", "1\xd9\xa3", "'\xd9\xa3' is not a valid integer value"},
    {"InvalidByteAlone", "1\xff", "'\xff' is not a valid integer value"},
    {"Empty", "", "Range check error"},
    {"FifteenDigits", "123456789012345", "At most 14 source digits can be searched"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SearchRefusal,
                         ::testing::Combine(::testing::ValuesIn(kEngines),
                                            ::testing::ValuesIn(kRefusals)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace digitry
