// Looks for the 14-digit inputs that are worst for the engine, since users do not type the
// benchmark's cases, by one objective at a time:
//   instructions       hill-climbing on the engine's time, a cheap stand-in for its
//                      instructions (callgrind takes a second an input), from fresh starts;
//                      the inputs with the longest times are then counted with callgrind
//   time               annealing on the engine's time
//   against-baseline   annealing on the engine's time over the earlier engine's
//   against-study      annealing on the engine's time over the study's
//   count-against-before
//                      annealing on --count's time over the engine's before term tables
// capped at 100 lines, or with --uncapped every line of inputs that have 101 to 10 000 (the
// engine's count says which, before any listing). Each search lasts --seconds S and starts from
// the named inputs of its kind (named_inputs.h) and from structured random inputs. Prints the
// worst finds with every searcher's instructions and time (side_by_side.h). Times are measured,
// so runs with the same seed may take different paths.
//
//   adversary --objective NAME [--uncapped] [--seconds S] [--seed N] [--shown N]
//             --engine PATH [--tuning NAME=VALUE ...] --baseline NAME=PATH [--study PATH]
//             [--count-baseline NAME=PATH]
#include "adversary_options.h"
#include "input_mutation.h"
#include "named_inputs.h"
#include "random_inputs.h"
#include "side_by_side.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using digitry::bench::Input;
using digitry::bench::Lineup;
using digitry::bench::Row;
using digitry::bench::Searcher;

enum class Objective { Instructions, Time, AgainstBaseline, AgainstStudy, CountAgainstBefore };

struct Options {
    Objective objective = Objective::Time;
    bool uncapped = false;
    std::size_t shown = 8;
};

Options optionsFrom(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--uncapped") {
            options.uncapped = true;
        } else if (option == "--shown" && i + 1 < argc) {
            options.shown = std::strtoul(argv[i + 1], nullptr, 10);
        } else if (option == "--objective" && i + 1 < argc) {
            const std::string name = argv[i + 1];
            if (name == "instructions") {
                options.objective = Objective::Instructions;
            } else if (name == "time") {
                options.objective = Objective::Time;
            } else if (name == "against-baseline") {
                options.objective = Objective::AgainstBaseline;
            } else if (name == "against-study") {
                options.objective = Objective::AgainstStudy;
            } else if (name == "count-against-before") {
                options.objective = Objective::CountAgainstBefore;
            } else {
                std::fprintf(stderr, "unknown objective '%s'\n", name.c_str());
                std::exit(2);
            }
        }
    }
    return options;
}

// Digits drawn from a few values, which makes many expressions meet on the same values, and a
// target that is a power of two, a small number or the value of some assignment.
Input structuredStart(std::mt19937& random) {
    static const std::array<const char*, 8> kAlphabets = {"248", "2489", "12",     "01",
                                                          "48",  "1248", "000248", "0000002468"};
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
        input.target = std::uniform_int_distribution<int>(-2000, 2000)(random);
        break;
    default:
        input.target = digitry::testing::valueOfRandomAssignment(input.digits, random);
        break;
    }
    return input;
}

// What the search climbs: the engine's time, or its ratio to another searcher's, each the best
// of `runs` in turn. Uncapped, inputs of up to 100 lines or more than 10 000 score nothing.
class Score {
public:
    Score(const Lineup& lineup, const Options& options)
        : lineup_(lineup)
        , options_(options) {
        searchers_.push_back(lineup.engine());
        if (options.objective == Objective::AgainstBaseline) {
            searchers_.push_back(lineup.baseline());
        } else if (options.objective == Objective::AgainstStudy) {
            searchers_.push_back(lineup.study());
        } else if (options.objective == Objective::CountAgainstBefore) {
            searchers_.push_back(lineup.countBaseline());
        }
    }

    std::size_t limit() const {
        return options_.objective == Objective::CountAgainstBefore ? digitry::bench::kCountOnly
               : options_.uncapped                                 ? 0
                                                                   : 100;
    }

