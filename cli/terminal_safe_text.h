#pragma once

#include <string>
#include <string_view>

namespace digitry::cli {

// Text a user gave, made fit to quote on a terminal: nothing in it can steer the terminal.
// C0 control characters and DEL become their visible control pictures (U+2400 to U+2421), and
// C1 controls and every byte that is not part of well-formed UTF-8 become U+FFFD.
std::string terminalSafe(std::string_view text);

} // namespace digitry::cli
