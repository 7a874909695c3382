#include "cli/terminal_view.h"

#include "cli/write_all.h"

#include <system_error>
#include <unistd.h>
#include <utility>

namespace digitry::cli {

TerminalView::TerminalView(std::string targetText, std::string digitText)
    : targetText_(std::move(targetText))
    , digitText_(std::move(digitText)) {}

void TerminalView::addSolution(const std::string& line) {
    writeAll(STDOUT_FILENO, line + '\n');
    ++count_;
}

void TerminalView::showNotice(const std::string& text) {
    // A notice that cannot be shown is no reason to lose the lines already written.
    try {
        writeAll(STDERR_FILENO, text + '\n');
    } catch (const std::system_error&) {
    }
}

} // namespace digitry::cli
