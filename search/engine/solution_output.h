#pragma once

#include "search/engine/solution_line_builder.h"
#include "search/rules/line_budget.h"
#include "search/rules/operator_code.h"
#include "search/rules/solution_sink.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace digitry::detail {

// Where a search's solutions go: each one's line to the sink, at most as many as the limit
// allows; or, with no sink, only their number.
class SolutionOutput {
public:
    SolutionOutput(std::string_view digits, std::string_view targetText, std::size_t lineLimit,
                   SolutionSink* sink)
        : sink_(sink)
        , line_(digits, targetText)
        , budget_(lineLimit) {}

    void chose(std::size_t gap, OperatorCode code) { line_.chose(gap, code); }
    // The codes chosen so far make a solution: hands its line over. True when it was the last
    // one the limit allows.
    bool found() {
        if (sink_ != nullptr) {
            sink_->addLine(line_.line());
        }
        ++solutions_;
        capped_ = budget_.spendAndCheckExhausted();
        return capped_;
    }
    // Solutions counted without being walked to; only a count does that.
    void addCounted(std::uint64_t count) { solutions_ += count; }

    [[nodiscard]] std::uint64_t solutions() const { return solutions_; }
    [[nodiscard]] bool capped() const { return capped_; }

private:
    SolutionSink* sink_;
    SolutionLineBuilder line_;
    LineBudget budget_;
    std::uint64_t solutions_ = 0;
    bool capped_ = false;
};

} // namespace digitry::detail
