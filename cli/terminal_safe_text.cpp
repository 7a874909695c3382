#include "cli/terminal_safe_text.h"

#include "search/utf8_characters.h"

namespace digitry::cli {

namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";

// The UTF-8 bytes of the control picture for a C0 character or DEL: U+2400 + code, and U+2421
// for DEL.
std::string controlPicture(unsigned char code) {
    const unsigned picture = code == 0x7F ? 0x2421U : 0x2400U + code;
    return {static_cast<char>(0xE0U | (picture >> 12U)),
            static_cast<char>(0x80U | ((picture >> 6U) & 0x3FU)),
            static_cast<char>(0x80U | (picture & 0x3FU))};
}

bool isC1Control(std::string_view character) {
    // U+0080 to U+009F: C2 80 to C2 9F. Some terminals read U+009B as the start of a control
    // sequence, just as ESC [.
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

} // namespace

std::string terminalSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::string_view character : splitCharacters(text)) {
        const auto lead = static_cast<unsigned char>(character.front());
        if (character.size() == 1 && (lead < 0x20 || lead == 0x7F)) {
            safe.append(controlPicture(lead));
        } else if ((character.size() == 1 && lead >= 0x80) || isC1Control(character)) {
            safe.append(kReplacementCharacter); // a byte that starts no well-formed sequence
        } else {
            safe.append(character);
        }
    }
    return safe;
}

} // namespace digitry::cli
