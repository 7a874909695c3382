/*
 * Checks how text is cut into UTF-8 characters, whether well formed or not. A valid sequence stays
 * whole, while each byte of an invalid one becomes a piece of its own, so no byte is lost and the
 * pieces joined together give the text back.
 */
#include "named_case.h"
#include "search/rules/utf8_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

struct Split {
    std::string name;
    std::string text;
    std::vector<std::string> characters;
};

class SplitsInto : public ::testing::TestWithParam<Split> {};

TEST_P(SplitsInto, Characters) {
    std::vector<std::string> actual;
    for (std::string_view character : splitCharacters(GetParam().text)) {
        // Copied into strings so that the result compares directly with the expected vector.
        actual.emplace_back(character);
    }
    EXPECT_EQ(actual, GetParam().characters);
}

// Some literals are split before "1" because a hex escape takes in every hex digit that follows
// it. The boundary rows come in pairs: ed 9f bf is U+D7FF and stays whole, while ed a0 80 would be
// U+D800, a surrogate, and falls into three pieces.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitsInto,
    ::testing::Values(
        Split{"Empty", "", {}}, Split{"Ascii", "9a9", {"9", "a", "9"}},
        Split{"TwoByte", "9\xc3\xa9", {"9", "\xc3\xa9"}},
        Split{"ArabicIndicThree",
              "\xd9\xa3"
              "1",
              {"\xd9\xa3", "1"}},
        Split{"FourByte", "\xf0\x9f\x98\x80", {"\xf0\x9f\x98\x80"}},
        Split{"StrayContinuation",
              "\x80"
              "1",
              {"\x80", "1"}},
        Split{"TruncatedSequence", "\xe2\x82", {"\xe2", "\x82"}},
        Split{"ThirdByteNotAContinuation",
              "\xe2\x82"
              "1",
              {"\xe2", "\x82", "1"}},
        Split{"Overlong", "\xc0\xb1", {"\xc0", "\xb1"}},
        Split{"OverlongThreeByte", "\xe0\x80\xb1", {"\xe0", "\x80", "\xb1"}},
        Split{"OverlongFourByte", "\xf0\x80\x80\xb1", {"\xf0", "\x80", "\x80", "\xb1"}},
        Split{"PastLastCodePoint", "\xf4\x90\x80\x80", {"\xf4", "\x90", "\x80", "\x80"}},
        Split{"FirstThreeByte", "\xe0\xa0\x80", {"\xe0\xa0\x80"}},
        Split{"FirstFourByte", "\xf0\x90\x80\x80", {"\xf0\x90\x80\x80"}},
        Split{"LastCodePoint", "\xf4\x8f\xbf\xbf", {"\xf4\x8f\xbf\xbf"}},
        Split{"LastBeforeSurrogates", "\xed\x9f\xbf", {"\xed\x9f\xbf"}},
        Split{"Surrogate", "\xed\xa0\x80", {"\xed", "\xa0", "\x80"}}),
    testing::RowName{});

} // namespace
} // namespace digitry
