#pragma once

#include "search/engine/engine_tuning.h"

namespace digitry::detail {

// What tests and benchmarks turn to compare the engine's paths, and the figures that steer its
// speed; the defaults are the program's.
struct EngineSwitches {
    // Skip subtrees that cannot hold a solution: after a + or - when the rest of the digits
    // cannot make up the difference to the target, after a term of 0 likewise, and at states
    // already known to lead nowhere. Off, the walk cuts only below an inexact division, which
    // rejects every assignment there (the tests' Unpruned; the plain walk of search/reference is
    // another program altogether).
    bool pruning = true;
    // Build each suffix's answers the first time they could be used, however little the search
    // has spent without them. Lets tests reach every use of the answers with small inputs.
    bool buildAnswersAtOnce = false;
    // A search that only counts adds up the solutions of short suffixes by value, and of
    // subtrees it has met before, instead of walking them. Off: it walks to every solution as
    // a listing would, for comparison.
    bool countInBulk = true;
    // How fast the engine is, never what it finds; must be isSound().
    EngineTuning tuning{};
};

} // namespace digitry::detail
