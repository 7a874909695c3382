#pragma once

#include "search/rules/wrapping_arithmetic.h"

#include <string_view>
#include <vector>

namespace digitry {

// A digit text as every search reads it: split into its characters (a character of several
// UTF-8 bytes is one), and refused when empty ("Range check error") or longer than
// kMaxSearchDigits characters. The characters' values are read apart, since the literal
// search reads each when it needs it and the engine all of them at once.
class DigitText {
public:
    explicit DigitText(std::string_view text);

    [[nodiscard]] const std::vector<std::string_view>& characters() const { return characters_; }
    [[nodiscard]] std::size_t length() const { return characters_.size(); }

    // The value of every character, read from left to right, so that a character that is not
    // a digit is reported as the leftmost one, before any line has been handed over.
    [[nodiscard]] std::vector<Word> values() const;

private:
    std::vector<std::string_view> characters_;
};

} // namespace digitry
