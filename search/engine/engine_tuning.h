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

struct EngineTuning {
    // Suffixes of up to this many digits get a table of every value they add under either sign
    // (SuffixSets); longer ones answer whether they add a value by splitting over their first
    // term (SuffixQuestions). Each digit more costs the longest table about four times its size
    // and spares the questions of one start: at 7 the hardest capped inputs took 20 % more
    // instructions, at 9 the tables took 2.6 M more than the questions they spared.
    std::size_t maxTabledSuffix = 8;

    // Levels of the first term's table left to be answered backwards, from the preimages of
    // their last number: the first term is entered once, so its deepest levels, of up to 3^13
    // chains, would be built for a handful of questions. Fewer are left where the digits before
    // the end are even, since each level left multiplies a backward question by the preimages
    // of a product by 2^k: no more than the product of maxRootBranching allows.
    std::size_t rootLevelsLeft = 3;
    std::size_t maxRootBranching = 256;
    // The same for the terms that start a long suffix, asked again and again: only their last
    // levels, the term that runs to the end and the one before it.
    std::size_t longLevelsLeft = 2;

    // Terms with at least this many digits to the end get live sets (LiveSets); shorter ones
    // are walked as they come. Past the end, at 15, none has them.
    std::size_t minLiveSuffix = 3;

    // Suffixes of 2 to this many digits hand over their lines from their tails (SuffixTails):
    // every assignment evaluated once and grouped by value. Longer ones, up to maxTailedSuffix,
    // once more than tailedAfterEntries terms were entered there (five times as many for each
    // digit more): a capped search seldom comes back that often, and the tails of 6 and 7 digits
    // (3125 and 15625 assignments a sign) cost more than a few live sets.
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
