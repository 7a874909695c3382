// Every option the command line takes is named wherever a user looks for it: --help, the man
// page's OPTIONS, each shell's completion and the README; and the README's synopsis is the
// usage the program prints. The names come from the parser's own list, so that an option added
// there and missed in one of these fails here.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace digitry::cli {
namespace {

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(file) << "cannot read " << path;
    return text.str();
}

std::string sourceFile(const std::string& path) {
    return fileText(std::string(DIGITRY_SOURCE_DIR) + "/" + path);
}

std::string escapedForRegex(std::string_view text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\-])");
    return std::regex_replace(std::string(text), special, R"(\$&)");
}

// Whether `text` has `word` standing alone: not inside a longer option or word ("-h" is not in
// "--help", nor "--" in "--limit").
bool namesWord(const std::string& text, std::string_view word) {
    const std::regex alone("(^|[^A-Za-z0-9-])" + escapedForRegex(word) + "($|[^A-Za-z0-9-])");
    return std::regex_search(text, alone);
}

// The man page's OPTIONS section, as a reader sees it: roff's "\-" is a minus, and font changes
// ("\fB") show as nothing.
std::string manPageOptions() {
    const std::string page = fileText(DIGITRY_SOLVE_MAN_PAGE);
    const std::size_t start = page.find("\n.SH OPTIONS\n");
    EXPECT_NE(start, std::string::npos) << "no OPTIONS section in " << DIGITRY_SOLVE_MAN_PAGE;
    const std::size_t end = page.find("\n.SH ", start + 1);
    std::string options = page.substr(start, end == std::string::npos ? end : end - start);
    options = std::regex_replace(options, std::regex(R"(\\f[BIRP])"), "");
    return std::regex_replace(options, std::regex(R"(\\-)"), "-");
}

// fish names a long option without its dashes ("-l limit") and a short one by its letter
// ("-s h").
std::string fishSpelling(std::string_view option) {
    return option.starts_with("--") ? "-l " + std::string(option.substr(2))
                                    : "-s " + std::string(option.substr(1));
}

TEST(EveryOption, IsInTheHelp) {
    const std::string help = helpText();
    for (const OptionName& name : kOptionNames) {
        EXPECT_TRUE(namesWord(help, name.spelling)) << name.spelling;
    }
}

TEST(EveryOption, IsInTheManPagesOptions) {
    const std::string options = manPageOptions();
    for (const OptionName& name : kOptionNames) {
        EXPECT_TRUE(namesWord(options, name.spelling)) << name.spelling;
    }
}

TEST(EveryOption, IsInTheReadme) {
    const std::string readme = sourceFile("README.md");
    for (const OptionName& name : kOptionNames) {
        EXPECT_TRUE(namesWord(readme, name.spelling)) << name.spelling;
    }
}

TEST(EveryOption, IsInEachShellsCompletion) {
    const std::string bash = sourceFile("cli/completions/digitry-solve.bash");
    const std::string zsh = sourceFile("cli/completions/_digitry-solve");
    const std::string fish = sourceFile("cli/completions/digitry-solve.fish");
    for (const OptionName& name : kOptionNames) {
        EXPECT_TRUE(namesWord(bash, name.spelling)) << "bash: " << name.spelling;
        if (name.option == Option::EndOfOptions) {
            // zsh's _arguments ends the options at "--" when given -S, and fish always does:
            // neither completion names it.
            EXPECT_TRUE(zsh.find("_arguments -S ") != std::string::npos) << "zsh: -S";
            continue;
        }
        EXPECT_TRUE(namesWord(zsh, name.spelling)) << "zsh: " << name.spelling;
        const std::regex fishOption("complete -c digitry-solve .*" +
                                    escapedForRegex(fishSpelling(name.spelling)) + "( |$)");
        EXPECT_TRUE(std::regex_search(fish, fishOption)) << "fish: " << name.spelling;
    }
}

TEST(TheReadmesSynopsis, IsTheUsageTheProgramPrints) {
    const std::string readme = sourceFile("README.md");
    std::istringstream usage(usageText());
    for (std::string line; std::getline(usage, line);) {
        // "Usage: digitry-solve ..." and its continuation lines, indented to match.
        const std::string synopsis = line.substr(line.find("digitry-solve"));
        EXPECT_NE(readme.find("\n    " + synopsis + "\n"), std::string::npos) << synopsis;
    }
}

} // namespace
} // namespace digitry::cli
