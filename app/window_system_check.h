#pragma once

#include <string>

namespace digitry::app {

// Where the window can be opened. Asked before the application object is made, since Qt
// aborts (after advising to reinstall) where none of the platforms it tries can start. It tries
// them as Qt does: the list of -platform, else of QT_QPA_PLATFORM, else Wayland first where
// WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is "wayland", then X; each entry in turn until one
// would start. An entry starts where its plugin is installed and, for X and Wayland, where the
// display accepts a connection; any other platform is left to Qt.
struct WindowSystemChoice {
    // The list for Qt's -platform: the entry that starts first, then the rest in their order,
    // those that cannot start at the end; so Qt opens the window without first failing aloud
    // on the others. Empty where none can start.
    std::string platforms;
    // Where none can start: why, for each entry.
    std::string whyNone;
};

//   getenv: reads the environment (std::getenv in the program, a table in tests)
WindowSystemChoice chooseWindowSystem(int argc, const char* const* argv,
                                      const char* (*getenv)(const char*));

} // namespace digitry::app
