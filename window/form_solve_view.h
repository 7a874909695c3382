#pragma once

#include "search/solve_view.h"

namespace digitry::window {

class TForm1;

// The Solve command's view of the main window, for the length of one press.
class FormSolveView final : public SolveView {
public:
    explicit FormSolveView(TForm1& form)
        : form_(form) {}

    [[nodiscard]] std::string targetText() const override;
    [[nodiscard]] std::string digitText() const override;
    void clearSolutions() override;
    void addSolution(const std::string& line) override;
    [[nodiscard]] std::size_t solutionCount() const override;
    void showBusyCursor() override;
    void restoreCursor() noexcept override;
    void showNotice(const std::string& text) override;

private:
    TForm1& form_;
};

} // namespace digitry::window
