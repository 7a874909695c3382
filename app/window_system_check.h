#pragma once

#include <optional>
#include <string>

namespace digitry::app {

// Why no window can be opened, or nothing when one can. Asked before the application object is
// made, since Qt aborts (after advising to reinstall) where none of the platforms it tries can
// start. It tries them as Qt does: the list of -platform, else of QT_QPA_PLATFORM, else Wayland
// first where WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is "wayland", then X; each entry in
// turn until one would start. An entry starts where its plugin is installed and, for X and
// Wayland, where the display accepts a connection; any other platform is left to Qt.
//   getenv: reads the environment (std::getenv in the program, a table in tests)
std::optional<std::string> whyNoWindow(int argc, const char* const* argv,
                                       const char* (*getenv)(const char*));

} // namespace digitry::app
