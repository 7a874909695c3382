#pragma once

#include <cstddef>

// The engine's tuning: every figure that steers its speed, each changing how fast the engine is,
// never what it finds (the differential tests hold the engine to the literal reference under
// extreme tunings as well as under these). EngineTuning is a value, carried in EngineSwitches,
// so that tests and benchmarks can move a figure without rebuilding; its defaults are the
// program's. Instruction counts are callgrind's inside the search, times in-process on one core.
// Re-measure a figure by moving it with `--tuning NAME=VALUE` in the benchmark programs that
// scripts/bench builds (bench/tuning_options.h): their named cases hold the hardest inputs
// known, capped and not, and their scans compare every searcher side by side.
namespace digitry::detail {

// Figures quoted below: instructions on the hardest capped inputs known, 44884488448844 / -4194304
// and 88648368248488 / -524288, and on 88444488488484 / -4196 with every line listed (13 533),
// 7.14, 7.97 and 29.6 M with the defaults.
struct EngineTuning {
    // Suffixes of up to this many digits get a set of every value they add under either sign
    // (SuffixSets); longer ones are asked whether they add a value, by a split over their first
    // term (SearchTables). Each digit more costs the largest set about three times its size and
    // spares the questions of one start: at 7 the three cases took 9.6, 11.2 and 31.8 M, at 9
    // 8.0, 9.0 and 31.1 M.
    std::size_t maxTabledSuffix = 8;

    // Levels of the first term's table left to be answered backwards, from the preimages of
    // their last number: the first term is entered once, so its deepest levels, of up to 3^13
    // chains, would be built for a few dozen look-ups. Fewer are left where the digits before
    // the end are even, since each level left multiplies a backward answer by the preimages of
    // a product by 2^k (2^k + 1 with the quotient): no more than a product of maxRootBranching.
    // At 2 levels the cases took 7.3, 8.4 and 30.1 M; at 4, the first 19.7 M (each answer went
    // back through four levels of fives); a branching of 64 leaves the second's last three
    // digits, 488, two levels only: 8.4 M.
    std::size_t rootLevelsLeft = 3;
    std::size_t maxRootBranching = 256;
    // The same for the terms that start a long suffix, asked again and again: their last two
    // levels, past which the levels are built once their backward answers cost what building
    // them would (TermTables). At 1 the cases took 7.4, 8.5 and 30.0 M, at 3 7.3, 8.2 and 29.7 M.
    std::size_t longLevelsLeft = 2;

    // Terms with at least this many digits to the end get live sets (LiveSets); shorter ones
    // are walked as they come. With the tails below, every term of up to 5 digits is handed over
    // from them anyway; past the end, at 15, no term has a live set.
    std::size_t minLiveSuffix = 3;

    // Suffixes of 2 to this many digits hand over their lines from their tails (SuffixTails):
    // every assignment evaluated once and grouped by value. Longer ones, up to maxTailedSuffix,
    // once more than tailedAfterEntries terms were entered there (five times as many for each
    // digit more): a capped search seldom comes back that often, and the tails of 6 and 7 digits
    // (3125 and 15625 assignments a sign) cost more than a few live sets. Tails of up to 4
    // digits always: 7.1, 7.9 and 31.7 M; of up to 6: 7.1, 8.0 and 29.0 M, but 44488484884488 /
    // 712960 capped 6.7 instead of 6.2. After 8 entries: 29.1 M listing all, and 41660253960404
    // / 144 capped 2.3 instead of 2.0; after 128: 31.1 M.
    std::size_t alwaysTailedSuffix = 5;
    std::size_t maxTailedSuffix = 7;
    std::size_t tailedAfterEntries = 32;
};

// Whether the engine can run with `t` at all: a tuning outside these bounds may overrun, not
// only run slowly. Every tuning tests and benchmarks use is checked against it.
constexpr bool isSound(const EngineTuning& t) {
    return t.maxTabledSuffix >= 1 && t.maxTabledSuffix <= 13 && t.minLiveSuffix >= 2 &&
           t.alwaysTailedSuffix <= t.maxTailedSuffix && t.maxTailedSuffix <= 9;
}

} // namespace digitry::detail
