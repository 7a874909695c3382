/*
 * Keeps the lines a search hands it, in order, so that a test can compare them.
 */
#pragma once

#include "search/rules/solution_sink.h"

#include <string>
#include <vector>

namespace digitry::testing {

class RecordingSink final : public SolutionSink {
public:
    void addLine(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

} // namespace digitry::testing
