#pragma once

#include <string_view>
#include <vector>

namespace digitry {

// Splits UTF-8 text into its characters, so that an error can quote a whole character and a
// length counts what the user sees. A byte that does not start a well-formed sequence stands
// on its own as one character.
std::vector<std::string_view> splitCharacters(std::string_view text);

} // namespace digitry
