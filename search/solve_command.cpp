#include "search/solve_command.h"

#include "search/expression_search.h"
#include "search/rules/digit_text.h"
#include "search/rules/integer_conversion.h"

#include <cstdint>

namespace digitry {

namespace {

class BusyCursor {
public:
    explicit BusyCursor(SolveView& view)
        : view_(view) {
        view_.showBusyCursor();
    }
    ~BusyCursor() { view_.restoreCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    SolveView& view_;
};

class ViewSink final : public SolutionSink {
public:
    explicit ViewSink(SolveView& view)
        : view_(view) {}
    void addLine(const std::string& line) override { view_.addSolution(line); }

private:
    SolveView& view_;
};

} // namespace

void runSolveCommand(SolveView& view, std::size_t lineLimit) {
    // The order of these steps decides what the list shows after an error: a bad target keeps
    // the previous lines, a bad digit text leaves the list empty.
    const std::string targetText = view.targetText();
    const std::int32_t targetValue = toInteger(targetText);

    const std::string digitText = view.digitText();
    view.clearSolutions();
    (void)DigitText(digitText); // an empty or too long text is refused before the busy cursor

    const BusyCursor busy(view);
    ViewSink sink(view);
    const SearchOutcome outcome =
        ExpressionSearch({targetValue, targetText, digitText, lineLimit}, sink);
    if (outcome == SearchOutcome::Capped) {
        view.showNotice(capNoticeText(lineLimit));
    }
    if (view.solutionCount() == 0) {
        view.addSolution(kNoSolutionsLine);
    }
}

std::string capNoticeText(std::size_t lineLimit) {
    const std::string count = std::to_string(lineLimit);
    return "More than " + count + " solutions, first " + count + " shown";
}

} // namespace digitry
