/*
 * Turns the argument list into a single request or usage error, and holds the usage and help
 * texts. parseCommandLine walks the arguments once, using the helpers before it to tell options
 * from positionals, and returns from inside the loop on help, version or a malformed option.
 * Checks on combined options and on the number of positionals wait until the loop ends, so they
 * hold in whatever order the arguments came. TARGET and DIGITS are passed on as text, unparsed.
 */
#include "cli/command_line.h"

#include "search/rules/search_limits.h"

#include <charconv>
#include <optional>
#include <vector>

namespace digitry::cli {

namespace {

// The whole text must be decimal digits that fit a size_t: "12" gives 12 and "0" gives 0, while
// "", "12x", " 5" and an overflowing number give nullopt.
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

// Compares ranges instead of calling std::isalpha, whose answer depends on the locale and which is
// undefined for negative char values.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "--x" or "-x" with a letter: spelt as an option, so a mistyped one is not taken for TARGET.
// A minus and a digit is a negative TARGET, and "-" alone is positional.
bool looksLikeOption(std::string_view argument) {
    return argument.starts_with("--") ||
           (argument.size() >= 2 && argument[0] == '-' && isAsciiLetter(argument[1]));
}

// The option an argument names: its whole spelling, or one that takes a value and "=" after
// it. Names are read whole, never as a prefix of something longer ("--limits", "--count5").
const OptionName* optionNamed(std::string_view argument) {
    for (const OptionName& name : kOptionNames) {
        // "--limit=5" matches through the second half; "--count=5" matches nothing, since --count
        // takes no value, and ends up as an unknown option.
        if (argument == name.spelling || (name.takesValue && argument.starts_with(name.spelling) &&
                                          argument.substr(name.spelling.size()).starts_with('='))) {
            return &name;
        }
    }
    return nullptr;
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    // Views into the caller's arguments; the returned request copies them into strings of its own.
    std::vector<std::string_view> positional;
    std::optional<std::size_t> lineLimit;
    bool count = false;
    bool values = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Once "--" has been read, even "-x" or a second "--" is positional.
        if (optionsEnded || !looksLikeOption(argument)) {
            positional.push_back(argument);
            continue;
        }
        const OptionName* const named = optionNamed(argument);
        if (named == nullptr) {
            return UsageError{"unknown option '" + std::string(argument) + "'"};
        }
        switch (named->option) {
        case Option::EndOfOptions:
            optionsEnded = true;
            break;
        case Option::Help:
            // Returns before later arguments are looked at, so "--help --bogus" shows the help
            // while "--bogus --help" is a usage error.
            return HelpRequest{};
        case Option::Version:
            return VersionRequest{};
        case Option::Count:
            count = true;
            break;
        case Option::Values:
            values = true;
            break;
        case Option::Limit: {
            std::string_view value;
            if (argument.size() > named->spelling.size()) { // "--limit=N"
                // "--limit=" leaves an empty value here, which readLimit rejects.
                value = argument.substr(named->spelling.size() + 1);
            } else if (i + 1 == arguments.size()) {
                return UsageError{"--limit needs a number"};
            } else {
                // Stepping i keeps the value from being read again as an argument. It is taken
                // whatever it looks like, so "--limit --count" fails as a bad number.
                value = arguments[++i];
            }
            // A repeated --limit overwrites the earlier one, so the last counts.
            lineLimit = readLimit(value);
            if (!lineLimit) {
                return UsageError{"--limit takes a whole number of lines, 0 for no limit"};
            }
            break;
        }
        }
    }
    if (values) {
        if (count) {
            return UsageError{"--values counts every value and takes no --count"};
        }
        if (lineLimit) {
            return UsageError{"--values lists every value and takes no --limit"};
        }
        // Two positionals get a message of their own, as TARGET was probably given too; none, or
        // three and more, get the general one below.
        if (positional.size() == 2) {
            return UsageError{"--values takes DIGITS alone, no TARGET"};
        }
        if (positional.size() != 1) {
            return UsageError{"expected DIGITS after --values"};
        }
        return ValuesRequest{std::string(positional[0])};
    }
    // Tests whether a limit was given, not its value, so "--count --limit 0" is refused as well.
    if (count && lineLimit) {
        return UsageError{"--count counts every solution and takes no --limit"};
    }
    if (positional.size() != 2) {
        return UsageError{"expected TARGET and DIGITS"};
    }
    if (count) {
        return CountRequest{std::string(positional[0]), std::string(positional[1])};
    }
    // Only an absent --limit takes the default; an explicit 0 is kept and means no limit.
    return SolveRequest{std::string(positional[0]), std::string(positional[1]),
                        lineLimit.value_or(kDefaultLineLimit)};
}

std::string usageText() {
    return "Usage: digitry-solve [--limit N | --count] [--] TARGET DIGITS\n"
           "       digitry-solve --values [--] DIGITS\n";
}

std::string usageErrorText() {
    return usageText() + "Try 'digitry-solve --help' for more.\n";
}

// The default of 100 is spelt out in this text, not built from kDefaultLineLimit, so the two must
// be changed together.
std::string helpText() {
    return usageText() +
           "Writes + - * / or nothing into each gap between the DIGITS and prints every\n"
           "expression whose value is TARGET, one per line, in a fixed order.\n"
           "Multiplication and division come before addition and subtraction, a division\n"
           "must be exact, and arithmetic is on signed 32-bit integers.\n"
           "\n"
           "TARGET is a signed 32-bit integer: decimal with an optional sign, or hexadecimal\n"
           "after $, x or 0x ($ffffffff is -1). DIGITS holds at most 14 decimal digits.\n"
           "\n"
           "  --limit N, --limit=N  stop after N solutions (default 100, 0 for no limit)\n"
           "  --count               print only how many solutions there are, counting all\n"
           "  --values              print every value the DIGITS can make, in increasing\n"
           "                        order, each with how many expressions make it\n"
           "  -h, --help            show this help and exit\n"
           "  --version             show the version and exit\n"
           "  --                    end of options (-5 needs none: a minus and a digit is\n"
           "                        a TARGET)\n"
           "\n"
           "On a terminal each line appears as it is found; into a file or a pipe the lines\n"
           "are written in large blocks.\n"
           "\n"
           "Examples: digitry-solve 10 99999\n"
           "          digitry-solve --count 0 12345678901234\n"
           "          digitry-solve --values 123\n"
           "\n"
           "Exit status: 0 when the search ran (also when it found nothing or was capped),\n"
           "1 for bad TARGET or DIGITS or output that could not be written, 2 for a usage\n"
           "error.\n";
}

} // namespace digitry::cli
