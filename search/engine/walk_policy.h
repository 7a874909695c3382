#pragma once

#include "search/engine/walk_state.h"
#include "search/rules/operator_code.h"

#include <concepts>
#include <cstddef>

namespace digitry::detail {

// The hooks through which ExpressionWalk asks its policy what to do, each with the neutral
// answer: walk everything. A policy derives from WalkHooks and writes only the hooks it needs;
// WalkPolicy below checks the whole contract, so a hook with the wrong signature fails there
// rather than deep in the walk. (A hook spelt wrongly is simply never called: override with
// care.)
struct WalkHooks {
    // The walk put `code` into `gap`: called for every choice it tries, before going deeper.
    void chose(std::size_t /*gap*/, OperatorCode /*code*/) {}
    // Around the walk of the suffix that a + or - (`sign`) starts at digit `start`, with the
    // terms before it summing to `closed`: return descend() to walk it, or false to skip it.
    template <typename Descend>
    bool afterSum(std::size_t /*start*/, OperatorCode /*sign*/, Word /*closed*/, Descend descend) {
        return descend();
    }
    // Asked before a * that follows a term of 0: the term stays 0 whatever comes until the
    // next + or -, so the subtree adds nothing to `closed` but the suffixes after that + or -,
    // which start after `start`; false skips it and the / after it, which keeps the term at 0
    // as well (the walk is not asked again for the /).
    static bool zeroTermMayReach(std::size_t /*start*/, Word /*closed*/) { return true; }
    // May a + or - go into `gap`, ending the term being built there?
    static bool mayEndTerm(std::size_t /*gap*/) { return true; }
    // May the term run on past `gap` (a join, * or /)?
    static bool mayContinueTerm(std::size_t /*gap*/) { return true; }
    // Around the walk below every state before the last gap: return descend() to walk it.
    template <typename Descend>
    bool visit(std::size_t /*gap*/, const WalkState& /*state*/, Descend descend) {
        return descend();
    }
};

namespace walk_policy_detail {
struct AnyDescend {
    bool operator()() const { return false; }
};
} // namespace walk_policy_detail

// A policy for ExpressionWalk. leaf(value) gets the value of every complete expression the walk
// accepts; true stops the walk.
template <typename P>
concept WalkPolicy = requires(P& p, std::size_t index, OperatorCode code, Word value,
                              const WalkState& state, walk_policy_detail::AnyDescend descend) {
    p.chose(index, code);
    { p.leaf(value) } -> std::same_as<bool>;
    { p.afterSum(index, code, value, descend) } -> std::same_as<bool>;
    { p.zeroTermMayReach(index, value) } -> std::same_as<bool>;
    { p.mayEndTerm(index) } -> std::same_as<bool>;
    { p.mayContinueTerm(index) } -> std::same_as<bool>;
    { p.visit(index, state, descend) } -> std::same_as<bool>;
};

// A policy that looks for one value rather than collecting all of them: the leaves under the
// last gap are then tested against sought() instead of evaluated, which spares a division at
// most of them, and found() is called at each leaf that has it (the choice just reported to
// chose()); true stops the walk.
template <typename P>
concept SeekingWalkPolicy = WalkPolicy<P> && requires(P& p) {
    { p.sought() } -> std::same_as<Word>;
    { p.found() } -> std::same_as<bool>;
};

} // namespace digitry::detail
