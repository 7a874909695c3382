// Looks for the 14-digit inputs on which the engine takes longest, by simulated annealing on its
// measured time over the digits and the target, from seeded starts: the hardest inputs known,
// and structured families (few distinct digits, powers of two) with special targets. Node counts
// miss what the tables cost, which is where the hill-climbing of adversarial_search cannot look.
// Prints the hardest inputs known, then the ten slowest found, each with the engine's and the
// unpruned walk's times side by side. Times are measured, so runs with the same seed
// may take different paths.
//
//   time_adversary [--seconds N] [--seed N]
#include "adversary_options.h"
#include "input_mutation.h"
#include "search_timing.h"
#include "slowest_report.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using digitry::bench::engineSeconds;
using digitry::bench::Input;
using digitry::bench::unprunedSeconds;

// The slowest inputs that earlier adversaries found, and cases the benchmark already watches.
const std::array<Input, 9> kKnownHard = {{
    {"93884242244849", 1827491688},
    {"84484242242449", 121510168},
    {"84884422242289", -1709891968},
    {"82448422111297", -54304},
    {"12345678901234", 999999999},
    {"88648368248488", -524288},
    {"63988422121243", -973407309},
    {"58461842492664", 1254241497},
    {"49342733183282", 26892},
}};

void printKnownHard() {
    std::printf("\nThe hardest inputs known\n%-16s %12s %10s %12s %8s\n", "digits", "target",
                "engine", "unpruned", "ratio");
    for (const Input& input : kKnownHard) {
        const double engine = engineSeconds(input, 5);
        const double unpruned = unprunedSeconds(input);
        std::printf("%-16s %12d %8.3fms %10.1fms %7.0fx\n", input.digits.c_str(), input.target,
                    engine * 1e3, unpruned * 1e3, unpruned / engine);
    }
}

// Digits drawn from a few values, which makes many expressions meet on the same values, and a
// target that is a power of two, a small number or the value of some assignment.
Input structuredStart(std::mt19937& random) {
    static const std::array<const char*, 6> kAlphabets = {"248", "2489", "12", "01", "48", "1248"};
    const std::string alphabet =
        kAlphabets[std::uniform_int_distribution<std::size_t>(0, kAlphabets.size() - 1)(random)];
    Input input;
    for (int i = 0; i < 14; ++i) {
        input.digits.push_back(
            alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)]);
    }
    const int sign = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? 1 : -1;
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
    case 0:
        input.target = sign * (1 << std::uniform_int_distribution<int>(0, 30)(random));
        break;
    case 1:
        input.target = std::uniform_int_distribution<int>(-200, 200)(random);
        break;
    default:
        input.target = digitry::testing::valueOfRandomAssignment(input.digits, random);
        break;
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    const auto [seconds, seed] = digitry::bench::adversaryOptions(argc, argv, 20261224);
    printKnownHard();

    std::mt19937 random(seed);
    std::map<Input, double> seen; // the best time measured for each input tried
    const auto measured = [&](const Input& input) {
        const double time = engineSeconds(input, 2);
        double& best = seen.try_emplace(input, time).first->second;
        best = std::min(best, time);
        return time;
    };
    // Each chain cools in log time: a step that makes the search 40 % faster is taken one time
    // in three at first (e^-1), at the end one that makes it 2 % faster.
    constexpr int kChains = 8;
    constexpr double kHot = 0.5;
    constexpr double kCold = 0.02;
    const double chainSeconds = seconds / kChains;
    std::size_t steps = 0;
    for (int chain = 0; chain < kChains; ++chain) {
        Input current = chain % 2 == 0
                            ? kKnownHard[static_cast<std::size_t>(chain / 2) % kKnownHard.size()]
                            : structuredStart(random);
        double energy = std::log(measured(current));
        const auto start = Clock::now();
        for (;;) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (elapsed >= chainSeconds) {
                break;
            }
            const double temperature = kHot * std::pow(kCold / kHot, elapsed / chainSeconds);
            const Input next = digitry::bench::mutated(current, random);
            const double nextEnergy = std::log(measured(next));
            ++steps;
            if (nextEnergy >= energy || std::uniform_real_distribution<double>(0, 1)(random) <
                                            std::exp((nextEnergy - energy) / temperature)) {
                current = next;
                energy = nextEnergy;
            }
        }
    }

    const std::vector<Input> candidates = digitry::bench::highestScored(seen, 40);
    std::printf("\nAnnealing on time: %zu inputs in %zu steps of %d chains over %.0f s (seed %u); "
                "the ten slowest of the %zu slowest measured\n",
                seen.size(), steps, kChains, seconds, seed, candidates.size());
    digitry::bench::printTenSlowest(candidates);
    return 0;
}
