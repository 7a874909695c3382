#pragma once

#include <string>

namespace digitry::app {

// What digitry's own options ask for. They are read before Qt sees the arguments; every other
// argument is Qt's (-platform, -style, ...).
enum class OwnOption { None, Help, Version };

OwnOption ownOption(int argc, const char* const* argv);

std::string helpText();
std::string versionText();

} // namespace digitry::app
