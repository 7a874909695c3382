// Capped searches (the default cap of 100 lines) against the engine of an earlier commit, on the
// same inputs in the same run: the cases where zeros make every division exact, which once made
// the engine up to 15 times slower than before, then a seeded random scan. The earlier engine
// runs in its own program (baseline_timer, built by scripts/bench from that commit), asked for
// one run at a time between the current engine's runs.
//
//   capped_scan --baseline PATH [--inputs N] [--seed N] [--tuning NAME=VALUE ...]
#include "random_inputs.h"
#include "search_timing.h"
#include "tuning_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using digitry::bench::engineSeconds;
using digitry::bench::Input;

constexpr int kRuns = 9; // capped searches take well under a millisecond

const Input kZeroHeavy[] = {
    {"00010000148188", -10039},
    {"00010010111110", -10032},
    {"05000050000500", -525},
    {"10100100001111", 99},
};

// Random digits, or mostly zeros and ones, and a target that some assignment reaches, or a
// small number: inputs whose search ends at the cap or near it.
std::vector<Input> randomInputs(std::size_t count, std::mt19937& random) {
    std::vector<Input> inputs;
    for (std::size_t i = 0; i < count; ++i) {
        Input input;
        if (i % 2 == 0) {
            input.digits = digitry::testing::randomDigits(14, random);
        } else {
            for (int d = 0; d < 14; ++d) {
                const int roll = std::uniform_int_distribution<int>(0, 9)(random);
                input.digits.push_back(static_cast<char>(
                    roll < 5   ? '0'
                    : roll < 8 ? '1'
                               : '0' + std::uniform_int_distribution<int>(0, 9)(random)));
            }
        }
        input.target = i % 3 == 2 ? std::uniform_int_distribution<int>(-100, 100)(random)
                                  : digitry::testing::valueOfRandomAssignment(input.digits, random);
        inputs.push_back(input);
    }
    return inputs;
}

// The earlier engine in its own process, asked for one input at a time, so that its runs and
// the current engine's alternate and both see the same load on a shared machine.
class Baseline {
public:
    explicit Baseline(const char* path) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            fail("pipe");
        }
        child_ = fork();
        if (child_ < 0) {
            fail("fork");
        }
        if (child_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            execl(path, path, static_cast<char*>(nullptr));
            std::perror(path);
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        to_ = fdopen(toChild[1], "w");
        from_ = fdopen(fromChild[0], "r");
    }
    Baseline(const Baseline&) = delete;
    Baseline& operator=(const Baseline&) = delete;
    ~Baseline() {
        std::fclose(to_);
        std::fclose(from_);
        waitpid(child_, nullptr, 0);
    }

    double seconds(const Input& input) {
        std::fprintf(to_, "%s %d 1 %zu\n", input.digits.c_str(), input.target,
                     digitry::kDefaultLineLimit);
        std::fflush(to_);
        double value = 0;
        if (std::fscanf(from_, "%lf", &value) != 1) {
            fail("the earlier engine gave no time");
        }
        return value;
    }

private:
    [[noreturn]] static void fail(const char* what) {
        std::perror(what);
        std::exit(1);
    }

    pid_t child_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    const char* baseline = nullptr;
    std::size_t count = 300;
    unsigned seed = 20261224;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0) {
            baseline = argv[i + 1];
        } else if (std::strcmp(argv[i], "--inputs") == 0) {
            count = std::strtoul(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        }
    }
    if (baseline == nullptr) {
        std::fprintf(stderr, "usage: capped_scan --baseline PATH [--inputs N] [--seed N] "
                             "[--tuning NAME=VALUE ...]\n");
        return 2;
    }
    const digitry::detail::EngineSwitches switches{.tuning =
                                                       digitry::bench::tuningOptions(argc, argv)};
    std::mt19937 random(seed);
    std::vector<Input> inputs(std::begin(kZeroHeavy), std::end(kZeroHeavy));
    const std::vector<Input> scanned = randomInputs(count, random);
    inputs.insert(inputs.end(), scanned.begin(), scanned.end());

    Baseline earlier(baseline);
    std::vector<double> before;
    std::vector<double> now;
    for (const Input& input : inputs) {
        double bestBefore = 1e9;
        double bestNow = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            bestBefore = std::min(bestBefore, earlier.seconds(input));
            bestNow =
                std::min(bestNow, engineSeconds(input, 1, digitry::kDefaultLineLimit, switches));
        }
        before.push_back(bestBefore);
        now.push_back(bestNow);
    }

    std::printf(
        "\nCapped searches (cap %zu) against the earlier engine\n%-16s %12s %10s %10s %8s\n",
        digitry::kDefaultLineLimit, "digits", "target", "engine", "earlier", "slower");
    const auto row = [&](std::size_t i) {
        std::printf("%-16s %12d %8.3fms %8.3fms %7.2fx\n", inputs[i].digits.c_str(),
                    inputs[i].target, now[i] * 1e3, before[i] * 1e3, now[i] / before[i]);
    };
    for (std::size_t i = 0; i < std::size(kZeroHeavy); ++i) {
        row(i);
    }
    std::vector<std::size_t> order;
    double logSum = 0;
    std::size_t slower = 0;
    for (std::size_t i = std::size(kZeroHeavy); i < inputs.size(); ++i) {
        order.push_back(i);
        logSum += std::log(now[i] / before[i]);
        // Below a tenth more, the difference is within what two runs of the same engine differ.
        slower += now[i] > 1.1 * before[i] ? 1 : 0;
    }
    const std::size_t shown = std::min<std::size_t>(10, order.size());
    std::partial_sort(
        order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
        [&](std::size_t a, std::size_t b) { return now[a] / before[a] > now[b] / before[b]; });
    std::printf("random scan of %zu (seed %u): %zu more than 10 %% slower, geometric mean %.2fx; "
                "the ten least favourable\n",
                order.size(), seed, slower, std::exp(logSum / static_cast<double>(order.size())));
    for (std::size_t i = 0; i < shown; ++i) {
        row(order[i]);
    }
    return 0;
}
