// `--tuning NAME=VALUE` for the benchmarks: one figure of EngineTuning moved for a run, so that a
// figure can be re-measured on time without rebuilding (`capped_scan --tuning
// buildAfterCostDividedBy=4`, the same run's engine against the earlier one).
#pragma once

#include "search/engine/engine_tuning.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace digitry::bench {

// Pairs a name on the command line with the code that stores its value. The setters capture
// nothing, so they convert to plain function pointers and the whole table can be a constant. Each
// takes 64 bits and converts to its field's own type.
struct TuningField {
    const char* name;
    void (*set)(detail::EngineTuning&, std::uint64_t);
};

// Every figure, by its name in EngineTuning.
inline constexpr std::array kTuningFields = {
    TuningField{"maxValueTableSuffix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.maxValueTableSuffix = v; }},
    TuningField{"maxSharpSuffix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.maxSharpSuffix = v; }},
    TuningField{"bitsPerSharpValue",
                [](detail::EngineTuning& t, std::uint64_t v) { t.bitsPerSharpValue = v; }},
    TuningField{"bitsPerValue",
                [](detail::EngineTuning& t, std::uint64_t v) { t.bitsPerValue = v; }},
    TuningField{"logValuesPerBucket",
                [](detail::EngineTuning& t, std::uint64_t v) {
                    // This field is narrower than the parsed value, hence the explicit cast. Where
                    // unsigned has 32 bits only the low ones survive: 4294967301 would arrive as
                    // 5.
                    t.logValuesPerBucket = static_cast<unsigned>(v);
                }},
    TuningField{"rarelyEnteredPrefix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.rarelyEnteredPrefix = v; }},
    TuningField{"keptTermCost",
                [](detail::EngineTuning& t, std::uint64_t v) { t.keptTermCost = v; }},
    TuningField{"buildAfterCostDividedBy",
                [](detail::EngineTuning& t, std::uint64_t v) { t.buildAfterCostDividedBy = v; }},
    TuningField{"tableCostPerExpression",
                [](detail::EngineTuning& t, std::uint64_t v) { t.tableCostPerExpression = v; }},
    TuningField{"maxListedRest",
                [](detail::EngineTuning& t, std::uint64_t v) { t.maxListedRest = v; }},
    TuningField{"bitsPerTerm", [](detail::EngineTuning& t, std::uint64_t v) { t.bitsPerTerm = v; }},
    TuningField{"maxKeptBackwardTerms",
                [](detail::EngineTuning& t, std::uint64_t v) { t.maxKeptBackwardTerms = v; }},
    TuningField{"maxBackwardTwos",
                [](detail::EngineTuning& t,
                   std::uint64_t v) { t.maxBackwardTwos = static_cast<unsigned>(v); }},
    TuningField{"logSplitMemo", [](detail::EngineTuning& t,
                                   std::uint64_t v) { t.logSplitMemo = static_cast<unsigned>(v); }},
    TuningField{"maxCountedSuffix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.maxCountedSuffix = v; }},
    TuningField{"minRememberedSuffix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.minRememberedSuffix = v; }},
    TuningField{"logSubtreeEntries",
                [](detail::EngineTuning& t,
                   std::uint64_t v) { t.logSubtreeEntries = static_cast<unsigned>(v); }},
    TuningField{"subtreeFillDivisor",
                [](detail::EngineTuning& t, std::uint64_t v) { t.subtreeFillDivisor = v; }},
    TuningField{"slotsPerDistinctState",
                [](detail::EngineTuning& t, std::uint64_t v) { t.slotsPerDistinctState = v; }},
    TuningField{"minRadixSorted",
                [](detail::EngineTuning& t, std::uint64_t v) { t.minRadixSorted = v; }},
};

// The program's tuning with each `--tuning NAME=VALUE` of the command line applied; exits with 2
// on a name it does not know or a tuning the engine cannot run with.
inline detail::EngineTuning tuningOptions(int argc, char** argv) {
    // Starts from the engine's defaults, so fields not named on the command line keep them.
    // Options apply from left to right, and the last one for a field wins.
    detail::EngineTuning tuning;
    // Stops one short of the end because each option needs the argument after it.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--tuning") != 0) {
            // Other arguments are passed over without complaint, since they belong to the
            // benchmark's own options.
            continue;
        }
        const std::string assignment = argv[i + 1];
        const std::size_t equals = assignment.find('=');
        bool known = false;
        for (const TuningField& field : kTuningFields) {
            // The whole text before the equals sign must be the field's name, so "maxSharp=3" does
            // not match maxSharpSuffix. The test for npos comes first: without an equals sign
            // there is no name to compare and no value to read.
            if (equals != std::string::npos && assignment.compare(0, equals, field.name) == 0 &&
                equals == std::strlen(field.name)) {
                // For "maxListedRest=40" the sign is at index 13, so the number is read from index
                // 14. Reading stops at the first character that is not a digit, and text without a
                // number gives 0.
                field.set(tuning, std::strtoull(assignment.c_str() + equals + 1, nullptr, 10));
                known = true;
            }
        }
        // Also catches an assignment without an equals sign, which matches no field.
        if (!known) {
            std::fprintf(stderr, "unknown tuning '%s' (NAME=VALUE, NAME a field of EngineTuning)\n",
                         assignment.c_str());
            std::exit(2);
        }
    }
    // Checked once, after every assignment, so that the finished combination is judged. Checking
    // after each one could reject a step on the way to a tuning that is sound as a whole.
    if (!detail::isSound(tuning)) {
        std::fprintf(stderr, "the engine cannot run with that tuning (see isSound)\n");
        std::exit(2);
    }
    return tuning;
}

} // namespace digitry::bench
