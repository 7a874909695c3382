// Any argument list (NUL-separated): every argument quoted on a terminal is harmless, parsing
// never fails to decide, a solve or count request names two of the arguments, and running a
// solve request through the Solve command either completes or ends with an error that has a
// message.
#include "cli/command_line.h"
#include "search/error_report_text.h"
#include "search/rules/utf8_characters.h"
#include "search/solve_command.h"
#include "terminal/terminal_safe_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

class CountingView final : public digitry::SolveView {
public:
    CountingView(std::string target, std::string digits)
        : target_(std::move(target))
        , digits_(std::move(digits)) {}
    std::string targetText() const override { return target_; }
    std::string digitText() const override { return digits_; }
    void clearSolutions() override { count_ = 0; }
    void addSolution(const std::string&) override { ++count_; }
    std::size_t solutionCount() const override { return count_; }
    void showBusyCursor() override { ++busy_; }
    void restoreCursor() noexcept override { --busy_; }
    void showNotice(const std::string&) override {}
    int busy() const { return busy_; }

private:
    std::string target_;
    std::string digits_;
    std::size_t count_ = 0;
    int busy_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    for (std::size_t start = 0; start <= input.size() && arguments.size() < 8;) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }

    for (const std::string_view argument : arguments) {
        // Quoted on a UTF-8 terminal, an argument holds no C0 or C1 control and no DEL.
        const std::string safe =
            digitry::terminal::terminalSafe(argument, digitry::terminal::CharacterSet::Utf8);
        for (const std::string_view character : digitry::splitCharacters(safe)) {
            const auto byte = static_cast<unsigned char>(character.front());
            const bool c1 = character.size() == 2 && byte == 0xC2 &&
                            static_cast<unsigned char>(character[1]) <= 0x9F;
            if ((character.size() == 1 && (byte < 0x20 || byte >= 0x7F)) || c1) {
                std::abort();
            }
        }
        // On any other terminal, it is printable ASCII only.
        for (const char c :
             digitry::terminal::terminalSafe(argument, digitry::terminal::CharacterSet::Ascii)) {
            if (c < 0x20 || c > 0x7E) {
                std::abort();
            }
        }
    }
    const digitry::cli::CommandLine commandLine = digitry::cli::parseCommandLine(arguments);
    if (const auto* usage = std::get_if<digitry::cli::UsageError>(&commandLine)) {
        if (usage->reason.empty()) {
            std::abort();
        }
        return 0;
    }
    const auto isArgument = [&](const std::string& text) {
        return std::find(arguments.begin(), arguments.end(), text) != arguments.end();
    };
    if (const auto* count = std::get_if<digitry::cli::CountRequest>(&commandLine)) {
        if (!isArgument(count->targetText) || !isArgument(count->digitText)) {
            std::abort();
        }
        return 0; // counts are checked against the reference by the differential tests
    }
    const auto* request = std::get_if<digitry::cli::SolveRequest>(&commandLine);
    if (request == nullptr) {
        return 0; // help or version
    }
    if (!isArgument(request->targetText) || !isArgument(request->digitText)) {
        std::abort();
    }
    if (digitry::splitCharacters(request->digitText).size() > 8) {
        return 0; // long searches are the search fuzzer's business, not this one's
    }
    CountingView view(request->targetText, request->digitText);
    try {
        digitry::runSolveCommand(view, std::min<std::size_t>(request->lineLimit, 1000));
        if (view.solutionCount() == 0) {
            std::abort(); // there is always a line, if only "No solutions found"
        }
    } catch (const std::exception& error) {
        if (digitry::errorReportText(error.what()).empty()) {
            std::abort();
        }
    }
    if (view.busy() != 0) {
        std::abort(); // the cursor was not restored
    }
    return 0;
}
