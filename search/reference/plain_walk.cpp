#include "search/reference/plain_walk.h"

#include "search/rules/digit_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace digitry::reference {

namespace {

// Values wrap around modulo 2^32, so they are held unsigned and read as signed only to divide.
using Value = std::uint32_t;

// The gap codes by their numbers, which are also the order in which they are tried.
enum Code : int { kJoin = 0, kAdd = 1, kSubtract = 2, kMultiply = 3, kDivide = 4 };
constexpr std::array<char, 5> kSymbols = {'\0', '+', '-', '*', '/'};

// An expression read up to some digit: the terms already ended sum to `sum`, and the number
// being read (`number`) meets the term before it (`term`) through `pending` once it ends.
struct Prefix {
    Value sum;
    Value term;
    Value number;
    Code pending;
    bool rejected; // an inexact division has been met: no value, but the walk goes on
};

Value negated(Value v) {
    return Value{0} - v;
}

// The term that `number` ends, given what came before it; `rejected` is set when it ends with
// an inexact division (a zero divisor gives 0, which is exact only for a zero dividend).
Value endedTerm(const Prefix& p, bool& rejected) {
    switch (p.pending) {
    case kAdd:
        return p.number;
    case kSubtract:
        return negated(p.number);
    case kMultiply:
        return p.term * p.number;
    case kDivide: {
        const auto dividend = static_cast<std::int32_t>(p.term);
        const auto divisor = static_cast<std::int32_t>(p.number);
        if (divisor == 0) {
            rejected = rejected || dividend != 0;
            return 0;
        }
        if (divisor == -1) {
            return negated(p.term); // exact, and the one quotient that may not fit wraps
        }
        rejected = rejected || dividend % divisor != 0;
        return static_cast<Value>(dividend / divisor);
    }
    case kJoin:
        break; // a join never ends a number
    }
    return p.number;
}

class PlainWalk {
public:
    PlainWalk(const SearchRequest& request, SolutionSink& sink, const DigitText& text)
        : characters_(text.characters())
        , digits_(text.values())
        , codes_(digits_.size() - 1)
        , target_(static_cast<Value>(request.targetValue))
        , targetText_(request.targetText)
        , limit_(request.lineLimit)
        , sink_(sink) {}

    // True when the line limit was reached.
    bool run() {
        const Prefix start{0, 0, digits_[0], kAdd, false};
        return codes_.empty() ? isSolution(start) && found() : fromGap(0, start);
    }

private:
    // Every choice at `gap`, in the order of their numbers, after the prefix `p`.
    bool fromGap(std::size_t gap, const Prefix& p) {
        const Value digit = digits_[gap + 1];
        bool rejected = p.rejected;
        const Value ended = endedTerm(p, rejected); // by every choice but a join
        const bool last = gap + 1 == codes_.size();
        const auto choose = [&](Code code, const Prefix& next) {
            codes_[gap] = code;
            return last ? isSolution(next) && found() : fromGap(gap + 1, next);
        };
        return choose(kJoin, {p.sum, p.term, p.number * 10U + digit, p.pending, p.rejected}) ||
               choose(kAdd, {p.sum + ended, 0, digit, kAdd, rejected}) ||
               choose(kSubtract, {p.sum + ended, 0, digit, kSubtract, rejected}) ||
               choose(kMultiply, {p.sum, ended, digit, kMultiply, rejected}) ||
               choose(kDivide, {p.sum, ended, digit, kDivide, rejected});
    }

    // Whether the complete expression `p` equals the target.
    [[nodiscard]] bool isSolution(const Prefix& p) const {
        bool rejected = p.rejected;
        const Value value = p.sum + endedTerm(p, rejected);
        return !rejected && value == target_;
    }

    bool found() {
        std::string line;
        for (std::size_t p = 0; p < characters_.size(); ++p) {
            if (p > 0 && codes_[p - 1] != kJoin) {
                line.push_back(kSymbols[codes_[p - 1]]);
            }
            line.append(characters_[p]);
        }
        line.append(" = ").append(targetText_);
        sink_.addLine(line);
        return ++lines_ == limit_;
    }

    const std::vector<std::string_view>& characters_;
    std::vector<Value> digits_;
    std::vector<Code> codes_;
    Value target_;
    std::string_view targetText_;
    std::size_t limit_; // 0: none, never met since lines_ is at least 1 when compared
    std::size_t lines_ = 0;
    SolutionSink& sink_;
};

} // namespace

SearchOutcome plainWalkSearch(const SearchRequest& request, SolutionSink& sink) {
    // Every character is read before the walk starts, so a non-digit is reported before any
    // line has been handed over.
    const DigitText text(request.digitText);
    return PlainWalk(request, sink, text).run() ? SearchOutcome::Capped : SearchOutcome::Completed;
}

} // namespace digitry::reference
