#pragma once

#include "search/engine/depth_first_search.h"

#include <array>

namespace digitry::testing {

// The engine's tunings under one name each, shared by the differential tests, the search
// fuzzer and the benchmark so that a new knob is checked everywhere once it is listed here.
struct NamedTuning {
    const char* name;
    detail::SearchTuning tuning;
};

// The engine's walk with pruning off: no value sets, no subtree table, no cut after a zero term;
// only an inexact division still cuts the assignments below it. Not the plain walk of
// search/reference, which shares none of the engine's code.
inline constexpr NamedTuning kUnpruned = {"Unpruned", {.pruning = false}};

// Every tuning that changes the engine's path through the assignments.
inline constexpr std::array kPruningTunings = {
    NamedTuning{"Default", {}},
    NamedTuning{"SetsAtOnce", {.pruning = true, .buildSetsAtOnce = true}},
};

inline constexpr std::array kAllTunings = {kPruningTunings[0], kPruningTunings[1], kUnpruned};

} // namespace digitry::testing
