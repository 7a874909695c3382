#pragma once

#include <cstddef>

namespace digitry {

// Counts the lines one search has handed over and says when the last allowed one has gone.
class LineBudget {
public:
    explicit LineBudget(std::size_t limit)
        : limit_(limit) {}

    // Records one line; true when it was the last one the limit allows.
    bool spendAndCheckExhausted() { return ++spent_ == limit_; }

private:
    std::size_t limit_; // 0: no limit, never reached since spent_ starts above it
    std::size_t spent_ = 0;
};

} // namespace digitry
