#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace digitry::cli {

struct SolveRequest {
    std::string targetText;
    std::string digitText;
    std::size_t lineLimit;
    bool operator==(const SolveRequest&) const = default;
};
struct HelpRequest {
    bool operator==(const HelpRequest&) const = default;
};
struct VersionRequest {
    bool operator==(const VersionRequest&) const = default;
};
struct UsageError {
    std::string reason;
    bool operator==(const UsageError&) const = default;
};

using CommandLine = std::variant<SolveRequest, HelpRequest, VersionRequest, UsageError>;

// Reads the arguments after the program name. Only "--limit N", "--help", "--version" and "--"
// are options; everything else, "-5" included, is a positional TARGET or DIGITS.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

std::string usageText();
std::string helpText();

} // namespace digitry::cli
