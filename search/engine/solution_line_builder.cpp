/*
 * Keeps the text of the last line in a buffer twice as long as the digits, room for one operator
 * per gap, and rewrites it in place from the earliest gap chosen since.
 */
#include "search/engine/solution_line_builder.h"

namespace digitry::detail {

namespace {

constexpr std::string_view kEquals = " = ";

} // namespace

SolutionLineBuilder::SolutionLineBuilder(std::string_view digits, std::string_view targetText)
    : digits_(digits)
    , codes_(digits.empty() ? 0 : digits.size() - 1, OperatorCode::Join)
    , digitEnds_(digits.size())
    , buffer_(digits.size() * 2, '\0') {
    tail_.append(kEquals).append(targetText);
    if (!digits.empty()) {
        buffer_.front() = digits.front();
        digitEnds_.front() = 1;
    }
}

const std::string& SolutionLineBuilder::line() {
    if (digits_.empty()) {
        return line_;
    }
    char* const out = buffer_.data();
    // Where a digit ends depends on the gaps before it alone: in 1+23 a new choice at gap 1
    // resumes at 3, after 1+2.
    std::size_t at = digitEnds_[validGaps_];
    for (std::size_t gap = validGaps_; gap < codes_.size(); ++gap) {
        const OperatorCode code = codes_[gap];
        if (code != OperatorCode::Join) {
            out[at++] = kOperatorSymbols[static_cast<std::size_t>(code) - 1];
        }
        out[at++] = digits_[gap + 1];
        digitEnds_[gap + 1] = at;
    }
    validGaps_ = codes_.size();
    line_.assign(out, at).append(tail_);
    return line_;
}

} // namespace digitry::detail
