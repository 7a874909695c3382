#include "app/window_system_check.h"

#include <array>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <xcb/xcb.h>

namespace digitry::app {

namespace {

// The value of Qt's option `name` (-name VALUE or --name VALUE), if given.
std::optional<std::string> qtOption(int argc, const char* const* argv, std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.substr(0, 2) == "--") {
            argument.remove_prefix(1);
        }
        if (argument.substr(0, 1) == "-" && argument.substr(1) == name) {
            return std::string(argv[i + 1]);
        }
    }
    return std::nullopt;
}

// The platform's name from a list such as "xcb:option;wayland", as Qt reads it: the first.
std::string firstPlatform(std::string_view list) {
    list = list.substr(0, list.find(';'));
    return std::string(list.substr(0, list.find(':')));
}

// What the user set, made safe to print: no control characters reach the terminal.
std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return shown;
}

// What `attempt` writes on standard error, taken instead of shown: libxcb writes there the
// reason a server gives for refusing, which is better said in the program's own one line.
template <typename Attempt> std::string standardErrorOf(Attempt attempt) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        attempt();
        return {};
    }
    // A reason longer than the pipe holds is cut rather than left to block the write.
    fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    const int saved = dup(STDERR_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    attempt();
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(pipeEnds[1]);
    std::string text;
    std::array<char, 512> buffer{};
    for (ssize_t got; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::optional<std::string> whyNoXServer(const char* display) {
    if (display == nullptr || *display == '\0') {
        return "no display (DISPLAY is not set)";
    }
    int error = 0;
    const std::string said = standardErrorOf([&] {
        xcb_connection_t* connection = xcb_connect(display, nullptr);
        error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
    });
    if (error == 0) {
        return std::nullopt;
    }
    const std::string shown = printable(display);
    if (error == XCB_CONN_CLOSED_PARSE_ERR || error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        return "the display '" + shown + "' is not one this machine can open";
    }
    if (!said.empty()) {
        return "the X server of display '" + shown + "' refused the connection (" +
               printable(said) + ")";
    }
    return "the X server of display '" + shown + "' cannot be reached";
}

} // namespace

std::optional<std::string> whyNoWindow(int argc, const char* const* argv,
                                       const char* (*getenv)(const char*)) {
    const auto set = [getenv](const char* name) {
        const char* value = getenv(name);
        return value != nullptr && *value != '\0';
    };
    std::string platform;
    if (const auto chosen = qtOption(argc, argv, "platform")) {
        platform = firstPlatform(*chosen);
    } else if (set("QT_QPA_PLATFORM")) {
        platform = firstPlatform(getenv("QT_QPA_PLATFORM"));
    } else if (set("WAYLAND_DISPLAY")) {
        return std::nullopt;
    } else {
        platform = "xcb";
    }
    if (platform != "xcb") {
        return std::nullopt;
    }
    const auto display = qtOption(argc, argv, "display");
    return whyNoXServer(display ? display->c_str() : getenv("DISPLAY"));
}

} // namespace digitry::app
