/*
 * Runs the solve command against a fake view that logs each call and holds the resulting list,
 * cursor and notices in memory, so no window is needed. A test builds the view from a target and
 * digits, runs the command once or twice, then compares the log for order and the stored state for
 * content. The cases cover a plain search, an empty result, a capped one, a repeated press,
 * rejected input and a view that throws. In each case that reaches the busy cursor, the last event
 * must be its restoring.
 */
#include "named_case.h"
#include "search/solve_command.h"
#include "thrown_message.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

// Records every call the command makes, in order, and keeps the list and cursor state a window
// would show.
class RecordingView final : public SolveView {
public:
    RecordingView(std::string target, std::string digits)
        : target_(std::move(target))
        , digits_(std::move(digits)) {}

    std::string targetText() const override { return target_; }
    std::string digitText() const override { return digits_; }
    void clearSolutions() override {
        events.push_back("clear");
        list.clear();
    }
    void addSolution(const std::string& line) override {
        events.push_back("add");
        list.push_back(line);
        // The event and the line are stored before the throw, so a failing add still shows in
        // both.
        if (failOnAdd) {
            throw std::runtime_error("the list is gone");
        }
    }
    std::size_t solutionCount() const override { return list.size(); }
    void showBusyCursor() override {
        events.push_back("busy");
        busy = true;
    }
    // Being noexcept, this can run while another exception is unwinding without a second one
    // ending the program.
    void restoreCursor() noexcept override {
        events.push_back("restore");
        busy = false;
    }
    void showNotice(const std::string& text) override {
        events.push_back("notice");
        notices.push_back(text);
        // Taken at the moment of the notice: a line added later would make the final list longer
        // than this number.
        linesAtNotice = list.size();
    }

    std::vector<std::string> events;
    std::vector<std::string> list;
    std::vector<std::string> notices;
    std::size_t linesAtNotice = 0;
    bool busy = false;
    bool failOnAdd = false;

private:
    std::string target_;
    std::string digits_;
};

// The events without the run of "add"s, so that an order reads at a glance.
std::vector<std::string> collapsed(const std::vector<std::string>& events) {
    std::vector<std::string> result;
    for (const std::string& event : events) {
        // Only an "add" straight after another "add" is dropped: clear, busy, add, add, restore
        // becomes clear, busy, add, restore. An add after some other event is kept, so a line
        // added too late still shows.
        if (event != "add" || result.empty() || result.back() != "add") {
            result.push_back(event);
        }
    }
    return result;
}

using Events = std::vector<std::string>;
using Lines = std::vector<std::string>;

TEST(SolveCommand, StartInputsFillTheListUnderTheBusyCursor) {
    RecordingView view("10", "99999");
    runSolveCommand(view);
    EXPECT_EQ(collapsed(view.events), (Events{"clear", "busy", "add", "restore"}));
    ASSERT_EQ(view.list.size(), 20U);
    EXPECT_EQ(view.list.front(), "99/99+9 = 10");
    EXPECT_EQ(view.list.back(), "9/9*9/9+9 = 10");
    EXPECT_TRUE(view.notices.empty());
}

TEST(SolveCommand, NothingFoundAddsTheNoSolutionsLine) {
    RecordingView view("3", "123");
    runSolveCommand(view);
    // The message goes into the list as an ordinary line, so it is logged as an "add" between busy
    // and restore.
    EXPECT_EQ(view.list, (Lines{"No solutions found"}));
    EXPECT_EQ(collapsed(view.events), (Events{"clear", "busy", "add", "restore"}));
}

TEST(SolveCommand, CapShowsNoticeAfterLastLineAndNoNoSolutionsLine) {
    RecordingView view("1", "111111111");
    runSolveCommand(view);
    EXPECT_EQ(collapsed(view.events), (Events{"clear", "busy", "add", "notice", "restore"}));
    EXPECT_EQ(view.notices, (Lines{"More than 100 solutions, first 100 shown"}));
    // Together with the final size of 100 below, this shows that no line followed the notice.
    EXPECT_EQ(view.linesAtNotice, 100U);
    EXPECT_EQ(view.list.size(), 100U);
    EXPECT_EQ(view.list.back(), "111/111/1-1+1 = 1");
}

