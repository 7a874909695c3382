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

// The engine's walk with pruning off: no tables, no live sets, no tails; only an inexact
// division still cuts the assignments below it. Not the plain walk of search/reference, which
// shares none of the engine's code.
inline constexpr NamedSwitches kUnpruned = {"Unpruned", {.pruning = false}};

// The settings that change the engine's path through the assignments and stay fast at 14
// digits: the program's, and one whose short suffixes are walked to their last gap instead of
// being handed over from their tails.
inline constexpr NamedSwitches kWithoutTails = {
    "WithoutTails", {.tuning = {.alwaysTailedSuffix = 0, .maxTailedSuffix = 1}}};
inline constexpr std::array kPruningSwitches = {NamedSwitches{"Default", {}}, kWithoutTails};

inline constexpr std::array kAllSwitches = {kPruningSwitches[0], kPruningSwitches[1], kUnpruned};

// A count that walks to every solution, as a listing does, instead of adding up the ways of
// terms and suffixes: the benchmarks' yardstick for --count, and a second way to the same number.
// It changes only counts, so only counts are checked with it.
inline constexpr NamedSwitches kCountWalked = {"CountWalked", {.countInBulk = false}};
inline constexpr std::array kCountSwitches = {kPruningSwitches[0], kPruningSwitches[1], kUnpruned,
                                              kCountWalked};

// Tunings far from the program's, each taking a path that with its defaults only long texts take
// (or none), for texts of 9 to 11 digits that the literal reference can still check.
namespace tuned {
constexpr detail::EngineSwitches with(detail::EngineTuning tuning) {
    return {.pruning = true, .countInBulk = true, .tuning = tuning};
}
} // namespace tuned
inline constexpr std::array kExtremeTunings = {
    // Tables for suffixes of one digit only, so that nearly every suffix is asked by splits
    // over splits; and for suffixes of up to 13, so that none is.
    NamedSwitches{"TablesOfOneDigit", tuned::with({.maxTabledSuffix = 1})},
    NamedSwitches{"TablesOfThirteenDigits", tuned::with({.maxTabledSuffix = 13})},
    // Every level of every term built, none answered backwards; and many left to be, at every
    // branching, for the first term and the long suffixes alike.
    NamedSwitches{"EveryLevelBuilt", tuned::with({.rootLevelsLeft = 0, .longLevelsLeft = 0})},
    NamedSwitches{"DeepLevelsBackward", tuned::with({.maxTabledSuffix = 4,
                                                     .rootLevelsLeft = 6,
                                                     .maxRootBranching = 1U << 20,
                                                     .longLevelsLeft = 4})},
    // No live sets: every term walked along all its chains, the suffixes after it asked; and
    // live sets down to the terms of two digits.
    NamedSwitches{"NoLiveSets", tuned::with({.minLiveSuffix = 15})},
    NamedSwitches{"LiveSetsOfTwoDigits", tuned::with({.minLiveSuffix = 2})},
    // Tails for every suffix of up to nine digits from the start, for none, and for those of
    // six to nine digits once entered twice.
    NamedSwitches{"EveryTail", tuned::with({.alwaysTailedSuffix = 9, .maxTailedSuffix = 9})},
    kWithoutTails,
    NamedSwitches{
        "TailsAfterOneEntry",
        tuned::with({.alwaysTailedSuffix = 5, .maxTailedSuffix = 9, .tailedAfterEntries = 0})},
};

constexpr bool allSound() {
    for (const NamedSwitches& t : kExtremeTunings) {
        if (!detail::isSound(t.switches.tuning)) {
            return false;
        }
    }
    return true;
}
static_assert(allSound(), "a tuning outside isSound() may overrun, not only run slowly");

} // namespace digitry::testing
