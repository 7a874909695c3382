/*
 * Passes solution lines to a LineOutput it does not own, which must outlive it, and counts each
 * after writeLine returns, so a throwing write adds nothing.
 */
#include "cli/terminal_view.h"

#include "cli/diagnostic.h"

#include <utility>

namespace digitry::cli {

TerminalView::TerminalView(std::string targetText, std::string digitText, LineOutput& output)
    : targetText_(std::move(targetText))
    , digitText_(std::move(digitText))
    , output_(output) {}

void TerminalView::addSolution(const std::string& line) {
    output_.writeLine(line);
    ++count_;
}

void TerminalView::showNotice(const std::string& text) {
    output_.flush();
    tellUser(text);
}

} // namespace digitry::cli
