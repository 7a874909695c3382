#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace digitry {

// A value that some assignment of the digits reaches, with the number of assignments that
// reach it. Only assignments whose every division is exact count.
struct ReachedValue {
    std::int32_t value;
    std::uint64_t ways;
    bool operator==(const ReachedValue&) const = default;
};

// Receives the reached values in blocks, each in increasing signed order and every block after
// the one before it, so that a front end can show or write them as they come without holding
// the whole table.
class ReachedValueSink {
public:
    virtual ~ReachedValueSink() = default;
    virtual void addValues(std::span<const ReachedValue> values) = 0;

protected:
    ReachedValueSink() = default;
    ReachedValueSink(const ReachedValueSink&) = default;
    ReachedValueSink& operator=(const ReachedValueSink&) = default;
};

// Every value the digit text reaches, with how many ways, evaluated exactly as the search
// evaluates an assignment (32-bit wrap-around, exact division, the same rule for INT_MIN / -1).
// The digit text is refused as the search refuses it, with the same errors, before any value is
// handed over.
void listReachableValues(std::string_view digitText, ReachedValueSink& sink);

} // namespace digitry
