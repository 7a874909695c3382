/*
 * Searches the ways to fill the gaps between digits depth first, carrying a running sum, an open
 * term for * and /, the number being read and the operator waiting to apply to it. A level settles
 * one gap and passes new values down, so a shared prefix is evaluated once. Past the last gap the
 * total is compared with the target, and a match is spelled out from the codes the levels share. A
 * false return unwinds the whole recursion, which is how the line limit and the budget end it.
 */
#include "bounded_walk.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace digitry::fuzz {

namespace {

// Values wrap around modulo 2^32: held unsigned, read as signed only to divide.
using Value = std::uint32_t;

// The loop in walk() takes these in numeric order, which fixes the order of the lines. An
// operator's code less one is its index in kSymbols, so the two must change together.
constexpr int kJoin = 0;
constexpr int kAdd = 1;
constexpr int kSubtract = 2;
constexpr int kMultiply = 3;
constexpr int kDivide = 4;
constexpr std::string_view kSymbols = "+-*/";

class Walk {
public:
    // The digits must not be empty, or size() - 1 wraps around. Both texts are kept as views and
    // must outlive the walk.
    Walk(std::string_view digits, std::int32_t target, std::string_view targetText,
         std::size_t limit, std::uint64_t budget)
        : digits_(digits)
        , target_(static_cast<Value>(target))
        , targetText_(targetText)
        , limit_(limit)
        , budget_(budget)
        , codes_(digits.size() - 1, kJoin) {}

    BoundedWalkResult run() {
        const Value first = digit(0);
        // Running out of budget clears this; a stop at the line limit leaves it true.
        result_.finished = true;
        if (codes_.empty()) {
            leaf(0, 0, first, kAdd);
        } else {
            walk(0, 0, 0, first, kAdd);
        }
        return std::move(result_);
    }

private:
    [[nodiscard]] Value digit(std::size_t at) const {
        return static_cast<Value>(digits_[at] - '0');
    }

    // The term that `number` ends through `pending`, into `ended`; false for an inexact
    // division (a zero divisor is exact only for a zero dividend, and gives 0).
    static bool end(Value term, Value number, int pending, Value& ended) {
        switch (pending) {
        case kAdd:
            ended = number;
            return true;
        case kSubtract:
            ended = Value{0} - number;
            return true;
        case kMultiply:
            ended = term * number;
            return true;
        default: {
            if (number == 0) {
                ended = 0;
                return term == 0;
            }
            // In 64 bits INT32_MIN / -1 is 2^31, which wraps back to INT32_MIN; in 32 bits it
            // would overflow.
            const auto dividend = static_cast<std::int64_t>(static_cast<std::int32_t>(term));
            const auto divisor = static_cast<std::int64_t>(static_cast<std::int32_t>(number));
            ended = static_cast<Value>(static_cast<std::uint64_t>(dividend / divisor));
            return dividend % divisor == 0;
        }
        }
    }

    // False once the walk stops. `gap` is the gap after the digit that `number` ends with.
    bool walk(std::size_t gap, Value sum, Value term, Value number, int pending) {
        const Value next = digit(gap + 1);
        Value ended = 0;
        const bool exact = end(term, number, pending, ended);
        for (int code = kJoin; code <= kDivide; ++code) {
            // Join comes first and is tried even after an inexact division, since more digits can
            // make it exact: 64/3 is not, 64/32 is.
            if (code != kJoin && !exact) {
                return true; // every assignment below has no value
            }
            // Checked before the code is stored, so the refused choice goes into stoppedAt. Three
            // digits with a budget of 2 take Join, Join, then stop at {0, 1}.
            if (spent_++ == budget_) {
                result_.finished = false;
                result_.stoppedAt.assign(codes_.begin(),
                                         codes_.begin() + static_cast<std::ptrdiff_t>(gap));
                result_.stoppedAt.push_back(code);
                return false;
            }
            codes_[gap] = code;
            Value nextSum = sum;
            Value nextTerm = ended;
            Value nextNumber = next;
            int nextPending = code;
            if (code == kJoin) {
                nextTerm = term;
                nextNumber = number * 10U + next;
                nextPending = pending;
            } else if (code == kAdd || code == kSubtract) {
                // A subtracted term is already negative, so adding suits both signs: 9-2*3 holds
                // sum 9 and term -2, then ends with 9 + -6 = 3.
                nextSum = sum + ended;
                nextTerm = 0;
            }
            const bool goOn = gap + 1 == codes_.size()
                                  ? leaf(nextSum, nextTerm, nextNumber, nextPending)
                                  : walk(gap + 1, nextSum, nextTerm, nextNumber, nextPending);
            if (!goOn) {
                return false;
            }
        }
        return true;
    }

    bool leaf(Value sum, Value term, Value number, int pending) {
        Value ended = 0;
        if (!end(term, number, pending, ended) || sum + ended != target_) {
            return true;
        }
        std::string line;
        for (std::size_t at = 0; at < digits_.size(); ++at) {
            if (at > 0 && codes_[at - 1] != kJoin) {
                line.push_back(kSymbols[static_cast<std::size_t>(codes_[at - 1] - 1)]);
            }
            line.push_back(digits_[at]);
        }
        line.append(" = ").append(targetText_);
        result_.lines.push_back(std::move(line));
        // At least one line is held here, so a limit of 0 does not stop the walk.
        return result_.lines.size() != limit_;
    }

    std::string_view digits_;
    Value target_;
    std::string_view targetText_;
    std::size_t limit_;
    std::uint64_t budget_;
    std::uint64_t spent_ = 0;
    std::vector<int> codes_;
    BoundedWalkResult result_;
};

} // namespace

BoundedWalkResult boundedWalk(std::string_view digits, std::int32_t target,
                              std::string_view targetText, std::size_t limit,
                              std::uint64_t budget) {
    return Walk(digits, target, targetText, limit, budget).run();
}

std::vector<int> codesOfLine(std::string_view line, std::size_t digitCount) {
    std::vector<int> codes;
    std::size_t at = 1; // past the first digit
    // Stopping at digitCount - 1 codes keeps the " = " part unread: "1+23 = 24" with 3 digits
    // gives {1, 0}.
    while (codes.size() + 1 < digitCount && at < line.size()) {
        const std::size_t symbol = kSymbols.find(line[at]);
        if (symbol == std::string_view::npos) {
            codes.push_back(kJoin);
            at += 1;
        } else {
            codes.push_back(static_cast<int>(symbol) + 1);
            at += 2;
        }
    }
    return codes;
}

} // namespace digitry::fuzz
