#pragma once

#include "search/rules/operator_code.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace digitry::detail {

// Builds the solution lines of one search along the walk's path: a choice at a gap makes only
// the line from that gap on out of date, and consecutive solutions share most of their gaps,
// so each line costs little more than the gaps that changed since the last one.
class SolutionLineBuilder {
public:
    // `digits` one character each, as the engine reads them once every one has been found a
    // digit.
    SolutionLineBuilder(std::string_view digits, std::string_view targetText);

    void chose(std::size_t gap, OperatorCode code) {
        codes_[gap] = code;
        if (gap < validGaps_) {
            validGaps_ = gap;
        }
    }

    // The line of the codes chosen so far, as solutionLine() would write it; valid until the
    // next call.
    const std::string& line();

private:
    std::string digits_;
    std::vector<OperatorCode> codes_;
    std::vector<std::size_t> digitEnds_; // length of the line up to and including digit p
    std::size_t validGaps_ = 0;          // gaps before this one are written as chosen
    std::string buffer_;                 // the digits and operators as chosen, up to digitEnds_
    std::string tail_;                   // " = " and the target text
    std::string line_;
};

} // namespace digitry::detail
