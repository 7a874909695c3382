#pragma once

#include "search/engine/engine_search.h"

#include <array>

namespace digitry::testing {

// The engine's switch settings under one name each, shared by the differential tests, the search
// fuzzer and the benchmark so that a new knob is checked everywhere once it is listed here.
struct NamedSwitches {
    const char* name;
    detail::EngineSwitches switches;
};

// The engine's walk with pruning off: no suffix answers, no subtree table, no cut after a zero
// term; only an inexact division still cuts the assignments below it. Not the plain walk of
// search/reference, which shares none of the engine's code.
inline constexpr NamedSwitches kUnpruned = {"Unpruned", {.pruning = false}};

// Every setting that changes the engine's path through the assignments.
inline constexpr std::array kPruningSwitches = {
    NamedSwitches{"Default", {}},
    NamedSwitches{"AnswersAtOnce", {.pruning = true, .buildAnswersAtOnce = true}},
};

inline constexpr std::array kAllSwitches = {kPruningSwitches[0], kPruningSwitches[1], kUnpruned};

// A count that walks to every solution, as a listing does, instead of adding up short suffixes
// and known subtrees in bulk: the benchmarks' yardstick for --count, and a second way to the
// same number. It changes only counts, so only counts are checked with it.
inline constexpr NamedSwitches kCountWalked = {"CountWalked", {.countInBulk = false}};
inline constexpr std::array kCountSwitches = {kPruningSwitches[0], kPruningSwitches[1], kUnpruned,
                                              kCountWalked};

} // namespace digitry::testing
