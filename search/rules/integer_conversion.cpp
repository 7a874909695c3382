#include "search/rules/integer_conversion.h"

#include <limits>
#include <string>

namespace digitry {

namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns false when the digits are missing, followed by anything, or out of range.
bool readDecimal(std::string_view digits, bool negative, std::int32_t& value) {
    if (digits.empty()) {
        return false;
    }
    // Accumulate the magnitude in 64 bits; it stops growing past the 32-bit range, so leading
    // zeros of any length and long digit runs never overflow the accumulator.
    constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 31; // |INT32_MIN|
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (!isDecimalDigit(c)) {
            return false;
        }
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > kMaxMagnitude) {
            return false;
        }
    }
    if (!negative && magnitude == kMaxMagnitude) {
        return false;
    }
    const auto pattern = static_cast<std::uint32_t>(negative ? (~magnitude + 1) : magnitude);
    value = static_cast<std::int32_t>(pattern);
    return true;
}

bool readHexadecimal(std::string_view digits, std::int32_t& value) {
    if (digits.empty()) {
        return false;
    }
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            return false;
        }
        if (significant > 0 || digit != 0) {
            if (++significant > 8) {
                return false;
            }
        }
        pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(pattern);
    return true;
}

bool readInteger(std::string_view text, std::int32_t& value) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return false;
    }
    std::string_view rest = text.substr(start);
    switch (rest.front()) {
    case '-':
        return readDecimal(rest.substr(1), true, value);
    case '+':
        return readDecimal(rest.substr(1), false, value);
    case '$':
    case 'x':
    case 'X':
        return readHexadecimal(rest.substr(1), value);
    default:
        break;
    }
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        return readHexadecimal(rest.substr(2), value);
    }
    return readDecimal(rest, false, value);
}

} // namespace

std::int32_t toInteger(std::string_view text) {
    std::int32_t value = 0;
    if (!readInteger(text, value)) {
        throw conversionError(text);
    }
    return value;
}

std::invalid_argument conversionError(std::string_view text) {
    // An error's message is a C string, so a NUL in the text would cut it short and hide the
    // rest; it is shown as the symbol for NUL instead.
    constexpr std::string_view kNulSymbol = "\u2400";
    std::string message;
    message.reserve(text.size() + 32);
    message.append("'");
    for (char c : text) {
        if (c == '\0') {
            message.append(kNulSymbol);
        } else {
            message.push_back(c);
        }
    }
    message.append("' is not a valid integer value");
    return std::invalid_argument(message);
}

} // namespace digitry