    double operator()(const Input& input, int runs) {
        if (options_.uncapped) {
            const auto count = lineup_.engine()->run(input, digitry::bench::kCountOnly);
            if (count->lines < digitry::bench::kFewestUncappedLines ||
                count->lines > digitry::bench::kMostUncappedLines) {
                return 0;
            }
        }
        const auto best = digitry::bench::bestOfInterleaved(searchers_, input, limit(), runs);
        // Every input a ratio is taken on is a differential check for free.
        digitry::bench::compareWithEngine(input, limit(), {searchers_.begin(), searchers_.end()},
                                          best);
        ++measured_;
        return best.size() == 1 ? best[0]->seconds : best[0]->seconds / best[1]->seconds;
    }

    std::size_t measured() const { return measured_; }

private:
    const Lineup& lineup_;
    const Options& options_;
    std::vector<Searcher*> searchers_;
    std::size_t measured_ = 0;
};

template <typename Named> std::vector<Input> inputsOf(const Named& named) {
    std::vector<Input> inputs(named.size());
    std::transform(named.begin(), named.end(), inputs.begin(),
                   [](const digitry::bench::NamedInput& n) { return n.input; });
    return inputs;
}

// Hill-climbing: from a fresh start, single changes kept while the score grows, until 40 in a
// row fail; then a new start.
void climb(Score& score, const std::vector<Input>& starts, double seconds, std::mt19937& random,
           std::map<Input, double>& seen) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    for (std::size_t climbs = 0; Clock::now() < deadline; ++climbs) {
        Input current = climbs < starts.size() ? starts[climbs] : structuredStart(random);
        double best = score(current, 2);
        seen[current] = best;
        for (int stale = 0; stale < 40 && Clock::now() < deadline;) {
            const Input next = digitry::bench::mutated(current, random);
            const double value = score(next, 2);
            seen[next] = std::max(seen[next], value);
            if (value > best) {
                current = next;
                best = value;
                stale = 0;
            } else {
                ++stale;
            }
        }
    }
}

// Simulated annealing on the score's logarithm, in chains that cool in log time: a step that
// lowers the score by 40 % is taken one time in three at first (e^-1), at the end one that
// lowers it by 2 %.
void anneal(Score& score, const std::vector<Input>& starts, double seconds, std::mt19937& random,
            std::map<Input, double>& seen) {
    constexpr int kChains = 8;
    constexpr double kHot = 0.5;
    constexpr double kCold = 0.02;
    const double chainSeconds = seconds / kChains;
    const auto measured = [&](const Input& input) {
        const double value = score(input, 2);
        double& best = seen.try_emplace(input, value).first->second;
        best = std::max(best, value);
        return std::log(std::max(value, 1e-12));
    };
    for (int chain = 0; chain < kChains; ++chain) {
        Input current = chain % 2 == 0 ? starts[static_cast<std::size_t>(chain / 2) % starts.size()]
                                       : structuredStart(random);
        double energy = measured(current);
        const auto start = Clock::now();
        for (;;) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (elapsed >= chainSeconds) {
                break;
            }
            const double temperature = kHot * std::pow(kCold / kHot, elapsed / chainSeconds);
            const Input next = digitry::bench::mutated(current, random);
            const double nextEnergy = measured(next);
            if (nextEnergy >= energy || std::uniform_real_distribution<double>(0, 1)(random) <
                                            std::exp((nextEnergy - energy) / temperature)) {
                current = next;
                energy = nextEnergy;
            }
        }
    }
}

// The `count` inputs of the highest score, highest first.
std::vector<Input> highestScored(const std::map<Input, double>& seen, std::size_t count) {
    std::vector<std::pair<double, Input>> scored;
    for (const auto& [input, value] : seen) {
        if (value > 0) {
            scored.emplace_back(value, input);
        }
    }
    const std::size_t kept = std::min(count, scored.size());
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(kept),
                      scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Input> highest;
    for (std::size_t i = 0; i < kept; ++i) {
        highest.push_back(scored[i].second);
    }
    return highest;
}

