#include "app/own_options.h"

#include "digitry/version.h"

#include <string_view>

namespace digitry::app {

OwnOption ownOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return OwnOption::Help;
        }
        if (argument == "--version") {
            return OwnOption::Version;
        }
    }
    return OwnOption::None;
}

std::string helpText() {
    return "Usage: digitry [Qt options]\n"
           "Opens a window that puts + - * / between digits to reach a target value.\n"
           "\n"
           "  -h, --help  show this help and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "Qt's own options are taken as well, such as -platform offscreen.\n"
           "Without a display, digitry-solve TARGET DIGITS lists the same solutions.\n";
}

std::string versionText() {
    return std::string("digitry ") + kVersion + '\n';
}

} // namespace digitry::app
