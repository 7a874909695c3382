#pragma once

#include "cli/line_output.h"
#include "search/reachable_values.h"

#include <string>

namespace digitry::cli {

// Writes each reached value as a line of its own, "VALUE WAYS" in decimal, to the command's
// output: the lines of a block are formatted together, so millions of them cost little beside
// finding them.
class ValueLines final : public ReachedValueSink {
public:
    explicit ValueLines(LineOutput& output)
        : output_(output) {}
    void addValues(std::span<const ReachedValue> values) override;

private:
    LineOutput& output_;
    std::string text_;
};

} // namespace digitry::cli
