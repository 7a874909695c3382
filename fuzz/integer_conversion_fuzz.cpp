// Any bytes as a target text: the conversion either gives a value that a second, independent
// reading of the same rules agrees with, or fails with the message that quotes the text.
#include "search/rules/integer_conversion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

int hexValue(char c) {
    const char* digits = "0123456789abcdef";
    const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    const char* found = std::strchr(digits, lower);
    // strchr also matches the terminating NUL, so without the second test a NUL byte would count
    // as digit 16.
    return (found != nullptr && lower != '\0') ? static_cast<int>(found - digits) : -1;
}

// The rules read a second way: position by position, with a 64-bit accumulator that stops
// growing once it is out of range.
std::optional<std::int32_t> independentReading(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    bool hexadecimal = false;
    // A sign and a hexadecimal prefix exclude each other: in "-$1" the '$' is left for the digit
    // loop, which refuses it.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    } else if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hexadecimal = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexadecimal = true;
        i += 2;
    }
    // Nothing is left after the spaces, sign or prefix, so an empty text, "-" and "0x" have no
    // value.
    if (i == text.size()) {
        return std::nullopt;
    }
    const std::uint64_t base = hexadecimal ? 16 : 10;
    std::uint64_t value = 0;
    int significant = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0 || static_cast<std::uint64_t>(digit) >= base) {
            return std::nullopt;
        }
        // Leading zeros do not count towards the eight digits a hexadecimal text may have, so
        // "$0000000001" is 1.
        if (value != 0 || digit != 0) {
            ++significant;
        }
        // The value stays below 2^44, so it cannot overflow, and once past 2^40 it remains out of
        // range for the check below. Later characters are still checked as digits.
        if (value < (std::uint64_t{1} << 40)) {
            value = value * base + static_cast<std::uint64_t>(digit);
        }
    }
    if (hexadecimal) {
        if (significant > 8) {
            return std::nullopt;
        }
        // Eight hexadecimal digits fill the 32 bits, sign included: "$FFFFFFFF" is -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    // Negating in 64 bits before the range check lets "-2147483648" through while "2147483648" is
    // refused.
    const std::int64_t signedValue =
        negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(signedValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = independentReading(text);
    try {
        const std::int32_t value = digitry::toInteger(text);
        if (!expected || *expected != value) {
            std::abort();
        }
    } catch (const std::invalid_argument& error) {
        std::string shown;
        for (char c : text) {
            // The expected message shows a NUL byte as a visible symbol; what() is a C string,
            // which a raw NUL would cut short.
            shown += c == '\0' ? std::string("\u2400") : std::string(1, c);
        }
        const std::string message = "'" + shown + "' is not a valid integer value";
        // A refusal is wrong too when the independent reading found a value, whatever the message
        // says.
        if (expected || error.what() != message) {
            std::abort();
        }
    }
    return 0;
}
