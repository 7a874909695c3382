#pragma once

#include <string>
#include <string_view>

namespace digitry {

// The text an error report shows for an error message: the message with a period added when
// its last character's code is above that of the period, so "Range check error" ends with one
// and a message ending in '.', ' ' or ')' is left as it is.
std::string errorReportText(std::string_view message);

} // namespace digitry
