#pragma once

#include <cstddef>
#include <string>

namespace digitry {

// What the Solve command needs of whatever shows it: the window or the command line.
class SolveView {
public:
    virtual ~SolveView() = default;

    [[nodiscard]] virtual std::string targetText() const = 0;
    [[nodiscard]] virtual std::string digitText() const = 0;

    virtual void clearSolutions() = 0;
    // Appends the line and makes it visible at once, while the search goes on.
    virtual void addSolution(const std::string& line) = 0;
    [[nodiscard]] virtual std::size_t solutionCount() const = 0;

    virtual void showBusyCursor() = 0;
    virtual void restoreCursor() noexcept = 0;

    // Modal: returns once the user has dismissed it.
    virtual void showNotice(const std::string& text) = 0;

protected:
    SolveView() = default;
    SolveView(const SolveView&) = default;
    SolveView& operator=(const SolveView&) = default;
};

} // namespace digitry
