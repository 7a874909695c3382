// Capped searches (the default cap of 100 lines) of the engine against the engine of an earlier
// commit and against the study, on the same inputs in the same run, their runs in turn on one
// core: the named inputs (named_inputs.h), then a seeded scan: random digits, random digits
// mostly zeros and ones, zero-heavy texts with a few even digits, and the families of the
// hardest inputs (4s and 8s; 2s, 4s and 8s; mostly 2s, 4s and 8s with a zero or two). Prints
// how many take more than 1.1 times the earlier engine's time, how many more than the study's,
// and the ten least favourable against each.
//
//   capped_scan --engine PATH [--tuning NAME=VALUE ...] --baseline NAME=PATH [--study PATH]
//               [--inputs N] [--seed N]
// --inputs N: random inputs of the first two kinds (default 300); the zero-heavy and family
// inputs come on top, a fifth and a tenth as many of each.
#include "named_inputs.h"
#include "random_inputs.h"
#include "side_by_side.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using digitry::bench::Input;
using digitry::bench::Lineup;
using digitry::bench::Row;

constexpr int kRuns = 9; // capped searches take about a millisecond at most

// `length` digits, each drawn from `common` but for about `rare` of them, drawn from `rarer`.
std::string digitsOf(const std::string& common, const std::string& rarer, double rare,
                     std::mt19937& random) {
    std::string digits;
    for (int d = 0; d < 14; ++d) {
        const std::string& from =
            std::uniform_real_distribution<double>(0, 1)(random) < rare ? rarer : common;
        digits.push_back(
            from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)]);
    }
    return digits;
}

// A target some assignment reaches, a small number, or (for the even families) a power of two.
std::int32_t targetFor(const std::string& digits, std::size_t i, bool powersOfTwo,
                       std::mt19937& random) {
    if (i % 3 == 2) {
        return powersOfTwo ? (i % 2 == 0 ? 1 : -1) *
                                 (1 << std::uniform_int_distribution<int>(0, 24)(random))
                           : std::uniform_int_distribution<int>(-100, 100)(random);
    }
    return digitry::testing::valueOfRandomAssignment(digits, random);
}

struct Kind {
    const char* name;
    std::string common;
    std::string rarer;
    double rare;
    bool powersOfTwo;
    std::size_t share; // inputs of the kind per ten of the scan's random inputs
};

std::vector<Row> scannedInputs(std::size_t count, std::mt19937& random) {
    const Kind kinds[] = {
        {"random", "0123456789", "", 0, false, 5},
        {"zeros and ones", "01", "0123456789", 0.2, false, 5},
        {"zero-heavy, even", "0", "2468", 0.3, false, 2},
        {"4s and 8s", "48", "", 0, true, 1},
        {"2s, 4s and 8s", "248", "", 0, true, 1},
        {"even, a zero or two", "248", "0", 0.1, true, 1},
    };
    std::vector<Row> rows;
    for (const Kind& kind : kinds) {
        for (std::size_t i = 0; i < count * kind.share / 10; ++i) {
            Input input{digitsOf(kind.common, kind.rarer, kind.rare, random), 0};
            input.target = targetFor(input.digits, i, kind.powersOfTwo, random);
            rows.emplace_back(input, kind.name);
        }
    }
    return rows;
}

// How many rows take more than `over` times the other column's time, and the ten least
// favourable.
void printAgainst(const Lineup& lineup, std::vector<Row> rows, std::size_t column, double over) {
    const auto ratio = [&](const Row& row) {
        return digitry::bench::timeRatio(row, column).value_or(0);
    };
    std::sort(rows.begin(), rows.end(),
              [&](const Row& a, const Row& b) { return ratio(a) > ratio(b); });
    double logSum = 0;
    std::size_t slower = 0;
    for (const Row& row : rows) {
        logSum += std::log(ratio(row));
        slower += ratio(row) > over ? 1 : 0;
    }
    const std::string& name = lineup.of[column]->name();
    std::printf("\nAgainst %s: %zu of %zu take more than %.1fx its time (goal none); geometric "
                "mean %.2fx; the ten least favourable\n",
                name.c_str(), slower, rows.size(), over,
                std::exp(logSum / static_cast<double>(rows.size())));
    std::printf("%-14s %11s %6s %9s %9s %9s %6s  %s\n", "digits", "target", "lines", "engine",
                "study", lineup.baseline()->name().c_str(), "ratio", "kind");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, rows.size()); ++i) {
        const Row& row = rows[i];
        std::printf("%-14s %11d %6llu %9s %9s %9s %5.2fx  %s\n", row.input.digits.c_str(),
                    row.input.target,
                    static_cast<unsigned long long>(row.time[Lineup::Engine]->lines),
                    digitry::bench::millisecondsText(row.time[Lineup::Engine]).c_str(),
                    digitry::bench::millisecondsText(row.time[Lineup::Study]).c_str(),
                    digitry::bench::millisecondsText(row.time[Lineup::Baseline]).c_str(),
                    ratio(row), row.note.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    std::size_t count = 300;
    unsigned seed = 20261224;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--inputs") == 0) {
            count = std::strtoul(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        }
    }
    const Lineup lineup = digitry::bench::lineupFromArguments(argc, argv);
    if (lineup.baseline() == nullptr) {
        std::fputs("capped_scan needs --baseline NAME=PATH\n", stderr);
        return 2;
    }
    std::vector<Row> rows = digitry::bench::rowsOf(digitry::bench::kNamedCapped);
    std::mt19937 random(seed);
    // A scanned input that is also named is searched once, as the named one.
    std::set<Input> named;
    for (const Row& row : rows) {
        named.insert(row.input);
    }
    std::vector<Row> scanned = scannedInputs(count, random);
    std::erase_if(scanned, [&](const Row& row) { return named.count(row.input) != 0; });
    rows.insert(rows.end(), scanned.begin(), scanned.end());

    std::vector<digitry::bench::Searcher*> searchers = {lineup.engine(), lineup.baseline()};
    if (lineup.study()) {
        searchers.push_back(lineup.study());
    }
    const std::vector<const digitry::bench::Searcher*> compared(searchers.begin(), searchers.end());
    for (Row& row : rows) {
        const auto best = digitry::bench::bestOfInterleaved(searchers, row.input, 100, kRuns);
        digitry::bench::compareWithEngine(row.input, 100, compared, best);
        row.time[Lineup::Engine] = best[0];
        row.time[Lineup::Baseline] = best[1];
        if (lineup.study()) {
            row.time[Lineup::Study] = best[2];
        }
    }
    std::printf("\nCapped searches (cap 100): %zu named inputs and %zu scanned (seed %u), best of "
                "%d runs in turn\n",
                digitry::bench::kNamedCapped.size(), scanned.size(), seed, kRuns);
    // Below a tenth more, the difference is within what two runs of the same engine differ.
    printAgainst(lineup, rows, Lineup::Baseline, 1.1);
    if (lineup.study()) {
        printAgainst(lineup, rows, Lineup::Study, 1.0);
    }
    return digitry::bench::differencesStatus();
}
