#pragma once

#include "search/operator_code.h"
#include "search/wrapping_arithmetic.h"

#include <cstddef>
#include <span>

namespace digitry {

// How the number being joined enters its term once it is complete.
enum class Pending : unsigned char { Plus, Minus, Times, Over };

// Everything an evaluation needs to know about the gaps already decided, so that each step of
// the walk costs O(1) instead of re-evaluating the expression from its start.
struct WalkState {
    Word closed = 0; // sum of the terms closed by a + or -
    Word factor = 0; // the term so far, for a pending * or /
    Word number = 0; // the number being joined
    Pending pending = Pending::Plus;
};

// The value of the term that the complete current number ends; false for an inexact division.
constexpr bool closeTerm(const WalkState& s, Word& term) {
    switch (s.pending) {
    case Pending::Plus:
        term = s.number;
        return true;
    case Pending::Minus:
        term = negate(s.number);
        return true;
    case Pending::Times:
        term = s.factor * s.number;
        return true;
    case Pending::Over: {
        const Quotient quotient = divideExactly(s.factor, s.number);
        term = quotient.value;
        return quotient.exact;
    }
    }
    return false;
}

// Depth-first walk over every operator assignment of the gaps of `digits`, trying codes 0 to 4
// at each gap. With the first gap as the most significant base-5 digit, that visits assignments
// in increasing assignment number, so lines come out in the required order.
//
// The policy decides what happens at the leaves and after each + or -:
//   void chose(std::size_t gap, OperatorCode code);
//   bool leaf(Word value);                             // true: stop the walk
//   template <class Descend>
//   bool afterSum(std::size_t start, Pending sign, Word closed, Descend descend);
//   bool zeroTermMayReach(std::size_t start, Word closed);
//   bool mayEndTerm(std::size_t gap);      // may a + or - go into this gap
//   bool mayContinueTerm(std::size_t gap); // may the term run on past it (join, * or /)
//   template <class Descend>
//   bool visit(std::size_t gap, const WalkState& state, Descend descend); // around each node
// A policy that looks for one value rather than collecting all of them also has
//   static constexpr bool kSeeksOneValue = true;
//   Word sought();                                      // asked once for the five leaves
//   bool found();                                       // the leaf just chosen has it
// and the leaves under the last gap are then tested against it instead of evaluated, which
// spares a division at most of them.
// afterSum may skip the subtree of the suffix that starts at digit `start` (return false) or
// run it (return descend()). zeroTermMayReach is asked before a * or / that follows a term of
// 0: the term stays 0 whatever comes until the next + or -, so the whole subtree adds nothing
// to `closed` but the suffixes after that + or -; false skips it.
template <typename Policy> class ExpressionWalk {
public:
    ExpressionWalk(std::span<const Word> digits, Policy& policy)
        : digits_(digits)
        , policy_(policy) {}

    // Walks every assignment from the start state, whose number is the first digit.
    bool run(const WalkState& start) {
        if (digits_.size() == 1) {
            Word term = 0;
            return closeTerm(start, term) && policy_.leaf(start.closed + term);
        }
        return fromGap(0, start);
    }

private:
    bool fromGap(std::size_t gap, const WalkState& s) {
        if (gap + 2 == digits_.size()) {
            return lastGap(gap, s);
        }
        return policy_.visit(gap, s, [&] { return expand(gap, s); });
    }

    bool expand(std::size_t gap, const WalkState& s) {
        const Word next = digits_[gap + 1];
        const bool mayContinue = policy_.mayContinueTerm(gap);
        if (mayContinue) {
            policy_.chose(gap, OperatorCode::Join);
            if (fromGap(gap + 1, {s.closed, s.factor, joinDigit(s.number, next), s.pending})) {
                return true;
            }
        }
        Word term = 0;
        if (!closeTerm(s, term)) {
            return false; // every assignment below that ends this number is rejected
        }
        if (policy_.mayEndTerm(gap)) {
            const Word closed = s.closed + term;
            policy_.chose(gap, OperatorCode::Add);
            if (policy_.afterSum(gap + 1, Pending::Plus, closed, [&] {
                    return fromGap(gap + 1, {closed, 0, next, Pending::Plus});
                })) {
                return true;
            }
            policy_.chose(gap, OperatorCode::Subtract);
            if (policy_.afterSum(gap + 1, Pending::Minus, closed, [&] {
                    return fromGap(gap + 1, {closed, 0, next, Pending::Minus});
                })) {
                return true;
            }
        }
        if (!mayContinue || (term == 0 && !policy_.zeroTermMayReach(gap + 1, s.closed))) {
            return false;
        }
        policy_.chose(gap, OperatorCode::Multiply);
        if (fromGap(gap + 1, {s.closed, term, next, Pending::Times})) {
            return true;
        }
        policy_.chose(gap, OperatorCode::Divide);
        return fromGap(gap + 1, {s.closed, term, next, Pending::Over});
    }

    template <typename P> static constexpr bool seeksOneValue() {
        if constexpr (requires { P::kSeeksOneValue; }) {
            return P::kSeeksOneValue;
        } else {
            return false;
        }
    }

    // The five leaves under the last gap.
    bool lastGap(std::size_t gap, const WalkState& s) {
        if constexpr (seeksOneValue<Policy>()) {
            return lastGapSeeking(gap, s);
        } else {
            return lastGapEvaluating(gap, s);
        }
    }

    // Whether the term that the state's complete number ends has the value `wanted`. A
    // quotient is checked by multiplying back first, so the division runs only for a likely
    // match.
    static bool termIs(const WalkState& s, Word wanted) {
        if (s.pending == Pending::Over) {
            if (wanted * s.number != s.factor) {
                return false;
            }
            const Quotient quotient = divideExactly(s.factor, s.number);
            return quotient.exact && quotient.value == wanted;
        }
        Word term = 0;
        closeTerm(s, term);
        return term == wanted;
    }

    bool lastGapSeeking(std::size_t gap, const WalkState& s) {
        const Word next = digits_[gap + 1];
        const Word missing = policy_.sought() - s.closed; // what the last term must be
        const bool mayContinue = policy_.mayContinueTerm(gap);
        if (mayContinue &&
            termIs({s.closed, s.factor, joinDigit(s.number, next), s.pending}, missing)) {
            policy_.chose(gap, OperatorCode::Join);
            if (policy_.found()) {
                return true;
            }
        }
        Word term = 0;
        if (!closeTerm(s, term)) {
            return false;
        }
        if (policy_.mayEndTerm(gap)) {
            const Word rest = missing - term; // the last digit's term after a + or -
            if (rest == next) {
                policy_.chose(gap, OperatorCode::Add);
                if (policy_.found()) {
                    return true;
                }
            }
            if (rest == negate(next)) {
                policy_.chose(gap, OperatorCode::Subtract);
                if (policy_.found()) {
                    return true;
                }
            }
        }
        if (!mayContinue) {
            return false;
        }
        if (term * next == missing) {
            policy_.chose(gap, OperatorCode::Multiply);
            if (policy_.found()) {
                return true;
            }
        }
        if (termIs({s.closed, term, next, Pending::Over}, missing)) {
            policy_.chose(gap, OperatorCode::Divide);
            return policy_.found();
        }
        return false;
    }

    bool lastGapEvaluating(std::size_t gap, const WalkState& s) {
        const Word next = digits_[gap + 1];
        Word term = 0;
        policy_.chose(gap, OperatorCode::Join);
        const WalkState joined{s.closed, s.factor, joinDigit(s.number, next), s.pending};
        if (closeTerm(joined, term) && policy_.leaf(s.closed + term)) {
            return true;
        }
        if (!closeTerm(s, term)) {
            return false;
        }
        const Word closed = s.closed + term;
        policy_.chose(gap, OperatorCode::Add);
        if (policy_.afterSum(gap + 1, Pending::Plus, closed,
                             [&] { return policy_.leaf(closed + next); })) {
            return true;
        }
        policy_.chose(gap, OperatorCode::Subtract);
        if (policy_.afterSum(gap + 1, Pending::Minus, closed,
                             [&] { return policy_.leaf(closed - next); })) {
            return true;
        }
        policy_.chose(gap, OperatorCode::Multiply);
        if (policy_.leaf(s.closed + term * next)) {
            return true;
        }
        const Quotient quotient = divideExactly(term, next);
        policy_.chose(gap, OperatorCode::Divide);
        return quotient.exact && policy_.leaf(s.closed + quotient.value);
    }

    std::span<const Word> digits_;
    Policy& policy_;
};

} // namespace digitry
