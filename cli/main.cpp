#include "cli/command_line.h"
#include "cli/diagnostic.h"
#include "cli/line_output.h"
#include "cli/terminal_view.h"
#include "cli/value_lines.h"
#include "cli/write_all.h"
#include "digitry/version.h"
#include "search/count_solutions.h"
#include "search/error_report_text.h"
#include "search/reachable_values.h"
#include "search/solve_command.h"

#include <clocale>
#include <csignal>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unistd.h>
#include <variant>
#include <vector>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace {

enum ExitCode { kSuccess = 0, kFailure = 1, kUsageError = 2 };

// The value table allocates and frees tables of megabytes one after another. By default each is
// mapped anew and unmapped when freed, so that every page of the next one faults in again
// (page faults and unmapping were about 5 % of the samples at 63557993896884); kept in the heap
// and handed out again, they are faulted in once. It costs up to about 10 MiB more at peak
// (23 -> 33 MiB at 63557993896884). Re-measure with whole runs into a pipe, alternating this
// build with one whose keepFreedMemory() returns at once (GLIBC_TUNABLES cannot stand in for
// that: mallopt overrules the tunables it sets).
// Only glibc has these knobs; elsewhere the allocator's defaults stay.
void keepFreedMemory() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD) && defined(M_TOP_PAD)
    constexpr int kMiB = 1024 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, 32 * kMiB); // the largest that glibc takes
    ::mallopt(M_TRIM_THRESHOLD, 256 * kMiB);
    ::mallopt(M_TOP_PAD, 64 * kMiB);
#endif
}

// Runs one request that writes `what` to standard output and says how it ended. A reader that
// stops early (| head) is not a failure, but any other lost output is.
template <typename Write>
int reportingFailures(digitry::cli::LineOutput& output, std::string_view what, Write write) {
    try {
        write();
        output.flush();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::broken_pipe) {
            return kSuccess;
        }
        digitry::cli::tellUser("cannot write " + std::string(what) + ": " + error.code().message());
        return kFailure;
    } catch (const std::exception& error) {
        try {
            output.flush(); // the lines found before the error come first
        } catch (const std::system_error&) {
        }
        digitry::cli::tellUser(digitry::errorReportText(error.what()));
        return kFailure;
    }
    return kSuccess;
}

int run(int argc, char** argv) {
    using namespace digitry::cli;
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine commandLine = parseCommandLine(arguments);
    LineOutput output(STDOUT_FILENO, LineOutput::standardOutputIsTerminal());
    return std::visit(
        [&](const auto& request) -> int {
            using Request = std::decay_t<decltype(request)>;
            if constexpr (std::is_same_v<Request, SolveRequest>) {
                return reportingFailures(output, "the solutions", [&] {
                    TerminalView view(request.targetText, request.digitText, output);
                    digitry::runSolveCommand(view, request.lineLimit);
                });
            } else if constexpr (std::is_same_v<Request, CountRequest>) {
                return reportingFailures(output, "the count", [&] {
                    output.writeLine(std::to_string(
                        digitry::countSolutions(request.targetText, request.digitText)));
                });
            } else if constexpr (std::is_same_v<Request, ValuesRequest>) {
                keepFreedMemory();
                return reportingFailures(output, "the values", [&] {
                    ValueLines lines(output);
                    digitry::listReachableValues(request.digitText, lines);
                });
            } else if constexpr (std::is_same_v<Request, HelpRequest>) {
                return reportingFailures(output, "the help",
                                         [&] { writeAll(STDOUT_FILENO, helpText()); });
            } else if constexpr (std::is_same_v<Request, VersionRequest>) {
                return reportingFailures(output, "the version", [&] {
                    output.writeLine(std::string("digitry-solve ") + digitry::kVersion);
                });
            } else {
                tellUser(request.reason, usageErrorText());
                return kUsageError;
            }
        },
        commandLine);
}

} // namespace

int main(int argc, char** argv) {
    // Broken pipes are reported by write() instead, so they can end the search quietly.
    std::signal(SIGPIPE, SIG_IGN);
    // The terminal's character set decides how quoted arguments are shown.
    std::setlocale(LC_ALL, "");
    try {
        return run(argc, argv);
    } catch (const std::exception& error) { // out of memory, say: still a clear report
        digitry::cli::tellUser(error.what());
        return kFailure;
    }
}
