#include "search/engine/solution_line_builder.h"

#include <algorithm>

namespace digitry::detail {

namespace {

constexpr std::string_view kEquals = " = ";

} // namespace

SolutionLineBuilder::SolutionLineBuilder(std::span<const std::string_view> characters,
                                         std::string_view targetText)
    : characters_(characters)
    , codes_(characters.empty() ? 0 : characters.size() - 1, OperatorCode::Join)
    , digitEnds_(characters.size()) {
    std::size_t longest = kEquals.size() + targetText.size();
    for (const std::string_view c : characters) {
        longest += c.size() + 1;
    }
    buffer_.resize(longest);
    tail_.append(kEquals).append(targetText);
    if (!characters.empty()) {
        digitEnds_.front() = write(0, characters.front());
    }
}

std::size_t SolutionLineBuilder::write(std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(at));
    return at + text.size();
}

const std::string& SolutionLineBuilder::line() {
    if (characters_.empty()) {
        return line_;
    }
    std::size_t at = digitEnds_[validGaps_];
    for (std::size_t gap = validGaps_; gap < codes_.size(); ++gap) {
        const OperatorCode code = codes_[gap];
        if (code != OperatorCode::Join) {
            buffer_[at++] = kOperatorSymbols[static_cast<std::size_t>(code) - 1];
        }
        at = write(at, characters_[gap + 1]);
        digitEnds_[gap + 1] = at;
    }
    validGaps_ = codes_.size();
    line_.assign(buffer_.data(), at).append(tail_);
    return line_;
}

} // namespace digitry::detail
