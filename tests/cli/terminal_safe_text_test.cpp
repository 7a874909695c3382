/*
 * Compares the result of terminalSafe with a handwritten string for each row of a table: printable
 * ASCII and other well-formed UTF-8 come back unchanged, C0 controls and DEL as control pictures,
 * C1 controls and ill-formed bytes as U+FFFD.
 */
#include "cli/terminal_safe_text.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace digitry::cli {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

struct Quoted {
    std::string name;
    std::string text;
    // A C0 code c is shown as U+2400 + c, so 0x1b gives U+241B; DEL falls outside that run and
    // gives U+2421.
    std::string shown;
};

class TerminalSafe : public ::testing::TestWithParam<Quoted> {};

TEST_P(TerminalSafe, ShowsTextThatCannotSteerATerminal) {
    EXPECT_EQ(terminalSafe(GetParam().text), GetParam().shown);
}

// Literals are split where the next character would extend an escape: "\x9b31m" would be one hex
// escape, and "\02" one byte. Nul passes its length, 3, because a bare literal would end at the
// zero byte. Ill-formed input gives one U+FFFD a byte: ed a0 80 gives three.
INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalSafe,
    ::testing::Values(Quoted{"PlainAsciiKept", "10 + $ff", "10 + $ff"}, Quoted{"Empty", "", ""},
                      Quoted{"EscapeSequence", "\x1b[31mRED", "\u241b[31mRED"},
                      Quoted{"Nul",
                             std::string("1\0"
                                         "2",
                                         3),
                             "1\u2400"
                             "2"},
                      Quoted{"CarriageReturnAndNewline", "a\r\n", "a\u240d\u240a"},
                      Quoted{"TabAndBell", "\t\a", "\u2409\u2407"},
                      Quoted{"UnitSeparator", "\x1f", "\u241f"}, Quoted{"Delete", "\x7f", "\u2421"},
                      Quoted{"WellFormedNonAsciiKept", "\xc3\xa9\xd9\xa3\xf0\x9f\x98\x80",
                             "\xc3\xa9\xd9\xa3\xf0\x9f\x98\x80"},
                      Quoted{"NoBreakSpaceKept", "\xc2\xa0", "\xc2\xa0"},
                      Quoted{"C1ControlSequenceIntroducer",
                             "\xc2\x9b"
                             "31m",
                             "\uFFFD"
                             "31m"},
                      Quoted{"InvalidByte", "1\xff", "1\uFFFD"},
                      Quoted{"LoneLeadByteThenAscii",
                             "\xc3"
                             "a",
                             "\uFFFD"
                             "a"},
                      Quoted{"OverlongEachByteReplaced", "\xc0\xaf", "\uFFFD\uFFFD"},
                      Quoted{"SurrogateEachByteReplaced", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"}),
    testing::RowName{});

} // namespace
} // namespace digitry::cli
