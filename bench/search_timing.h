#pragma once

// Times one search in-process, the engine and its walk with pruning off on the same input, for
// the benchmarks that compare them input by input. The unpruned walk is the yardstick of the
// worst-case goals (at least 300 times slower than the engine): the plain walk of
// search/reference, which evaluates every leaf, takes about thirteen times longer still, far
// too long to time on every input an adversary reports. Each time is the best of some runs:
// the fastest run is the one least disturbed by the rest of the machine.
#include "named_switches.h"
#include "search/engine/engine_search.h"
#include "search/rules/search_limits.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace digitry::bench {

class NullSink final : public SolutionSink {
public:
    void addLine(const std::string& /*line*/) override {}
};

struct Input {
    std::string digits;
    std::int32_t target = 0;

    bool operator<(const Input& other) const {
        return digits != other.digits ? digits < other.digits : target < other.target;
    }
};

template <typename Search>
double bestSeconds(const Input& input, Search search, int runs,
                   std::size_t lineLimit = kDefaultLineLimit) {
    using Clock = std::chrono::steady_clock;
    const std::string text = std::to_string(input.target);
    NullSink sink;
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        search(SearchRequest{input.target, text, input.digits, lineLimit}, sink);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

inline double engineSeconds(const Input& input, int runs, std::size_t lineLimit = kDefaultLineLimit,
                            const detail::EngineSwitches& switches = {}) {
    return bestSeconds(
        input,
        [&](const SearchRequest& request, SolutionSink& sink) {
            return detail::engineSearch(request, sink, switches);
        },
        runs, lineLimit);
}

// One run: at 14 digits the unpruned walk takes a good part of a second.
inline double unprunedSeconds(const Input& input) {
    return bestSeconds(
        input,
        [](const SearchRequest& request, SolutionSink& sink) {
            return detail::engineSearch(request, sink, testing::kUnpruned.switches);
        },
        1);
}

inline detail::SearchStatistics engineStatistics(const Input& input) {
    const std::string text = std::to_string(input.target);
    NullSink sink;
    detail::SearchStatistics statistics;
    detail::engineSearch({input.target, text, input.digits}, sink, {}, &statistics);
    return statistics;
}

inline std::uint64_t engineChoices(const Input& input) {
    return engineStatistics(input).nodes;
}

} // namespace digitry::bench
