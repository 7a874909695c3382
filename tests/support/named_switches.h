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

// Tunings far from the program's, each taking a path that with its defaults only long texts take,
// for texts of 9 to 11 digits that the literal reference can still check.
namespace tuned {
constexpr detail::EngineSwitches atOnce(detail::EngineTuning tuning) {
    return {.pruning = true, .buildAnswersAtOnce = true, .countInBulk = true, .tuning = tuning};
}
constexpr detail::EngineSwitches priced(detail::EngineTuning tuning) {
    return {.pruning = true, .buildAnswersAtOnce = false, .countInBulk = true, .tuning = tuning};
}
} // namespace tuned
inline constexpr std::array kExtremeTunings = {
    // Splits from 4 digits on, so that the rests of most splits are splits themselves.
    NamedSwitches{"TablesOfThreeDigits",
                  tuned::atOnce({.maxValueTableSuffix = 3, .maxListedRest = 2})},
    // Rests of up to 6 digits listed and no length kept past those whose rests are not: every
    // longer first term goes backwards, with quotients tried one by one up to 2^10, none (every
    // free bit a "maybe") and one free bit, the edge where the next is a "maybe".
    NamedSwitches{"NothingKeptBackward",
                  tuned::atOnce({.maxListedRest = 6, .maxKeptBackwardTerms = 0})},
    NamedSwitches{
        "BackwardMaybeAtOnce",
        tuned::atOnce({.maxListedRest = 6, .maxKeptBackwardTerms = 0, .maxBackwardTwos = 0})},
    NamedSwitches{
        "BackwardTwosAtEdge",
        tuned::atOnce({.maxListedRest = 6, .maxKeptBackwardTerms = 0, .maxBackwardTwos = 1})},
    // A subtree table of 8 entries, full after 4, asked at every gap; and one of the usual size,
    // asked at every gap.
    NamedSwitches{"FullSubtreeTable",
                  tuned::priced({.minRememberedSuffix = 2, .logSubtreeEntries = 3})},
    NamedSwitches{"EverySubtreeRemembered", tuned::priced({.minRememberedSuffix = 2})},
    // Filters of one bit a value, buckets of 256, a memo of two answers, one slot per distinct
    // state and every sort by radix: every look-up goes past a "maybe" and collides.
    NamedSwitches{"CoarseTables", tuned::atOnce({.bitsPerSharpValue = 1,
                                                 .bitsPerValue = 1,
                                                 .logValuesPerBucket = 8,
                                                 .bitsPerTerm = 1,
                                                 .logSplitMemo = 1,
                                                 .slotsPerDistinctState = 1,
                                                 .minRadixSorted = 0})},
    // Answers priced so low that every suffix counts as rarely entered and is built mid-walk,
    // once the whole search has spent a little; and so high that few are built at all.
    NamedSwitches{"BuiltMidWalk", tuned::priced({.rarelyEnteredPrefix = 11,
                                                 .keptTermCost = 1,
                                                 .buildAfterCostDividedBy = 1,
                                                 .tableCostPerExpression = 1})},
    NamedSwitches{"RarelyBuilt",
                  tuned::priced({.keptTermCost = 1000, .tableCostPerExpression = 1000})},
    // Counts in bulk of suffixes up to 9 digits, and of the 2-digit ones only.
    NamedSwitches{"LongCountedSuffixes", tuned::priced({.maxCountedSuffix = 9})},
    NamedSwitches{"ShortCountedSuffixes", tuned::priced({.maxCountedSuffix = 2})},
};

constexpr bool allSound() {
    for (const NamedSwitches& t : kExtremeTunings) {
        if (!detail::isSound(t.switches.tuning)) {
            return false;
        }
    }
    return true;
}
static_assert(allSound(), "a tuning outside isSound() may loop or overrun, not only run slowly");

} // namespace digitry::testing
