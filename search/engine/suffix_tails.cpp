/*
 * Evaluates a short suffix under one sign when it is first asked for, and keeps the codes of its
 * assignments filed by value. A recursion over the gaps emits value and code in ascending order of
 * code, and a stable sort then gathers equal values without disturbing that order. Later questions
 * cost one lookup, and the spans handed out point into the stored codes, which are not touched
 * again once built.
 */
#include "search/engine/suffix_tails.h"

#include "search/rules/operator_code.h"

#include <utility>

namespace digitry::detail {

namespace {

constexpr unsigned kBits = SuffixTails::kCodeBits;

struct Evaluated {
    Word value;
    std::uint32_t code;
};

// Every assignment of the gaps from `gap` on, in order, after a state of closed terms `closed`,
// a term `factor` waiting for `number` (divided where `divide`).
class TailEvaluation {
public:
    TailEvaluation(std::span<const Word> digits, std::size_t expected)
        : digits_(digits) {
        out_.reserve(expected);
    }
    std::vector<Evaluated> take() { return std::move(out_); }

    // Needs a digit after `gap`, so the shortest suffix it takes has two. Each level shifts the
    // code by three bits and adds its choice, 0 for a join up to 4 for /: over 2, 3, 4 under plus,
    // + then * closes 2, evaluates 2 + 3 * 4 = 14 and files it with code 1 * 8 + 3 = 11.
    void from(std::size_t gap, Word closed, Word factor, bool divide, Word number,
              std::uint32_t code) {
        const Word next = digits_[gap + 1];
        const bool last = gap + 2 == digits_.size();
        // join
        if (last) {
            const Quotient joined = termWith(factor, divide, joinDigit(number, next));
            if (joined.exact) {
                out_.push_back({closed + joined.value, code << kBits});
            }
        } else {
            from(gap + 1, closed, factor, divide, joinDigit(number, next), code << kBits);
        }
        // Tested only after the join, since a longer divisor may divide where its beginning does
        // not: 98 / 4 is not exact, 98 / 49 is.
        const Quotient ended = termWith(factor, divide, number);
        if (!ended.exact) {
            return;
        }
        const Word term = ended.value;
        if (last) {
            out_.push_back({closed + term + next, (code << kBits) + 1U});
            out_.push_back({closed + term - next, (code << kBits) + 2U});
            out_.push_back({closed + term * next, (code << kBits) + 3U});
            const Quotient q = divideExactly(term, next);
            if (q.exact) {
                out_.push_back({closed + q.value, (code << kBits) + 4U});
            }
            return;
        }
        from(gap + 1, closed + term, 1U, false, next, (code << kBits) + 1U);
        // The minus travels in the factor, so a * or / that follows still applies to the whole
        // negated term.
        from(gap + 1, closed + term, negate(1U), false, next, (code << kBits) + 2U);
        from(gap + 1, closed, term, false, next, (code << kBits) + 3U);
        from(gap + 1, closed, term, true, next, (code << kBits) + 4U);
    }

private:
    std::span<const Word> digits_;
    std::vector<Evaluated> out_;
};

} // namespace

std::span<const std::uint32_t> SuffixTails::group(std::size_t start, Sign sign, Word value) {
    Tails& tails = tails_[start][static_cast<std::size_t>(sign)];
    if (!tails.built) {
        build(tails, start, sign);
    }
    // 0 means that no assignment gives the value, which is why groups are stored from 1.
    const std::uint32_t g = tails.groups.get(value);
    if (g == 0) {
        return {};
    }
    return std::span<const std::uint32_t>(tails.codes)
        .subspan(tails.firsts[g - 1], tails.firsts[g] - tails.firsts[g - 1]);
}

void SuffixTails::build(Tails& tails, std::size_t start, Sign sign) {
    tails.built = true;
    std::size_t assignments = 1;
    for (std::size_t gap = start + 1; gap < digits_.size(); ++gap) {
        assignments *= 5;
    }
    TailEvaluation evaluation(digits_, assignments);
    // The sign before the suffix enters as a factor of 1 or -1 and so touches the first term only.
    evaluation.from(start, 0, sign == Sign::Plus ? 1U : negate(1U), false, digits_[start], 0);
    const std::vector<Evaluated> evaluated = evaluation.take();
    // Groups numbered by first appearance, then the codes placed group by group, each group
    // in the order evaluated: a counting sort, stable.
    tails.groups.reset(evaluated.size());
    std::vector<std::uint32_t> groupOf;
    groupOf.reserve(evaluated.size());
    std::vector<std::uint32_t> sizes;
    for (const Evaluated& e : evaluated) {
        std::uint32_t g = tails.groups.get(e.value);
        if (g == 0) {
            sizes.push_back(0);
            g = static_cast<std::uint32_t>(sizes.size());
            tails.groups.add(e.value, g);
        }
        groupOf.push_back(g - 1);
        ++sizes[g - 1];
    }
    // One entry more than there are groups, so the last one has an end too: sizes 2, 1, 3 give 0,
    // 2, 3, 6.
    tails.firsts.assign(sizes.size() + 1, 0);
    for (std::size_t g = 0; g < sizes.size(); ++g) {
        tails.firsts[g + 1] = tails.firsts[g] + sizes[g];
    }
    tails.codes.resize(evaluated.size());
    // A copy serves as the write positions, because `firsts` must keep the starts for group().
    std::vector<std::uint32_t> next(tails.firsts.begin(), tails.firsts.end() - 1);
    auto groupOfNext = groupOf.begin();
    for (const Evaluated& e : evaluated) {
        tails.codes[next[*groupOfNext++]++] = e.code;
    }
    memoryBytes_ += tails.groups.memoryBytes() +
                    (tails.firsts.capacity() + tails.codes.capacity()) * sizeof(std::uint32_t);
}

} // namespace digitry::detail
