#pragma once

#include <array>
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

enum class Option { Limit, Count, Values, Help, Version, EndOfOptions };

struct OptionName {
    std::string_view spelling;
    Option option;
    bool takesValue = false; // as the next argument, or after "=" in the same one
};

// Every spelling parseCommandLine takes, the one list it reads them from. An option added here
// is named in --help, the man page, the three completions and the README too: a test of the
// command line reads each of them for every name in this list.
inline constexpr std::array kOptionNames = {
    OptionName{"--limit", Option::Limit, true}, // N lines at most, 0 for all
    OptionName{"--count", Option::Count},       // the number of solutions alone
    OptionName{"--values", Option::Values},     // every reachable value of DIGITS
    OptionName{"-h", Option::Help},
    OptionName{"--help", Option::Help},
    OptionName{"--version", Option::Version},
    OptionName{"--", Option::EndOfOptions}, // what follows is TARGET or DIGITS, whatever it is
};

// Reads the arguments after the program name. The options are "--limit N" (or "--limit=N"),
// "--count", "--values" (DIGITS alone), "--help" (or "-h"), "--version" and "--", which ends them.
// Any other argument that starts with "--", or with "-" and a letter, is an unknown option;
// everything else, "-5" included, is a positional TARGET or DIGITS.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

std::string usageText();
// What a usage error shows after its reason: the usage, and where to read more.
std::string usageErrorText();
std::string helpText();

} // namespace digitry::cli
