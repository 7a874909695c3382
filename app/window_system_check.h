#pragma once

#include <optional>
#include <string>

namespace digitry::app {

// Why no window can be opened, or nothing when one can. Asked before the application object is
// made, since Qt aborts (after advising to reinstall) where its platform cannot start: no
// display at all, or an X server that cannot be reached or refuses the connection. A platform
// chosen by -platform or QT_QPA_PLATFORM other than xcb, or a Wayland display, is left to Qt.
//   getenv: reads the environment (std::getenv in the program, a table in tests)
std::optional<std::string> whyNoWindow(int argc, const char* const* argv,
                                       const char* (*getenv)(const char*));

} // namespace digitry::app
