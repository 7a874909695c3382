#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace digitry::app {

// What the command line asks for. digitry's own options are read before Qt sees the arguments;
// Qt's options (-platform, -style, -reverse, ...) are left to Qt, and anything else is a usage
// error, since digitry takes no arguments of its own.
enum class OwnOption { None, Help, Version, UsageError };

struct StartRequest {
    OwnOption option = OwnOption::None;
    std::string usageError; // for UsageError: what is wrong, quoting the argument as given
};

StartRequest readStartRequest(int argc, const char* const* argv);

// The value given to Qt's option `name` (-name VALUE, --name VALUE or -name=VALUE), if any.
std::optional<std::string> qtOptionValue(int argc, const char* const* argv, std::string_view name);

std::string usageText();
std::string helpText();
std::string versionText();

} // namespace digitry::app
