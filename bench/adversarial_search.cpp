// Looks for the 14-digit inputs on which the engine works hardest, since users do not type the
// benchmark's cases: hill-climbing on the engine's node count over the digits and the target,
// from seeded random starts, for a bounded time. Prints the ten slowest inputs found with the
// engine's and the plain walk's times side by side.
//
//   adversarial_search [--seconds N] [--seed N]
#include "random_inputs.h"
#include "search/engine/engine_search.h"
#include "search/reference/plain_walk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class NullSink final : public digitry::SolutionSink {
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

std::uint64_t nodesOf(const Input& input) {
    const std::string text = std::to_string(input.target);
    NullSink sink;
    digitry::detail::SearchStatistics statistics;
    digitry::detail::engineSearch({input.target, text, input.digits}, sink, {}, &statistics);
    return statistics.nodes;
}

template <typename Search> double secondsOf(const Input& input, Search search, int runs) {
    const std::string text = std::to_string(input.target);
    NullSink sink;
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        search(digitry::SearchRequest{input.target, text, input.digits}, sink);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// One small change: a digit replaced, or a new target, either the value of a random assignment
// (which the text surely reaches) or a nearby value or any one at all.
Input mutated(const Input& input, std::mt19937& random) {
    Input next = input;
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
    case 1: {
        const auto at =
            std::uniform_int_distribution<std::size_t>(0, next.digits.size() - 1)(random);
        next.digits[at] = static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        break;
    }
    case 2:
        next.target = digitry::testing::valueOfRandomAssignment(next.digits, random);
        break;
    default:
        next.target = static_cast<std::int32_t>(random());
        break;
    }
    return next;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 60;
    unsigned seed = 20261222;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        }
    }
    std::mt19937 random(seed);
    std::map<Input, std::uint64_t> seen;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::size_t climbs = 0;
    while (Clock::now() < deadline) {
        // A fresh random start, then single changes kept while the node count grows.
        Input current{digitry::testing::randomDigits(14, random), 0};
        current.target = static_cast<std::int32_t>(random());
        std::uint64_t nodes = nodesOf(current);
        seen[current] = nodes;
        for (int stale = 0; stale < 60 && Clock::now() < deadline;) {
            const Input next = mutated(current, random);
            const std::uint64_t nextNodes = nodesOf(next);
            seen[next] = nextNodes;
            if (nextNodes > nodes) {
                current = next;
                nodes = nextNodes;
                stale = 0;
            } else {
                ++stale;
            }
        }
        ++climbs;
    }

    std::vector<std::pair<std::uint64_t, Input>> slowest;
    for (const auto& [input, nodes] : seen) {
        slowest.emplace_back(nodes, input);
    }
    const std::size_t shown = std::min<std::size_t>(10, slowest.size());
    std::partial_sort(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(shown),
                      slowest.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("\nAdversarial search: %zu inputs in %zu climbs over %.0f s (seed %u); the ten "
                "with the most nodes\n",
                seen.size(), climbs, seconds, seed);
    std::printf("%-16s %12s %10s %10s %12s %8s\n", "digits", "target", "nodes", "engine",
                "plain-walk", "ratio");
    for (std::size_t i = 0; i < shown; ++i) {
        const Input& input = slowest[i].second;
        const double engine = secondsOf(
            input,
            [](const digitry::SearchRequest& r, digitry::SolutionSink& s) {
                return digitry::detail::engineSearch(r, s);
            },
            5);
        const double plain = secondsOf(input, &digitry::reference::plainWalkSearch, 1);
        std::printf("%-16s %12d %10llu %8.2fms %10.1fms %7.1fx\n", input.digits.c_str(),
                    input.target, static_cast<unsigned long long>(slowest[i].first), engine * 1e3,
                    plain * 1e3, plain / engine);
    }
    return 0;
}