const char* objectiveText(Objective objective) {
    switch (objective) {
    case Objective::Instructions:
        return "the engine's instructions (hill-climbing on its time, then callgrind)";
    case Objective::Time:
        return "the engine's time (annealing)";
    case Objective::AgainstBaseline:
        return "the engine's time over the earlier engine's (annealing)";
    case Objective::AgainstStudy:
        return "the engine's time over the study's (annealing)";
    case Objective::CountAgainstBefore:
        return "--count's time over the engine's before term tables (annealing)";
    }
    return "";
}

} // namespace

int main(int argc, char** argv) {
    const auto [seconds, seed] = digitry::bench::adversaryOptions(argc, argv, 20261230);
    const Options options = optionsFrom(argc, argv);
    const Lineup lineup = digitry::bench::lineupFromArguments(argc, argv);
    if ((options.objective == Objective::AgainstStudy && lineup.study() == nullptr) ||
        (options.objective == Objective::AgainstBaseline && lineup.baseline() == nullptr) ||
        (options.objective == Objective::CountAgainstBefore && lineup.countBaseline() == nullptr)) {
        std::puts("(left out: this adversary's opponent is not there)");
        return 0;
    }
    Score score(lineup, options);
    const std::vector<Input> starts = options.objective == Objective::CountAgainstBefore
                                          ? inputsOf(digitry::bench::kNamedCounts)
                                      : options.uncapped ? inputsOf(digitry::bench::kNamedUncapped)
                                                         : inputsOf(digitry::bench::kNamedCapped);
    std::mt19937 random(seed);
    std::map<Input, double> seen;
    if (options.objective == Objective::Instructions) {
        climb(score, starts, seconds, random, seen);
    } else {
        anneal(score, starts, seconds, random, seen);
    }

    // The highest scores of two runs are partly luck: the forty highest are measured again,
    // best of seven, or for instructions the twenty longest counted, before the worst are shown.
    std::vector<std::pair<double, Input>> rescored;
    if (options.objective == Objective::Instructions) {
        const std::vector<Input> longest = highestScored(seen, 20);
        std::vector<digitry::bench::CallgrindJob> jobs(longest.size());
        std::transform(longest.begin(), longest.end(), jobs.begin(), [&](const Input& input) {
            return digitry::bench::CallgrindJob{lineup.engine(), input, score.limit()};
        });
        const auto counts = digitry::bench::countInstructions(jobs);
        for (std::size_t i = 0; i < longest.size(); ++i) {
            rescored.emplace_back(static_cast<double>(counts[i].value_or(0)), longest[i]);
        }
    } else {
        const std::vector<Input> highest = highestScored(seen, 40);
        std::transform(highest.begin(), highest.end(), std::back_inserter(rescored),
                       [&](const Input& input) { return std::pair(score(input, 7), input); });
    }
    std::sort(rescored.begin(), rescored.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Row> rows;
    for (std::size_t i = 0; i < std::min(options.shown, rescored.size()); ++i) {
        rows.emplace_back(rescored[i].second);
    }
    digitry::bench::measure(lineup, rows, {.limit = score.limit()});
    const bool counts = options.objective == Objective::CountAgainstBefore;
    std::printf("\nAdversary on %s, %s: %zu inputs measured in %.0f s (seed %u); the worst %zu\n",
                objectiveText(options.objective),
                counts             ? "any count"
                : options.uncapped ? "every line of inputs of 101 to 10 000"
                                   : "capped at 100",
                score.measured(), seconds, seed, rows.size());
    if (counts) {
        digitry::bench::printCountRows(lineup, rows);
    } else {
        digitry::bench::printRows(lineup, rows, options.uncapped ? 30e6 : 8e6);
    }
    return digitry::bench::differencesStatus();
}
