#include "terminal/terminal_safe_text.h"

#include "search/rules/utf8_characters.h"

#include <langinfo.h>

namespace digitry::terminal {

namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";

bool isAsciiControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// The UTF-8 bytes of the control picture for a C0 character or DEL: U+2400 + code, and U+2421
// for DEL.
std::string controlPicture(unsigned char code) {
    const unsigned picture = code == 0x7F ? 0x2421U : 0x2400U + code;
    return {static_cast<char>(0xE0U | (picture >> 12U)),
            static_cast<char>(0x80U | ((picture >> 6U) & 0x3FU)),
            static_cast<char>(0x80U | (picture & 0x3FU))};
}

bool isC1Control(std::string_view character) {
    // U+0080 to U+009F: C2 80 to C2 9F. Terminals read U+009B as ESC [ and U+009D as the start
    // of an operating system command (which sets the window title, say).
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

std::string utf8Safe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::string_view character : splitCharacters(text)) {
        const auto lead = static_cast<unsigned char>(character.front());
        if (character.size() == 1 && isAsciiControl(lead)) {
            safe.append(controlPicture(lead));
        } else if ((character.size() == 1 && lead >= 0x80) || isC1Control(character)) {
            safe.append(kReplacementCharacter); // a byte that starts no well-formed sequence
        } else {
            safe.append(character);
        }
    }
    return safe;
}

std::string asciiSafe(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isAsciiControl(byte) || byte >= 0x80) {
            safe.append("\\x").push_back(kHexDigits[byte >> 4U]);
            safe.push_back(kHexDigits[byte & 0xFU]);
        } else {
            safe.push_back(c);
        }
    }
    return safe;
}

} // namespace

CharacterSet localeCharacterSet() {
    const std::string_view codeset = ::nl_langinfo(CODESET);
    return codeset == "UTF-8" ? CharacterSet::Utf8 : CharacterSet::Ascii;
}

std::string terminalSafe(std::string_view text, CharacterSet characterSet) {
    return characterSet == CharacterSet::Utf8 ? utf8Safe(text) : asciiSafe(text);
}

std::string terminalSafe(std::string_view text) {
    return terminalSafe(text, localeCharacterSet());
}

} // namespace digitry::terminal
