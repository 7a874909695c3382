#pragma once

#include "search/engine/walk_policy.h"
#include "search/engine/walk_state.h"
#include "search/rules/operator_code.h"
#include "search/rules/wrapping_arithmetic.h"

#include <cstddef>
#include <span>

namespace digitry::detail {

// The walk reads kOperatorOrder in three ways, each checked here rather than trusted.
namespace expression_walk_order {
constexpr bool isAssignmentOrder() {
    for (std::size_t i = 0; i < kOperatorOrder.size(); ++i) {
        if (kOperatorOrder[i] != static_cast<OperatorCode>(i)) {
            return false;
        }
    }
    return true;
}
} // namespace expression_walk_order
static_assert(expression_walk_order::isAssignmentOrder(),
              "the lines come out in the order of the assignment numbers only if each gap tries "
              "its codes in their numbering");
static_assert(kOperatorOrder.front() == OperatorCode::Join,
              "the join's step closes the term before the gap and asks mayEndTerm; the steps "
              "after it read both (`term`, `mayEnd`), so it must come first");
static_assert(kOperatorOrder[kOperatorOrder.size() - 2] == OperatorCode::Multiply &&
                  kOperatorOrder.back() == OperatorCode::Divide,
              "a * left out (GapStep::LeaveGap: the term may not run on, or it is 0 and "
              "zeroTermMayReach said no) must leave out exactly the / after it, which has the "
              "same reasons: a / keeps a term of 0 at 0 as a * does");

// Depth-first walk over every operator assignment of the gaps of `digits`, trying the codes of
// kOperatorOrder at each gap. With the first gap as the most significant base-5 digit, that
// visits assignments in increasing assignment number, so lines come out in the required order.
// What happens at the leaves and what may be skipped is the policy's (see walk_policy.h).
template <WalkPolicy Policy> class ExpressionWalk {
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
            if constexpr (SeekingWalkPolicy<Policy>) {
                return lastGapSeeking(gap, s);
            } else {
                return lastGapEvaluating(gap, s);
            }
        }
        return policy_.visit(gap, s, [&] { return expand(gap, s); });
    }

    bool expand(std::size_t gap, const WalkState& s) {
        const Word next = digits_[gap + 1];
        const bool mayContinue = policy_.mayContinueTerm(gap);
        // Set by the join's step, which comes first (checked above): the term that every other
        // choice ends, and whether a + or - may end it here.
        bool mayEnd = false;
        Word term = 0;
        const auto step = [&](auto choice) -> GapStep {
            constexpr OperatorCode code = decltype(choice)::value;
            if constexpr (code == OperatorCode::Join) {
                if (mayContinue) {
                    policy_.chose(gap, code);
                    if (fromGap(gap + 1, joined(s, next))) {
                        return GapStep::StopWalk;
                    }
                }
                // Every other choice ends the number: an inexact division rejects them all.
                if (!closeTerm(s, term)) {
                    return GapStep::LeaveGap;
                }
                mayEnd = policy_.mayEndTerm(gap); // not kept across the join's subtree
            } else if constexpr (code == OperatorCode::Add || code == OperatorCode::Subtract) {
                const Word closed = s.closed + term;
                if (mayEnd && sum(gap, code, closed, [&] {
                        return fromGap(gap + 1, {closed, 0, next, code});
                    })) {
                    return GapStep::StopWalk;
                }
            } else {
                // A * or / keeps a term of 0 at 0 until the next + or -, whichever it is. Asked
                // at the * only: leaving the gap there leaves out the / too (checked above).
                if (!mayContinue || (code == OperatorCode::Multiply && term == 0 &&
                                     !policy_.zeroTermMayReach(gap + 1, s.closed))) {
                    return GapStep::LeaveGap;
                }
                policy_.chose(gap, code);
                if (fromGap(gap + 1, {s.closed, term, next, code})) {
                    return GapStep::StopWalk;
                }
            }
            return GapStep::TryNext;
        };
        return inOperatorOrder(step);
    }

    // A + or - (`code`) in `gap` after terms that sum to `closed`; descend() walks what follows.
    template <typename Descend>
    bool sum(std::size_t gap, OperatorCode code, Word closed, Descend descend) {
        policy_.chose(gap, code);
        return policy_.afterSum(gap + 1, code, closed, descend);
    }

    // Whether the term that the state's complete number ends has the value `wanted`. A
    // quotient is checked by multiplying back first, so the division runs only for a likely
    // match.
    static bool termIs(const WalkState& s, Word wanted) {
        if (s.pending == OperatorCode::Divide) {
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

    // The five leaves under the last gap, each tested against the value sought.
    bool lastGapSeeking(std::size_t gap, const WalkState& s) {
        const Word next = digits_[gap + 1];
        const Word missing = policy_.sought() - s.closed; // what the last term must be
        const bool mayContinue = policy_.mayContinueTerm(gap);
        const bool mayEnd = policy_.mayEndTerm(gap);
        Word term = 0; // set by the join's step, which comes first, for the leaves after it
        const auto step = [&](auto choice) -> GapStep {
            constexpr OperatorCode code = decltype(choice)::value;
            bool hit = false;
            if constexpr (code == OperatorCode::Join) {
                hit = mayContinue && termIs(joined(s, next), missing);
            } else if constexpr (code == OperatorCode::Add) {
                hit = mayEnd && missing - term == next;
            } else if constexpr (code == OperatorCode::Subtract) {
                hit = mayEnd && missing - term == negate(next);
            } else if constexpr (code == OperatorCode::Multiply) {
                hit = mayContinue && term * next == missing;
            } else {
                hit = mayContinue && termIs({s.closed, term, next, code}, missing);
            }
            if (hit) {
                policy_.chose(gap, code);
                if (policy_.found()) {
                    return GapStep::StopWalk;
                }
            }
            if constexpr (code == OperatorCode::Join) {
                if (!closeTerm(s, term)) {
                    return GapStep::LeaveGap; // every other leaf ends the number with an inexact
                                              // division
                }
            }
            return GapStep::TryNext;
        };
        return inOperatorOrder(step);
    }

    // The five leaves under the last gap, each evaluated and handed to the policy.
    bool lastGapEvaluating(std::size_t gap, const WalkState& s) {
        const Word next = digits_[gap + 1];
        const bool mayContinue = policy_.mayContinueTerm(gap);
        const bool mayEnd = policy_.mayEndTerm(gap);
        Word term = 0; // set by the join's step, which comes first, for the leaves after it
        const auto step = [&](auto choice) -> GapStep {
            constexpr OperatorCode code = decltype(choice)::value;
            if constexpr (code == OperatorCode::Join) {
                Word joinedTerm = 0;
                if (mayContinue && closeTerm(joined(s, next), joinedTerm)) {
                    policy_.chose(gap, code);
                    if (policy_.leaf(s.closed + joinedTerm)) {
                        return GapStep::StopWalk;
                    }
                }
                if (!closeTerm(s, term)) {
                    return GapStep::LeaveGap;
                }
            } else if constexpr (code == OperatorCode::Add || code == OperatorCode::Subtract) {
                const Word closed = s.closed + term;
                if (mayEnd && sum(gap, code, closed, [&] {
                        return policy_.leaf(code == OperatorCode::Add ? closed + next
                                                                      : closed - next);
                    })) {
                    return GapStep::StopWalk;
                }
            } else if constexpr (code == OperatorCode::Multiply) {
                if (mayContinue) {
                    policy_.chose(gap, code);
                    if (policy_.leaf(s.closed + term * next)) {
                        return GapStep::StopWalk;
                    }
                }
            } else {
                if (mayContinue) {
                    const Quotient quotient = divideExactly(term, next);
                    policy_.chose(gap, code);
                    if (quotient.exact && policy_.leaf(s.closed + quotient.value)) {
                        return GapStep::StopWalk;
                    }
                }
            }
            return GapStep::TryNext;
        };
        return inOperatorOrder(step);
    }

    std::span<const Word> digits_;
    Policy& policy_;
};

} // namespace digitry::detail
