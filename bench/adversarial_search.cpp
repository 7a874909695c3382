// Looks for the 14-digit inputs on which the engine works hardest, since users do not type the
// benchmark's cases: hill-climbing on the engine's node count over the digits and the target,
// from seeded random starts, for a bounded time. Prints the ten slowest inputs found with the
// engine's and the unpruned walk's times side by side. time_adversary climbs on
// measured time instead.
//
//   adversarial_search [--seconds N] [--seed N]
#include "adversary_options.h"
#include "input_mutation.h"
#include "random_inputs.h"
#include "search_timing.h"
#include "slowest_report.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using digitry::bench::engineChoices;
using digitry::bench::Input;
using digitry::bench::mutated;

} // namespace

int main(int argc, char** argv) {
    const auto [seconds, seed] = digitry::bench::adversaryOptions(argc, argv, 20261222);
    std::mt19937 random(seed);
    std::map<Input, std::uint64_t> seen;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::size_t climbs = 0;
    while (Clock::now() < deadline) {
        // A fresh random start, then single changes kept while the node count grows.
        Input current{digitry::testing::randomDigits(14, random), 0};
        current.target = static_cast<std::int32_t>(random());
        std::uint64_t choices = engineChoices(current);
        seen[current] = choices;
        for (int stale = 0; stale < 60 && Clock::now() < deadline;) {
            const Input next = mutated(current, random);
            const std::uint64_t nextChoices = engineChoices(next);
            seen[next] = nextChoices;
            if (nextChoices > choices) {
                current = next;
                choices = nextChoices;
                stale = 0;
            } else {
                ++stale;
            }
        }
        ++climbs;
    }

    // The most choices are not quite the slowest: the forty with the most are timed.
    const std::vector<Input> candidates = digitry::bench::highestScored(seen, 40);
    std::printf(
        "\nHill-climbing on choices: %zu inputs in %zu climbs over %.0f s (seed %u); the ten "
        "slowest of the %zu with the most choices\n",
        seen.size(), climbs, seconds, seed, candidates.size());
    digitry::bench::printTenSlowest(candidates);
    return 0;
}
