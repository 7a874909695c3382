/*
 * Splits a digit text once, in the constructor, and converts the characters to numbers only in
 * values(), so a text of accepted length can still throw there. The stored characters are views
 * into the caller's text, which must outlive the object.
 */
#include "search/rules/digit_text.h"

#include "search/rules/digit_value.h"
#include "search/rules/search_limits.h"
#include "search/rules/utf8_characters.h"

#include <stdexcept>
#include <string>

namespace digitry {

DigitText::DigitText(std::string_view text)
    : characters_(splitCharacters(text)) {
    if (characters_.empty()) {
        throw std::out_of_range("Range check error");
    }
    // Characters are counted, not bytes: 14 two-byte characters, 28 bytes, still pass here.
    if (characters_.size() > kMaxSearchDigits) {
        throw std::length_error("At most " + std::to_string(kMaxSearchDigits) +
                                " source digits can be searched");
    }
}

std::vector<Word> DigitText::values() const {
    // A loop, not std::transform, which does not promise to go from left to right.
    std::vector<Word> values;
    values.reserve(characters_.size());
    for (const std::string_view character : characters_) {
        // cppcheck-suppress useStlAlgorithm
        values.push_back(static_cast<Word>(digitValue(character)));
    }
    return values;
}

} // namespace digitry
