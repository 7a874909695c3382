#pragma once

#include "cli/line_output.h"
#include "search/solve_view.h"

#include <cstddef>
#include <string>

namespace digitry::cli {

// The Solve command's view on a terminal: solution lines go to standard output, the notice to
// standard error after the lines before it; there is no cursor to change.
class TerminalView final : public SolveView {
public:
    TerminalView(std::string targetText, std::string digitText, LineOutput& output);

    [[nodiscard]] std::string targetText() const override { return targetText_; }
    [[nodiscard]] std::string digitText() const override { return digitText_; }
    void clearSolutions() override { count_ = 0; }
    void addSolution(const std::string& line) override;
    [[nodiscard]] std::size_t solutionCount() const override { return count_; }
    void showBusyCursor() override {}
    void restoreCursor() noexcept override {}
    void showNotice(const std::string& text) override;

private:
    std::string targetText_;
    std::string digitText_;
    LineOutput& output_;
    std::size_t count_ = 0;
};

} // namespace digitry::cli
