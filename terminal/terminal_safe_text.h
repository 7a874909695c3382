#pragma once

#include <string>
#include <string_view>

namespace digitry::terminal {

// How a terminal reads the bytes it is sent, as far as quoting is concerned. In UTF-8 the
// controls are C0, DEL and U+0080 to U+009F; in any other set they may be every byte from 0x80
// to 0x9F as well (an 8-bit terminal reads 0x9B as ESC [), so there only plain ASCII is safe.
enum class CharacterSet { Utf8, Ascii };

// The character set of the locale in force (main sets it from the environment): UTF-8 when
// nl_langinfo(CODESET) says so, plain ASCII for anything else.
CharacterSet localeCharacterSet();

// Text a user gave, made fit to quote on a terminal that reads `characterSet`: nothing in it can
// steer the terminal.
// - UTF-8: C0 control characters and DEL become their control pictures (U+2400 to U+2421), and
//   C1 controls and every byte that is not part of well-formed UTF-8 become U+FFFD.
// - ASCII: printable ASCII stays as it is, and every other byte becomes \xNN (ESC is \x1b).
std::string terminalSafe(std::string_view text, CharacterSet characterSet);

// The same in the character set of the locale in force.
std::string terminalSafe(std::string_view text);

} // namespace digitry::terminal
