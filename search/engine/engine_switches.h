#pragma once

#include "search/engine/engine_tuning.h"

namespace digitry::detail {

// What tests and benchmarks turn to compare the engine's paths, and the figures that steer its
// speed; the defaults are the program's.
struct EngineSwitches {
    // Skip what cannot hold a solution: terms and suffixes whose values cannot make up what is
    // missing from the target. Off, the walk cuts only below an inexact division, which rejects
    // every assignment there (the tests' Unpruned; the plain walk of search/reference is another
    // program altogether).
    bool pruning = true;
    // A search that only counts adds up the ways of each term's values and each suffix's
    // instead of walking to its solutions. Off: it walks to every solution as a listing would,
    // for comparison.
    bool countInBulk = true;
    // How fast the engine is, never what it finds; must be isSound().
    EngineTuning tuning{};
};

} // namespace digitry::detail
