// The inputs the benchmarks name: the hardest known, capped and not, by the kind of work they
// make, so that a change that helps one kind and hurts another shows in one run. The
// adversaries start from them too.
#pragma once

#include "searchers.h"

#include <array>

namespace digitry::bench {

struct NamedInput {
    const char* kind;
    Input input;
};

// Searched with the default cap of 100 lines.
inline const std::array kNamedCapped = {
    // 4s and 8s, where many expressions meet on the same values: the most instructions known.
    NamedInput{"4s and 8s", {"44884488448844", -4194304}},
    NamedInput{"4s and 8s", {"44488484884488", 712960}},
    NamedInput{"largest term tables", {"88648368248488", -524288}},
    NamedInput{"two digits alternating", {"74757475747571", 171500}},
    NamedInput{"2s, 4s and 8s", {"26824248824644", -184723946}},
    // Mostly 2s, 4s and 8s with a zero or two: 100 lines soon found by a walk, where tables
    // built in advance cost more than the walk they spare.
    NamedInput{"even, a zero or two", {"22824820282408", 32}},
    NamedInput{"even, a zero or two", {"48448204422248", 8}},
    NamedInput{"even, a zero or two", {"28840248248842", -96}},
    // Small targets that many assignments reach: the 100th line comes early in the walk.
    NamedInput{"cap reached early", {"94220640034439", 9}},
    NamedInput{"cap reached early", {"63626948990688", 0}},
    // Zeros that make every division exact, and texts that reach no line at all.
    NamedInput{"zero-heavy", {"00010000148188", -10039}},
    NamedInput{"zero-heavy", {"05000050000500", -525}},
    NamedInput{"zero-heavy", {"00002000000008", 0}},
    NamedInput{"zero-heavy, no line", {"00000000001000", 62}},
    NamedInput{"zero-heavy, no line", {"20000800400000", 44}},
    NamedInput{"zero-heavy, no line", {"00007040000256", 1776105728}},
    NamedInput{"zeros inside, no line", {"73000395008008", 1590870037}},
    // Adversaries' finds: against this engine, then against earlier ones.
    NamedInput{"adversary's find", {"06898858772488", -16384}},
    NamedInput{"adversary's find", {"58246962324488", -90115}},
    NamedInput{"adversary's find", {"88242884964488", 14085368}},
    NamedInput{"earlier find", {"93884242244849", 1827491688}},
    NamedInput{"earlier find", {"84884422242289", -1709891968}},
    NamedInput{"earlier find", {"63988422121243", -973407309}},
    NamedInput{"earlier find", {"49342733183282", 26892}},
};

// Searched with no limit: about 10 000 lines each, built and kept.
inline const std::array kNamedUncapped = {
    NamedInput{"adversary's find", {"88278434268482", -1358}},
    NamedInput{"adversary's find", {"66278884636495", 1507}},
    NamedInput{"4s and 8s", {"88448444888888", -1002}},
    NamedInput{"4s and 8s", {"88444488488484", -4196}},
    NamedInput{"2s, 4s and 8s", {"28482442224284", -2400}},
    NamedInput{"zero-heavy, even", {"88002080600000", 682}},
    NamedInput{"zero-heavy, even", {"00400080600408", -672}},
    NamedInput{"zero-heavy, even", {"20680064040000", -964}},
};

// Counted (--count) besides the inputs above: counts in the millions and more, which only a
// count that adds up ways instead of walking to each line can give at once.
inline const std::array kNamedCounts = {
    NamedInput{"all ten digits, target 0", {"12345678901234", 0}},
    NamedInput{"sevens", {"77777777777777", 49}},
    NamedInput{"zeros inside", {"10203040506070", 100}},
    NamedInput{"ones", {"11111111111111", 1}},
    NamedInput{"zeros: every assignment", {"00000000000000", 0}},
    NamedInput{"4s and 8s", {"44884488448844", 0}},
};

} // namespace digitry::bench
