#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace digitry {

// Reads text as a signed 32-bit integer: leading spaces, then an optional sign and decimal
// digits, or (without a sign) a "$", "x", "X", "0x" or "0X" prefix and at most eight significant
// hexadecimal digits taken as a 32-bit pattern. The digits must run to the end of the text.
// Throws the error of conversionError(text) otherwise.
std::int32_t toInteger(std::string_view text);

// The one error every failed conversion raises; its message quotes the whole text, with any
// NUL shown as U+2400 so that the message is never cut short.
std::invalid_argument conversionError(std::string_view text);

} // namespace digitry
