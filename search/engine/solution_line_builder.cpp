/*
 * Rewrites only the tail of the line that changed: line() cuts the text back to the last digit
 * still valid, then appends the later gaps and the target.
 */
#include "search/engine/solution_line_builder.h"

namespace digitry::detail {

namespace {

constexpr std::string_view kEquals = " = ";

} // namespace

SolutionLineBuilder::SolutionLineBuilder(std::span<const std::string_view> characters,
                                         std::string_view targetText)
    : characters_(characters)
    , targetText_(targetText)
    , codes_(characters.empty() ? 0 : characters.size() - 1, OperatorCode::Join)
    , digitEnds_(characters.size()) {
    line_.reserve(characters.size() * 2 + kEquals.size() + targetText.size());
    if (!characters.empty()) {
        line_.append(characters.front());
        digitEnds_.front() = line_.size();
    }
}

const std::string& SolutionLineBuilder::line() {
    if (characters_.empty()) {
        return line_;
    }
    // The cut also drops the target text of the previous call. With 1+2-3 the digit ends are 1, 3
    // and 5; a new choice at gap 1 cuts to length 3, leaving 1+2.
    line_.resize(digitEnds_[validGaps_]);
    for (std::size_t gap = validGaps_; gap < codes_.size(); ++gap) {
        const OperatorCode code = codes_[gap];
        if (code != OperatorCode::Join) {
            // Join writes no symbol, so the symbols are indexed from the code after it.
            line_.push_back(kOperatorSymbols[static_cast<std::size_t>(code) - 1]);
        }
        line_.append(characters_[gap + 1]);
        digitEnds_[gap + 1] = line_.size();
    }
    validGaps_ = codes_.size();
    line_.append(kEquals).append(targetText_);
    return line_;
}

} // namespace digitry::detail
