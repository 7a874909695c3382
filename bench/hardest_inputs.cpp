// The hardest inputs known (named_inputs.h), capped at 100 lines and uncapped, with every
// searcher side by side: the engine, the study program, the engine of an earlier commit and
// the plain walk (capped only: it walks every assignment, about a second at 14 digits, where
// the others take milliseconds).
//
// Then --count on the same inputs and on counts in the millions, against the engine as it was
// before it was rebuilt on term tables.
//
//   hardest_inputs --engine PATH [--tuning NAME=VALUE ...] --baseline NAME=PATH
//                  [--study PATH] --plain-walk PATH [--count-baseline NAME=PATH] [--runs N]
#include "named_inputs.h"
#include "side_by_side.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using digitry::bench::Row;
using digitry::bench::rowsOf;

int main(int argc, char** argv) {
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::atoi(argv[i + 1]);
        }
    }
    const digitry::bench::Lineup lineup = digitry::bench::lineupFromArguments(argc, argv);

    std::vector<Row> capped = rowsOf(digitry::bench::kNamedCapped);
    digitry::bench::measure(lineup, capped, {.limit = 100, .runs = runs, .plainWalk = true});
    std::printf("\nThe hardest inputs known, capped at 100 lines (plain walk: one run, its "
                "instructions only where it stopped within half a second)\n");
    digitry::bench::printRows(lineup, capped, 8e6);

    std::vector<Row> uncapped = rowsOf(digitry::bench::kNamedUncapped);
    digitry::bench::measure(lineup, uncapped, {.limit = 0, .runs = runs});
    std::printf("\nThe hardest inputs known with every line (--limit 0), the lines built and "
                "kept; the plain walk left out\n");
    digitry::bench::printRows(lineup, uncapped, 30e6);

    if (lineup.countBaseline()) {
        std::vector<Row> counted = rowsOf(digitry::bench::kNamedCounts);
        const std::vector<Row> listed = rowsOf(digitry::bench::kNamedCapped);
        counted.insert(counted.end(), listed.begin(), listed.end());
        const std::vector<Row> every = rowsOf(digitry::bench::kNamedUncapped);
        counted.insert(counted.end(), every.begin(), every.end());
        digitry::bench::measure(lineup, counted,
                                {.limit = digitry::bench::kCountOnly, .runs = runs});
        std::printf(
            "\n--count on the same inputs and on counts in the millions, against the engine "
            "before term tables\n");
        digitry::bench::printCountRows(lineup, counted);
    }
    return digitry::bench::differencesStatus();
}
