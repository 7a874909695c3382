// Every control character a user can pass in an argument, quoted by the real program on its
// standard error, in a UTF-8 locale and in locales that are not: the bytes that arrive are
// checked with the C library's own decoder, not the program's code.
#include "named_case.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

const std::string kProgram = DIGITRY_SOLVE_PATH;

// C0 controls but NUL (no argument can hold it), DEL, ESC [2J, the C1 controls as UTF-8 and the
// same 32 codes as raw bytes, as an 8-bit terminal would read them.
std::string everyControl() {
    std::string text;
    for (int c = 0x01; c < 0x20; ++c) {
        text.push_back(static_cast<char>(c));
    }
    text += "\x7f\x1b[2J";
    for (int c = 0x80; c < 0xA0; ++c) {
        text.push_back(static_cast<char>(0xC2));
        text.push_back(static_cast<char>(c));
    }
    for (int c = 0x80; c < 0xA0; ++c) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

// The code points a UTF-8 terminal should get for everyControl(): control pictures for C0 and
// DEL, U+FFFD for each C1 control and for each raw byte.
std::vector<wchar_t> expectedCodePoints() {
    std::vector<wchar_t> expected;
    for (wchar_t c = 0x01; c < 0x20; ++c) {
        expected.push_back(static_cast<wchar_t>(0x2400 + c));
    }
    expected.push_back(0x2421);
    expected.push_back(0x241B);
    for (const wchar_t c : std::wstring(L"[2J")) {
        expected.push_back(c);
    }
    expected.insert(expected.end(), 64, 0xFFFD);
    return expected;
}

// The bytes of everyControl() spelt \xNN, but the printable "[2J".
std::string expectedAscii() {
    std::string expected;
    for (const char c : everyControl()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            expected.push_back(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            expected += escape;
        }
    }
    return expected;
}

// Decodes UTF-8 with the C library; a byte sequence it refuses fails the test.
std::vector<wchar_t> decodeUtf8(const std::string& bytes) {
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    const std::string restore = previous != nullptr ? previous : "C";
    EXPECT_NE(std::setlocale(LC_CTYPE, testing::kUtf8Locale), nullptr);
    std::vector<wchar_t> decoded;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < bytes.size();) {
        wchar_t c = 0;
        const std::size_t length = std::mbrtowc(&c, bytes.data() + at, bytes.size() - at, &state);
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) ||
            length == 0) {
            ADD_FAILURE() << "not well-formed UTF-8 at byte " << at;
            break;
        }
        decoded.push_back(c);
        at += length;
    }
    std::setlocale(LC_CTYPE, restore.c_str());
    return decoded;
}

struct Locale {
    std::string name;
    std::string locale;
    bool utf8;
    bool asOption; // quoted as an unknown option rather than as TARGET
};

class QuotedControls : public ::testing::TestWithParam<Locale> {};

TEST_P(QuotedControls, ReachTheTerminalAsHarmlessText) {
    const Locale& row = GetParam();
    const std::vector<std::string> arguments =
        row.asOption ? std::vector<std::string>{"--" + everyControl(), "1", "1"}
                     : std::vector<std::string>{everyControl(), "1"};
    const testing::ProgramResult result =
        testing::runProgram(kProgram, arguments, testing::Output::Captured, row.locale);
    EXPECT_EQ(result.exitCode, row.asOption ? 2 : 1);
    const std::string before =
        row.asOption ? "digitry-solve: unknown option '--" : "digitry-solve: '";
    const std::string after = row.asOption ? "'\n" : "' is not a valid integer value.\n";
    ASSERT_EQ(result.err.rfind(before, 0), 0U) << result.err;
    const std::size_t end = result.err.find(after, before.size());
    ASSERT_NE(end, std::string::npos) << result.err;
    const std::string quoted = result.err.substr(before.size(), end - before.size());
    if (row.utf8) {
        EXPECT_TRUE(decodeUtf8(quoted) == expectedCodePoints()) << quoted;
    } else {
        for (const char c : result.err) {
            ASSERT_TRUE((c >= 0x20 && c < 0x7F) || c == '\n') << "byte " << int(c);
        }
        EXPECT_EQ(quoted, expectedAscii());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, QuotedControls,
    ::testing::Values(Locale{"Utf8", "C.UTF-8", true, false},
                      Locale{"Utf8Option", "C.UTF-8", true, true}, Locale{"C", "C", false, false},
                      Locale{"COption", "C", false, true}, Locale{"Posix", "POSIX", false, false},
                      // A locale that is not installed leaves the program in C.
                      Locale{"MissingLocale", "xx_XX.UTF-8", false, false}),
    testing::RowName{});

} // namespace
} // namespace digitry
