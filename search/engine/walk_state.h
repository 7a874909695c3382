#pragma once

#include "search/rules/operator_code.h"
#include "search/rules/wrapping_arithmetic.h"

namespace digitry::detail {

// Everything an evaluation needs to know about the gaps already decided, so that each step of
// a walk costs O(1) instead of evaluating the expression again from its start.
struct WalkState {
    Word closed = 0; // sum of the terms closed by a + or -
    Word factor = 0; // the term so far, for a pending * or /
    Word number = 0; // the number being joined
    // How the number enters its term once it is complete: Add or Subtract starts a term with
    // it, Multiply or Divide applies it to the factor. Never Join.
    OperatorCode pending = OperatorCode::Add;

    bool operator==(const WalkState&) const = default;
};

// The value of the term that the complete current number ends; false for an inexact division.
constexpr bool closeTerm(const WalkState& s, Word& term) {
    switch (s.pending) {
    case OperatorCode::Join: // not a pending operator; joins extend the number instead
    case OperatorCode::Add:
        term = s.number;
        return true;
    case OperatorCode::Subtract:
        term = negate(s.number);
        return true;
    case OperatorCode::Multiply:
        term = s.factor * s.number;
        return true;
    case OperatorCode::Divide: {
        const Quotient quotient = divideExactly(s.factor, s.number);
        term = quotient.value;
        return quotient.exact;
    }
    }
    return false;
}

// The state after one more digit joins the current number.
constexpr WalkState joined(const WalkState& s, Word digit) {
    return {s.closed, s.factor, joinDigit(s.number, digit), s.pending};
}

} // namespace digitry::detail