struct LimitCase {
    std::string name;
    // 0 means no limit at all: that row expects 1243 lines, well past the 100 at which the command
    // stops when no limit is passed.
    std::size_t limit;
    std::size_t lines;
    std::vector<std::string> notices;
};

class SolveWithLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SolveWithLimit, NoticeNamesTheLimit) {
    // Seven ones have 1243 solutions for target 1, so limits of 5 and 1 both cut the list short
    // and must give a notice.
    RecordingView view("1", "1111111");
    runSolveCommand(view, GetParam().limit);
    EXPECT_EQ(view.list.size(), GetParam().lines);
    EXPECT_EQ(view.notices, GetParam().notices);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SolveWithLimit,
    ::testing::Values(LimitCase{"Five", 5, 5, {"More than 5 solutions, first 5 shown"}},
                      LimitCase{"One", 1, 1, {"More than 1 solutions, first 1 shown"}},
                      LimitCase{"NoLimit", 0, 1243, {}}),
    testing::RowName{});

TEST(SolveCommand, SecondPressGivesTheSameListNotADoubledOne) {
    RecordingView view("10", "99999");
    runSolveCommand(view);
    const Lines first = view.list;
    // The same view is used again, so its list still holds the first 20 lines; without a clear at
    // the start of each press it would end with 40.
    runSolveCommand(view);
    EXPECT_EQ(view.list, first);
}

struct ErrorCase {
    std::string name;
    std::string target;
    std::string digits;
    std::string message;
    bool listKept; // false: the list was cleared
    Events events;
};

class SolveError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SolveError, LeavesTheListAsItShouldAndRestoresTheCursorFirst) {
    const ErrorCase& c = GetParam();
    RecordingView view(c.target, c.digits);
    // Set directly rather than through addSolution, so the old line leaves no event and the log
    // holds only what the command does.
    view.list = {"from the press before"};
    EXPECT_EQ(testing::thrownMessage([&] { runSolveCommand(view); }), c.message);
    EXPECT_FALSE(view.busy) << "cursor still busy when the error left the command";
    EXPECT_EQ(view.list, c.listKept ? Lines{"from the press before"} : Lines{});
    // Compared without collapsing, so a single stray add before the error would fail the row.
    EXPECT_EQ(view.events, c.events);
}

// The events show how far each input gets. A bad target, empty or too large for 32 bits, fails
// before the clear, so the old list survives. Empty or overlong digits fail after the clear but
// before the busy cursor. A letter among the digits fails under the busy cursor, which must then
// be restored.
INSTANTIATE_TEST_SUITE_P(
    Errors, SolveError,
    ::testing::Values(
        ErrorCase{"EmptyTarget", "", "99999", "'' is not a valid integer value", true, {}},
        ErrorCase{"ElevenNines",
                  "99999999999",
                  "99999",
                  "'99999999999' is not a valid integer value",
                  true,
                  {}},
        ErrorCase{"EmptyDigits", "10", "", "Range check error", false, {"clear"}},
        ErrorCase{"FifteenDigits",
                  "10",
                  "999999999999999",
                  "At most 14 source digits can be searched",
                  false,
                  {"clear"}},
        ErrorCase{"FifteenNonAsciiCharacters",
                  "10",
                  [] {
                      std::string text;
                      for (int i = 0; i < 15; ++i) {
                          // One two-byte character each time, so the text has 15 characters in 30
                          // bytes. The expected message is the one about length, so the count is
                          // checked before any character is read as a digit.
                          text += "\xd9\xa3";
                      }
                      return text;
                  }(),
                  "At most 14 source digits can be searched",
                  false,
                  {"clear"}},
        ErrorCase{"LetterInDigits",
                  "10",
                  "9a9",
                  "'a' is not a valid integer value",
                  false,
                  {"clear", "busy", "restore"}}),
    testing::RowName{});

TEST(SolveCommand, FailingListStillRestoresTheCursor) {
    RecordingView view("10", "99999");
    view.failOnAdd = true;
    EXPECT_THROW(runSolveCommand(view), std::runtime_error);
    EXPECT_FALSE(view.busy);
    // The uncollapsed log has one "add", so the command stops at the first failure instead of
    // trying the remaining lines.
    EXPECT_EQ(view.events, (Events{"clear", "busy", "add", "restore"}));
}

} // namespace
} // namespace digitry
