/*
 * Sorts the command line into the program's own options, Qt's options and mistakes, and builds the
 * texts printed in answer. Both argument walks, the one that decides how to start and the one that
 * looks up a Qt option's value, read each word through the same table lookup. They must agree on
 * which options consume the following word, or a value would be taken for an option in one of
 * them. Scanning starts at index 1, past the program name.
 */
#include "app/own_options.h"

#include "digitry/version.h"

#include <algorithm>
#include <array>

namespace digitry::app {

namespace {

struct QtOption {
    std::string_view name; // without its leading '-'
    bool takesValue;
    bool takesJoinedValue; // also as -name=VALUE
};

// The options Qt 6 takes from the command line of a widgets program on Linux: QGuiApplication's,
// QApplication's, and those of the xcb platform. Each is also accepted with two dashes, as Qt
// does.
constexpr std::array kQtOptions{
    QtOption{"platform", true, false},
    QtOption{"platformpluginpath", true, false},
    QtOption{"platformtheme", true, false},
    QtOption{"plugin", true, false},
    QtOption{"qwindowgeometry", true, false},
    QtOption{"geometry", true, false},
    QtOption{"qwindowtitle", true, false},
    QtOption{"title", true, false},
    QtOption{"qwindowicon", true, false},
    QtOption{"icon", true, false},
    QtOption{"session", true, false},
    QtOption{"style", true, true},
    QtOption{"stylesheet", true, true},
    QtOption{"display", true, false},
    QtOption{"name", true, false},
    QtOption{"visual", true, false},
    QtOption{"reverse", false, false},
    QtOption{"testability", false, false},
    QtOption{"widgetcount", false, false},
    QtOption{"nograb", false, false},
    QtOption{"dograb", false, false},
};

// One argument as Qt reads it: which of its options, and whether the value is joined with '='.
struct QtArgument {
    const QtOption* option = nullptr;
    std::optional<std::string_view> joinedValue;
};

// The result borrows: option points into the static table, while joinedValue views the caller's
// text and is valid only as long as that text.
QtArgument readQtArgument(std::string_view argument) {
    // Drops one dash of two, so "--style" and "-style" meet the same test below; "---style" keeps
    // a dash too many and matches nothing.
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    if (!argument.starts_with('-')) {
        return {};
    }
    argument.remove_prefix(1);
    for (const QtOption& option : kQtOptions) {
        if (argument == option.name) {
            return {&option, std::nullopt};
        }
        // The '=' must follow the name directly: "stylesheet=a.qss" also starts with "style", but
        // the rest is "sheet=a.qss", so the loop goes on to the stylesheet entry.
        if (option.takesJoinedValue && argument.starts_with(option.name) &&
            argument.substr(option.name.size()).starts_with('=')) {
            return {&option, argument.substr(option.name.size() + 1)};
        }
    }
    return {};
}

bool isOwnOption(std::string_view argument) {
    return argument == "--help" || argument == "-h" || argument == "--version";
}

} // namespace

// The first own option or mistake ends the walk, so "--help bad" gives the help and "bad --help" a
// usage error.
StartRequest readStartRequest(int argc, const char* const* argv) {
    StartRequest request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const QtArgument qt = readQtArgument(argument);
        if (isOwnOption(argument)) {
            request.option = argument == "--version" ? OwnOption::Version : OwnOption::Help;
            return request;
        }
        if (qt.option == nullptr) {
            request.option = OwnOption::UsageError;
            request.usageError =
                argument.starts_with('-') ? "unknown option '" : "unexpected argument '";
            request.usageError += std::string(argument) + "'";
            return request;
        }
        // The increment comes last so that it runs only for a separate value, which is then
        // skipped unread: in "-title --help" the help option is just a title. With "-title" as the
        // last word, i reaches argc and the value is missing.
        if (qt.option->takesValue && !qt.joinedValue && ++i == argc) {
            request.option = OwnOption::UsageError;
            request.usageError = "option '" + std::string(argument) + "' needs a value";
            return request;
        }
    }
    return request;
}

std::optional<std::string> qtOptionValue(int argc, const char* const* argv, std::string_view name) {
    std::optional<std::string> found;
    for (int i = 1; i < argc; ++i) {
        const QtArgument qt = readQtArgument(argv[i]);
        if (qt.option == nullptr || !qt.option->takesValue) {
            continue;
        }
        std::optional<std::string_view> value = qt.joinedValue;
        // Values of other options are consumed too, so in "-title -platform" the second word is
        // not mistaken for an option. A last option without its value leaves found as it was.
        if (!value && i + 1 < argc) {
            value = argv[++i];
        }
        // Qt takes the last one given.
        if (value && qt.option->name == name) {
            found = std::string(*value);
        }
    }
    return found;
}

std::string usageText() {
    return "Usage: digitry [Qt options]\n";
}

std::string helpText() {
    return usageText() +
           "Opens a window that puts + - * / between digits to reach a target value.\n"
           "\n"
           "  -h, --help  show this help and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "Qt's own options are taken as well, such as -platform offscreen, -style Fusion\n"
           "or -reverse.\n"
           "Without a display, digitry-solve TARGET DIGITS lists the same solutions.\n";
}

std::string versionText() {
    return std::string("digitry ") + kVersion + '\n';
}

} // namespace digitry::app
