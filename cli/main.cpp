#include "cli/command_line.h"
#include "cli/terminal_view.h"
#include "cli/write_all.h"
#include "digitry/version.h"
#include "search/error_report_text.h"
#include "search/solve_command.h"

#include <csignal>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

enum ExitCode { kSuccess = 0, kInputError = 1, kUsageError = 2 };

void tell(int fileDescriptor, const std::string& text) {
    try {
        digitry::cli::writeAll(fileDescriptor, text);
    } catch (const std::system_error&) {
    }
}

int solve(const digitry::cli::SolveRequest& request) {
    digitry::cli::TerminalView view(request.targetText, request.digitText);
    try {
        digitry::runSolveCommand(view, request.lineLimit);
    } catch (const std::system_error& error) {
        // A reader that stops early (| head) is not a failure, but any other lost line is.
        if (error.code() == std::errc::broken_pipe) {
            return kSuccess;
        }
        tell(STDERR_FILENO, std::string("digitry-solve: ") + error.what() + '\n');
        return kInputError;
    } catch (const std::exception& error) {
        tell(STDERR_FILENO, digitry::errorReportText(error.what()) + '\n');
        return kInputError;
    }
    return kSuccess;
}

int run(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const digitry::cli::CommandLine commandLine = digitry::cli::parseCommandLine(arguments);
    return std::visit(
        [](const auto& request) -> int {
            using Request = std::decay_t<decltype(request)>;
            if constexpr (std::is_same_v<Request, digitry::cli::SolveRequest>) {
                return solve(request);
            } else if constexpr (std::is_same_v<Request, digitry::cli::HelpRequest>) {
                tell(STDOUT_FILENO, digitry::cli::helpText());
                return kSuccess;
            } else if constexpr (std::is_same_v<Request, digitry::cli::VersionRequest>) {
                tell(STDOUT_FILENO, std::string("digitry-solve ") + digitry::kVersion + '\n');
                return kSuccess;
            } else {
                tell(STDERR_FILENO, "digitry-solve: " + request.reason + '\n' +
                                        digitry::cli::usageText() +
                                        "Try 'digitry-solve --help' for more.\n");
                return kUsageError;
            }
        },
        commandLine);
}

} // namespace

int main(int argc, char** argv) {
    // Broken pipes are reported by write() instead, so they can end the search quietly.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return run(argc, argv);
    } catch (const std::exception& error) { // out of memory, say: still a clear report
        tell(STDERR_FILENO, std::string("digitry-solve: ") + error.what() + '\n');
        return kInputError;
    }
}
