#include "cli/command_line.h"

#include "search/search_limits.h"

#include <charconv>
#include <optional>
#include <vector>

namespace digitry::cli {

namespace {

std::optional<std::size_t> readLimit(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no '+' but does take '-' for signed types only; a size_t rules it out.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The only options; "-5" and every other argument are positional.
bool isOption(std::string_view argument) {
    return argument == "--help" || argument == "--version" || argument == "--limit";
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    std::vector<std::string_view> positional;
    std::size_t lineLimit = kDefaultLineLimit;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !isOption(argument)) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--help") {
            return HelpRequest{};
        }
        if (argument == "--version") {
            return VersionRequest{};
        }
        if (i + 1 == arguments.size()) {
            return UsageError{"--limit needs a number"};
        }
        const std::optional<std::size_t> limit = readLimit(arguments[++i]);
        if (!limit) {
            return UsageError{"--limit takes a whole number of lines, 0 for no limit"};
        }
        lineLimit = *limit;
    }
    if (positional.size() != 2) {
        return UsageError{"expected TARGET and DIGITS"};
    }
    return SolveRequest{std::string(positional[0]), std::string(positional[1]), lineLimit};
}

std::string usageText() {
    return "Usage: digitry-solve [--limit N] [--] TARGET DIGITS\n";
}

std::string helpText() {
    return usageText() +
           "Writes + - * / or nothing into each gap between the DIGITS and prints every\n"
           "expression whose value is TARGET, one per line, in a fixed order.\n"
           "Multiplication and division come before addition and subtraction, a division\n"
           "must be exact, and arithmetic is on signed 32-bit integers.\n"
           "\n"
           "  --limit N   stop after N solutions (default 100, 0 for no limit)\n"
           "  --help      show this help and exit\n"
           "  --version   show the version and exit\n"
           "  --          end of options (-5 needs none: only these four are options)\n"
           "\n"
           "Example: digitry-solve 10 99999\n"
           "\n"
           "Exit status: 0 when the search ran (also when it found nothing or was capped),\n"
           "1 for bad TARGET or DIGITS, 2 for a usage error.\n";
}

} // namespace digitry::cli
