/*
 * Pins down which texts toInteger turns into a 32-bit signed number and which it refuses. Two
 * tables drive it: rows of the first must give an exact value, rows of the second must throw
 * std::invalid_argument with a message quoting the input. Each row stands alone, so a failure
 * points to one rule of the syntax. A last test covers a NUL inside the text.
 */
#include "named_case.h"
#include "search/rules/integer_conversion.h"
#include "thrown_message.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

struct Valid {
    std::string name;
    std::string text;
    std::int32_t value;
};

class ConvertsTo : public ::testing::TestWithParam<Valid> {};

TEST_P(ConvertsTo, Value) {
    EXPECT_EQ(toInteger(GetParam().text), GetParam().value);
}

// Hex is read as a 32-bit pattern, so $FFFFFFFF, which is 2^32 - 1 unsigned, comes out as -1.
// Leading zeros don't count towards the eight hex digits allowed: twelve zeros and eight Fs still
// pass.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertsTo,
    ::testing::Values(
        Valid{"Plain", "10", 10}, Valid{"Zero", "0", 0}, Valid{"LeadingZeros", "010", 10},
        Valid{"ManyLeadingZeros", std::string(300, '0') + "42", 42},
        Valid{"LeadingBlanks", "   7", 7},
        Valid{"HundredsOfBlanks", std::string(500, ' ') + "7", 7}, Valid{"Plus", "+5", 5},
        Valid{"Minus", "-5", -5}, Valid{"MinusZero", "-0", 0},
        Valid{"BlanksThenSign", "  -12", -12}, Valid{"Max", "2147483647", INT32_MAX},
        Valid{"Min", "-2147483648", INT32_MIN}, Valid{"Dollar", "$ff", 255},
        Valid{"LowerX", "x1A", 26}, Valid{"UpperX", "X1a", 26}, Valid{"ZeroX", "0x10", 16},
        Valid{"ZeroUpperX", "0X10", 16}, Valid{"EightFsIsMinusOne", "$FFFFFFFF", -1},
        Valid{"HexSignBit", "0x80000000", INT32_MIN},
        Valid{"HexLeadingZerosNotSignificant", "$000000000000FFFFFFFF", -1},
        Valid{"HexZerosAfterADigitAreSignificant", "$10000000", 0x10000000},
        Valid{"HexAllZeros", "0x000000000000", 0}, Valid{"BlanksThenHex", " $10", 16}),
    testing::RowName{});

struct Invalid {
    std::string name;
    std::string text;
};

class RefusesText : public ::testing::TestWithParam<Invalid> {};

// The quote keeps blanks too: "10 " must be reported as '10 ', not trimmed.
TEST_P(RefusesText, WithMessageQuotingWholeText) {
    const std::string& text = GetParam().text;
    EXPECT_EQ(testing::thrownMessage<std::invalid_argument>([&] { toInteger(text); }),
              "'" + text + "' is not a valid integer value");
}

// The limits are tested one step outside: 2147483648 and -2147483649. $100000000 has nine
// significant digits but its low 32 bits are all 0, so a conversion that merely wrapped would
// return 0 instead of throwing.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusesText,
    ::testing::Values(
        Invalid{"Empty", ""}, Invalid{"BlanksOnly", "   "}, Invalid{"TrailingBlank", "10 "},
        Invalid{"TabIsNotABlank", "\t10"}, Invalid{"Letters", "abc"},
        Invalid{"DigitsThenLetter", "9a"}, Invalid{"SignOnly", "-"}, Invalid{"DoubleSign", "--5"},
        Invalid{"SignThenBlank", "- 5"}, Invalid{"BlankInside", "1 0"},
        Invalid{"TooLarge", "2147483648"}, Invalid{"TooSmall", "-2147483649"},
        Invalid{"ElevenNines", "99999999999"}, Invalid{"Huge", std::string(400, '9')},
        Invalid{"DollarOnly", "$"}, Invalid{"ZeroXOnly", "0x"}, Invalid{"SignedHex", "-$10"},
        Invalid{"PlusHex", "+0x10"}, Invalid{"BadHexDigit", "$1g"},
        Invalid{"NineHexDigits", "$1FFFFFFFF"}, Invalid{"NineHexDigitsEndingInZeros", "$100000000"},
        Invalid{"DoubleZeroX", "00x10"}, Invalid{"Decimal", "1.5"}, Invalid{"NonAscii", "\xc3\xa9"},
        Invalid{"Tab", "1\t2"}, Invalid{"Escape", "\x1b[31m"}),
    testing::RowName{});

// The explicit length 3 carries the NUL into the string, and the split literal stops \0 and 2 from
// merging into the single octal escape \02. Since what() returns a C string, a raw NUL would cut
// the message after '1, hence the visible symbol U+2400.
TEST(ConversionError, ShowsNulInsteadOfEndingTheMessageThere) {
    EXPECT_EQ(testing::thrownMessage<std::invalid_argument>([] {
                  toInteger(std::string("1\0"
                                        "2",
                                        3));
              }),
              "'1\u2400"
              "2' is not a valid integer value");
}

} // namespace
} // namespace digitry
