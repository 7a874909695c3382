#pragma once

#include "cli/line_output.h"
#include "search/reachable_values.h"

#include <cstdint>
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

    // The last value written, its magnitude as the digits from 10^8 up and, one in each byte
    // from the units up, the eight below.
    struct LastValue {
        bool started = false;
        std::int32_t value = 0;
        std::uint32_t high = 0;
        std::uint64_t low = 0;
    };

private:
    LineOutput& output_;
    std::string text_;
    LastValue last_;
};

} // namespace digitry::cli
