#include "app/window_system_check.h"

#include "app/own_options.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

namespace digitry::app {

namespace {

// What `attempt` writes on standard error, taken instead of shown: libxcb writes there the
// reason a server gives for refusing, libwayland why it found no socket, which are better said
// in the program's own one line.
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
    // An empty name would be no name to libxcb, which then opens the display of this process's
    // own DISPLAY, not necessarily the one asked about; to Qt it is no display.
    if (display == nullptr) {
        return "no display (DISPLAY is not set)";
    }
    if (*display == '\0') {
        return "no display (DISPLAY is set but empty)";
    }
    int error = 0;
    int screen = 0;
    const std::string said = standardErrorOf([&] {
        // Asked for the screen, libxcb also checks that the server has it; otherwise it opens
        // the display whatever screen it names, and Qt then aborts on a screen that is not there.
        xcb_connection_t* connection = xcb_connect(display, &screen);
        error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
    });
    if (error == 0) {
        return std::nullopt;
    }
    const std::string shown = display; // quoted as given: the caller makes the line safe to show
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        return "the X server of display '" + shown + "' has no screen " + std::to_string(screen);
    }
    if (error == XCB_CONN_CLOSED_PARSE_ERR) {
        return "the display '" + shown + "' is not one this machine can open";
    }
    if (!said.empty()) {
        return "the X server of display '" + shown + "' refused the connection (" + said + ")";
    }
    return "the X server of display '" + shown + "' cannot be reached";
}

using Getenv = const char* (*)(const char*);

// The folders Qt looks in for a platform plugin: the one -platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH names, then "platforms" under each library path (QT_PLUGIN_PATH,
// Qt's own plugin folder, the program's folder).
QStringList platformPluginFolders(int argc, const char* const* argv, Getenv getenv) {
    QStringList folders;
    if (const auto chosen = qtOptionValue(argc, argv, "platformpluginpath")) {
        folders << QString::fromLocal8Bit(*chosen);
    } else if (const char* path = getenv("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders << QString::fromLocal8Bit(path);
    }
    QStringList libraryPaths;
    if (const char* paths = getenv("QT_PLUGIN_PATH")) {
        libraryPaths =
            QString::fromLocal8Bit(paths).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    }
    libraryPaths << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    libraryPaths << QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
                        .absolutePath();
    for (const QString& path : libraryPaths) {
        folders << path + QStringLiteral("/platforms");
    }
    return folders;
}

// Whether a platform plugin answering to `name` is installed: read from each plugin's metadata,
// as Qt matches them, without loading any.
bool hasPlatformPlugin(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        for (const QFileInfo& file :
             QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files | QDir::Readable)) {
            const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
            if (!metaData.value(u"IID").toString().startsWith(
                    u"org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")) {
                continue;
            }
            const QJsonArray keys = metaData.value(u"MetaData").toObject().value(u"Keys").toArray();
            if (std::any_of(keys.begin(), keys.end(), [&](const QJsonValue& key) {
                    return key.toString().compare(name, Qt::CaseInsensitive) == 0;
                })) {
                return true;
            }
        }
    }
    return false;
}

std::optional<std::string> whyNoCompositor(Getenv getenv) {
    // A parent that hands over its connection in WAYLAND_SOCKET hands it over once: trying it
    // here would leave none for Qt.
    if (getenv("WAYLAND_SOCKET") != nullptr) {
        return std::nullopt;
    }
    const char* display = getenv("WAYLAND_DISPLAY");
    const std::string name = display != nullptr ? display : "wayland-0";
    int error = 0;
    bool connected = false;
    const std::string said = standardErrorOf([&] {
        wl_display* connection = wl_display_connect(name.c_str());
        error = errno;
        connected = connection != nullptr;
        if (connected) {
            wl_display_disconnect(connection);
        }
    });
    if (connected) {
        return std::nullopt;
    }
    std::string because = said.empty() ? std::strerror(error) : said;
    // libwayland's own wording is a sentence ("error: ... not set in the environment.").
    if (because.starts_with("error: ")) {
        because.erase(0, 7);
    }
    if (because.ends_with('.')) {
        because.pop_back();
    }
    return "no Wayland compositor answers on '" + name + "' (" + because + ")";
}

// Qt's list of platforms to try, in order, as it makes it where none is chosen: the default, X,
// after Wayland where the session or the environment names a compositor.
std::string platformList(int argc, const char* const* argv, Getenv getenv) {
    if (auto chosen = qtOptionValue(argc, argv, "platform")) {
        return *chosen;
    }
    if (const char* chosen = getenv("QT_QPA_PLATFORM"); chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    const char* session = getenv("XDG_SESSION_TYPE");
    if (getenv("WAYLAND_DISPLAY") != nullptr ||
        (session != nullptr && std::string_view(session) == "wayland")) {
        return "wayland;xcb";
    }
    return "xcb";
}

// One entry of a platform list ("wayland:option"): as given, and its platform's name in lower
// case, as Qt reads it.
struct PlatformEntry {
    std::string given;
    QString name;
};

std::vector<PlatformEntry> platformEntries(const std::string& list) {
    std::vector<PlatformEntry> entries;
    for (const QString& entry : QString::fromLocal8Bit(list).split(u';', Qt::SkipEmptyParts)) {
        if (const QString name = entry.section(u':', 0, 0).toLower(); !name.isEmpty()) {
            entries.push_back({entry.toLocal8Bit().toStdString(), name});
        }
    }
    return entries;
}

// Why the platform `name` (lower case, as Qt reads it) cannot start, or nothing where it can or
// it is Qt's to judge.
std::optional<std::string> whyNot(const QString& name, int argc, const char* const* argv,
                                  Getenv getenv, const QStringList& pluginFolders) {
    const bool wayland = name.startsWith(u"wayland");
    if (!hasPlatformPlugin(name, pluginFolders)) {
        return "the Qt platform plugin '" + name.toStdString() + "' is not installed" +
               (wayland ? " (package qt6-wayland)" : "");
    }
    if (name == u"xcb") {
        const auto display = qtOptionValue(argc, argv, "display");
        return whyNoXServer(display ? display->c_str() : getenv("DISPLAY"));
    }
    if (wayland) {
        return whyNoCompositor(getenv);
    }
    return std::nullopt;
}

} // namespace

WindowSystemChoice chooseWindowSystem(int argc, const char* const* argv, Getenv getenv) {
    const std::string list = platformList(argc, argv, getenv);
    const std::vector<PlatformEntry> entries = platformEntries(list);
    const QStringList pluginFolders = platformPluginFolders(argc, argv, getenv);
    WindowSystemChoice choice;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (const auto reason = whyNot(entry->name, argc, argv, getenv, pluginFolders)) {
            choice.whyNone += (choice.whyNone.empty() ? "" : ", and ") + *reason;
            continue;
        }
        // This one first, then the rest in their order, those that cannot start last.
        for (auto each = entry; each != entries.end(); ++each) {
            choice.platforms += (choice.platforms.empty() ? "" : ";") + each->given;
        }
        for (auto each = entries.begin(); each != entry; ++each) {
            choice.platforms += ';' + each->given;
        }
        choice.whyNone.clear();
        return choice;
    }
    if (entries.empty()) {
        choice.whyNone = "the platform list '" + list + "' names no platform";
    }
    return choice;
}

} // namespace digitry::app
