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
struct CountRequest {
    std::string targetText;
    std::string digitText;
    bool operator==(const CountRequest&) const = default;
};
struct ValuesRequest {
    std::string digitText;
    bool operator==(const ValuesRequest&) const = default;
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

using CommandLine = std::variant<SolveRequest, CountRequest, ValuesRequest, HelpRequest,
                                 VersionRequest, UsageError>;

// Reads the arguments after the program name. The options are "--limit N" (or "--limit=N"),
// "--count", "--values" (DIGITS alone), "--help" (or "-h"), "--version" and "--", which ends them.
// Any other argument that starts with "--", or with "-" and a letter, is an unknown option;
// everything else, "-5" included, is a positional TARGET or DIGITS.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

std::string usageText();
std::string helpText();

} // namespace digitry::cli
