// How an argument is quoted in each locale: the locale's character set decides, and in none of
// them can the quote steer the terminal.
#include "named_case.h"
#include "terminal/terminal_safe_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace digitry::terminal {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

constexpr const char* kUtf8 = "C.UTF-8";
constexpr const char* kC = "C";

struct Quoted {
    std::string name;
    const char* locale;
    std::string text;
    std::string shown;
};

class TerminalSafe : public ::testing::TestWithParam<Quoted> {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().locale), nullptr)
            << "locale " << GetParam().locale << " is not available";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(TerminalSafe, ShowsTextThatCannotSteerATerminal) {
    EXPECT_EQ(terminalSafe(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalSafe,
    ::testing::Values(
        Quoted{"PlainAsciiKept", kUtf8, "10 + $ff", "10 + $ff"}, Quoted{"Empty", kUtf8, "", ""},
        Quoted{"EscapeSequence", kUtf8, "\x1b[31mRED", "\u241b[31mRED"},
        Quoted{"Nul", kUtf8, std::string("1\0002", 3), "1\u24002"},
        Quoted{"CarriageReturnAndNewline", kUtf8, "a\r\n", "a\u240d\u240a"},
        Quoted{"TabAndBell", kUtf8, "\t\a", "\u2409\u2407"},
        Quoted{"UnitSeparator", kUtf8, "\x1f", "\u241f"}, Quoted{"Delete", kUtf8, "\x7f", "\u2421"},
        Quoted{"WellFormedNonAsciiKept", kUtf8, "\xc3\xa9\xd9\xa3\xf0\x9f\x98\x80",
               "\xc3\xa9\xd9\xa3\xf0\x9f\x98\x80"},
        Quoted{"NoBreakSpaceKept", kUtf8, "\xc2\xa0", "\xc2\xa0"},
        Quoted{"C1ControlSequenceIntroducer", kUtf8,
               "\xc2\x9b"
               "31m",
               "\uFFFD"
               "31m"},
        // An operating system command (U+009D ... U+009C) would set the terminal's title.
        Quoted{"C1OperatingSystemCommand", kUtf8,
               "\xc2\x9d"
               "0;x\xc2\x9c",
               "\uFFFD0;x\uFFFD"},
        Quoted{"FirstAndLastC1", kUtf8, "\xc2\x80\xc2\x9f", "\uFFFD\uFFFD"},
        Quoted{"Raw8BitCsiByte", kUtf8,
               "\x9b"
               "2J",
               "\uFFFD"
               "2J"},
        Quoted{"InvalidByte", kUtf8, "1\xff", "1\uFFFD"},
        Quoted{"LoneLeadByteThenAscii", kUtf8,
               "\xc3"
               "a",
               "\uFFFD"
               "a"},
        Quoted{"OverlongEachByteReplaced", kUtf8, "\xc0\xaf", "\uFFFD\uFFFD"},
        Quoted{"SurrogateEachByteReplaced", kUtf8, "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
        // Any other character set: plain ASCII, every other byte spelt out, so that no byte from
        // 0x80 to 0x9F (C1 controls to an 8-bit terminal) can arrive.
        Quoted{"CPlainAsciiKept", kC, "10 + $ff ~", "10 + $ff ~"},
        Quoted{"CEscapeSequence", kC, "\x1b[2J", "\\x1b[2J"},
        Quoted{"CNulAndDelete", kC, std::string("\0\x7f", 2), "\\x00\\x7f"},
        Quoted{"CNewlineAndTab", kC, "\n\t", "\\x0a\\x09"},
        Quoted{"CRaw8BitCsiAndOsc", kC,
               "\x9b"
               "2J\x9d",
               "\\x9b2J\\x9d"},
        Quoted{"CUtf8C1Control", kC, "\xc2\x9b", "\\xc2\\x9b"},
        Quoted{"CWellFormedNonAscii", kC, "\xc3\xa9", "\\xc3\\xa9"},
        Quoted{"CHighestByte", kC, "\xff", "\\xff"},
        Quoted{"PosixIsAscii", "POSIX", "\x1b\xc2\x9b", "\\x1b\\xc2\\x9b"}),
    testing::RowName{});

} // namespace
} // namespace digitry::terminal
