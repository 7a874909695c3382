#pragma once

#include <string_view>

namespace digitry {

// The value of one character of a digit text, read as a one-character integer: 0 to 9 for the
// decimal digits. Any other character, however many bytes it takes, throws the conversion error
// that quotes it.
int digitValue(std::string_view character);

} // namespace digitry
