// `--tuning NAME=VALUE` for the engine's probe: one figure of EngineTuning moved for a run, so
// that a figure can be re-measured without rebuilding (`scripts/bench --tuning
// longLevelsLeft=3` hands it to the engine in every side-by-side program).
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
    TuningField{"maxTabledSuffix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.maxTabledSuffix = v; }},
    TuningField{"rootLevelsLeft",
                [](detail::EngineTuning& t, std::uint64_t v) { t.rootLevelsLeft = v; }},
    TuningField{"maxRootBranching",
                [](detail::EngineTuning& t, std::uint64_t v) { t.maxRootBranching = v; }},
    TuningField{"longLevelsLeft",
                [](detail::EngineTuning& t, std::uint64_t v) { t.longLevelsLeft = v; }},
    TuningField{"minLiveSuffix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.minLiveSuffix = v; }},
    TuningField{"alwaysTailedSuffix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.alwaysTailedSuffix = v; }},
    TuningField{"maxTailedSuffix",
                [](detail::EngineTuning& t, std::uint64_t v) { t.maxTailedSuffix = v; }},
    TuningField{"tailedAfterEntries",
                [](detail::EngineTuning& t, std::uint64_t v) { t.tailedAfterEntries = v; }},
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
