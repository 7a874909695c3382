#pragma once

#include "search/engine/engine_tuning.h"
#include "search_timing.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace digitry::bench {

// The `count` inputs with the highest score (a time, a number of choices) of those an adversary
// has seen, highest first: the candidates printTenSlowest times again.
template <typename Score>
std::vector<Input> highestScored(const std::map<Input, Score>& seen, std::size_t count) {
    std::vector<std::pair<Score, Input>> scored;
    scored.reserve(seen.size());
    for (const auto& [input, score] : seen) {
        scored.emplace_back(score, input);
    }
    const std::size_t kept = std::min(count, scored.size());
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(kept),
                      scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Input> highest;
    highest.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        highest.push_back(scored[i].second);
    }
    return highest;
}

// Times the engine again on each candidate (best of five runs), and prints the ten slowest with
// the unpruned walk's time beside each, the ratio, the engine's choices and the memory its tables
// took, and the worst of each figure.
inline void printTenSlowest(const std::vector<Input>& candidates) {
    std::vector<std::pair<double, Input>> timed;
    timed.reserve(candidates.size());
    std::transform(candidates.begin(), candidates.end(), std::back_inserter(timed),
                   [](const Input& input) { return std::pair(engineSeconds(input, 5), input); });
    const std::size_t shown = std::min<std::size_t>(10, timed.size());
    std::partial_sort(timed.begin(), timed.begin() + static_cast<std::ptrdiff_t>(shown),
                      timed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("%-16s %12s %10s %10s %12s %8s %11s\n", "digits", "target", "choices", "engine",
                "unpruned", "ratio", "tables");
    double worstEngine = 0;
    double leastRatio = 1e18;
    std::size_t mostBytes = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& [engine, input] = timed[i];
        const double unpruned = unprunedSeconds(input);
        const detail::SearchStatistics statistics = engineStatistics(input);
        const std::size_t bytes = statistics.tableBytes;
        worstEngine = std::max(worstEngine, engine);
        leastRatio = std::min(leastRatio, unpruned / engine);
        mostBytes = std::max(mostBytes, bytes);
        std::printf("%-16s %12d %10llu %8.3fms %10.1fms %7.0fx %7zu KiB\n", input.digits.c_str(),
                    input.target, static_cast<unsigned long long>(statistics.nodes), engine * 1e3,
                    unpruned * 1e3, unpruned / engine, bytes / 1024);
    }
    std::printf("slowest %.3f ms (goal 1 ms); least ratio %.0fx (goal 300x); tables at most %zu "
                "KiB (budget %zu)\n",
                worstEngine * 1e3, leastRatio, mostBytes / 1024, detail::kTableMemoryBudget / 1024);
}

} // namespace digitry::bench
