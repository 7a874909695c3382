#pragma once

#include <string_view>

namespace digitry::cli {

// Writes one diagnostic to standard error as "digitry-solve: MESSAGE", with the message made
// safe for a terminal since it may quote what the user gave, then the program's own
// `followingLines` as they are. A diagnostic that cannot be written is given up: there is
// nowhere left to say so.
void tellUser(std::string_view message, std::string_view followingLines = {});

} // namespace digitry::cli
