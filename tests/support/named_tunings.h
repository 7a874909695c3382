#pragma once

#include "search/depth_first_search.h"

#include <array>

namespace digitry::testing {

// The engine's tunings under one name each, shared by the differential tests, the search
// fuzzer and the benchmark so that a new knob is checked everywhere once it is listed here.
struct NamedTuning {
    const char* name;
    SearchTuning tuning;
};

// The plain depth-first walk: no value sets, no subtree table, no cut after a zero term. It is
// checked against the literal reference wherever the reference is quick enough, and stands in
// for it beyond.
inline constexpr NamedTuning kPlainWalk = {"PlainWalk", {.pruning = false}};

// Every tuning that changes the engine's path through the assignments.
inline constexpr std::array kPruningTunings = {
    NamedTuning{"Default", {}},
    NamedTuning{"SetsAtOnce", {.pruning = true, .buildSetsAtOnce = true}},
};

inline constexpr std::array kAllTunings = {kPruningTunings[0], kPruningTunings[1], kPlainWalk};

} // namespace digitry::testing
