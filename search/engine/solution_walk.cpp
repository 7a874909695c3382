/*
 * Searches the operators between the digits by recursion and reports each assignment whose value
 * is the target. run() enters the first term, step() moves gap by gap inside a term, and
 * afterTerm() goes on behind it, entering the next term or taking its endings ready-made from the
 * tails; lastGap() settles the paths that reach it. A true from any of these means the output's
 * limit was reached and unwinds the walk at once. Choices are not undone, as a later one at the
 * same gap overwrites them.
 */
#include "search/engine/solution_walk.h"

#include <algorithm>
#include <array>
#include <bit>

namespace digitry::detail {

namespace {

// step(), lastGap() and the tails (suffix_tails.cpp) try a gap's codes written out one after
// another, in the order of the assignment numbers, so that the lines come out in it.
constexpr bool walksInOperatorOrder() {
    constexpr std::array<OperatorCode, kOperatorCodeCount> walked = {
        OperatorCode::Join, OperatorCode::Add, OperatorCode::Subtract, OperatorCode::Multiply,
        OperatorCode::Divide};
    for (std::size_t i = 0; i < walked.size(); ++i) {
        if (walked[i] != kOperatorOrder[i] || static_cast<std::size_t>(walked[i]) != i) {
            return false;
        }
    }
    return true;
}
static_assert(walksInOperatorOrder(), "the walk tries the codes in the order of the lines");

// The sign goes into the term's factor as 1 or minus 1 in wrapping arithmetic, so a closed term is
// simply added: for -3*4 the term grows from -1 to -3 to -12.
constexpr Word signFactor(Sign sign) {
    return sign == Sign::Plus ? 1U : negate(1U);
}

constexpr OperatorCode codeOf(Sign sign) {
    return sign == Sign::Plus ? OperatorCode::Add : OperatorCode::Subtract;
}

} // namespace

SolutionWalk::SolutionWalk(std::span<const Word> digits, Word target, SolutionOutput& output,
                           SearchTables* tables, const EngineTuning& tuning)
    : digits_(digits)
    , length_(digits.size())
    , target_(target)
    , output_(output)
    , tables_(tables)
    , tails_(digits)
    , tuning_(tuning)
    , entries_(digits.size(), 0) {
    if (tables_ != nullptr) {
        live_.emplace(*tables_);
    }
}

bool SolutionWalk::run() {
    if (length_ == 1) {
        return digits_[0] == target_ && found();
    }
    return enter(0, 0, Sign::Plus);
}

bool SolutionWalk::enter(std::size_t start, Word closed, Sign sign) {
    const Word factor = signFactor(sign);
    const LiveSet* live = nullptr;
    std::uint32_t levels = kAnyLevel;
    if (live_ && length_ - start >= tuning_.minLiveSuffix) {
        // The live set is asked for what this term and all after it must add, so `closed` plays no
        // part in the checks inside the term.
        live = &live_->of(start, sign, target_ - closed);
        levels = reach(*live, factor, start, start).times;
        if (levels == 0) {
            return false;
        }
    }
    return step(start, closed, factor, false, digits_[start], start, levels, live);
}

// The levels (ends of the term, bit end - termStart - 1) at which the number from `from` on,
// applied to `factor`, gives a live value: by a product, and by an exact quotient.
SolutionWalk::Reach SolutionWalk::reach(const LiveSet& live, Word factor, std::size_t from,
                                        std::size_t termStart) const {
    TermTables& terms = tables_->terms();
    Reach levels{0, 0};
    // A number from `from` on takes in at least that digit, so lower levels are masked off: with
    // termStart 2 and from 4, bits 0 and 1 go, and bit 2 stands for digit 4 alone.
    const std::size_t firstLevel = from - termStart;
    for (std::uint32_t left = live.liveLevels() & ~((std::uint32_t{1} << firstLevel) - 1U);
         left != 0; left &= left - 1U) {
        const auto level = static_cast<std::size_t>(std::countr_zero(left));
        const ExactDivisor& divisor = terms.divisor(from, termStart + level + 1);
        const std::uint32_t bit = std::uint32_t{1} << level;
        if (live.contains(level, factor * divisor.divisor())) {
            levels.times |= bit;
        }
        const Quotient q = divisor.divide(factor);
        if (q.exact && live.contains(level, q.value)) {
            levels.over |= bit;
        }
    }
    return levels;
}

bool SolutionWalk::step(std::size_t gap, Word closed, Word factor, bool divide, Word number,
                        std::size_t termStart, std::uint32_t levels, const LiveSet* live) {
    if (gap + 2 == length_) {
        return lastGap(gap, closed, factor, divide, number);
    }
    const Word digit = digits_[gap + 1];
    const std::size_t level = gap - termStart; // of the term that ends after this gap's digit
    // Bits above this level are ends that only a longer term can reach: with levels 0b110, the
    // walk joins at level 1 but not at level 2.
    if ((levels >> (level + 1)) != 0) {
        chose(gap, OperatorCode::Join);
        if (step(gap + 1, closed, factor, divide, joinDigit(number, digit), termStart, levels,
                 live)) {
            return true;
        }
    }
    if (((levels >> level) & 1U) == 0) {
        return false;
    }
    const Quotient ended = termWith(factor, divide, number);
    if (!ended.exact) {
        return false;
    }
    const Word term = ended.value;
    if ((live == nullptr || live->ends(level, term)) && afterTerm(gap, closed + term)) {
        return true;
    }
    // The next number begins at gap + 1, so both masks hold later ends alone; termStart stays, as
    // levels count from the start of the whole term.
    const Reach next =
        live != nullptr ? reach(*live, term, gap + 1, termStart) : Reach{kAnyLevel, kAnyLevel};
    if ((next.times >> (level + 1)) != 0) {
        chose(gap, OperatorCode::Multiply);
        if (step(gap + 1, closed, term, false, digit, termStart, next.times, live)) {
            return true;
        }
    }
    if ((next.over >> (level + 1)) != 0) {
        chose(gap, OperatorCode::Divide);
        if (step(gap + 1, closed, term, true, digit, termStart, next.over, live)) {
            return true;
        }
    }
    return false;
}

// A + or - in `gap`, after terms that sum to `closed`.
bool SolutionWalk::afterTerm(std::size_t gap, Word closed) {
    const std::size_t start = gap + 1;
    const Word missing = target_ - closed;
    // Asked once for both signs, because isTailed() may count an entry each time it is called.
    const bool tailed = isTailed(start);
    return std::ranges::any_of(kSigns, [&](Sign sign) {
        if (tailed) {
            return fromTails(gap, start, sign, missing);
        }
        if (tables_ != nullptr && !tables_->adds(start, sign, missing)) {
            return false;
        }
        chose(gap, codeOf(sign));
        return enter(start, closed, sign);
    });
}

bool SolutionWalk::isTailed(std::size_t start) {
    const std::size_t digits = length_ - start;
    if (tables_ == nullptr || digits < 2 || digits > tuning_.maxTailedSuffix) {
        return false;
    }
    if (digits <= tuning_.alwaysTailedSuffix || tails_.isBuilt(start)) {
        return true;
    }
    // The tails of each digit more cost five times as much: built after five times as many
    // entries.
    std::size_t after = tuning_.tailedAfterEntries;
    // Were alwaysTailedSuffix 4, a suffix of 5 digits would wait for tailedAfterEntries entries,
    // one of 6 for five times and one of 7 for twenty-five times as many.
    for (std::size_t d = tuning_.alwaysTailedSuffix + 1; d < digits; ++d) {
        after *= 5;
    }
    return ++entries_[start] > after;
}

bool SolutionWalk::fromTails(std::size_t gap, std::size_t start, Sign sign, Word missing) {
    const std::span<const std::uint32_t> codes = tails_.group(start, sign, missing);
    if (codes.empty()) {
        return false;
    }
    chose(gap, codeOf(sign));
    for (std::uint32_t code : codes) {
        // The last gap's code sits in the lowest bits, so the gaps are filled from the end back to
        // `start`: with length 6 and start 3, gap 4 and then gap 3.
        for (std::size_t g = length_ - 1; g-- > start;) {
            output_.chose(g,
                          static_cast<OperatorCode>(code & ((1U << SuffixTails::kCodeBits) - 1U)));
            code >>= SuffixTails::kCodeBits;
        }
        if (found()) {
            return true;
        }
    }
    return false;
}

// The five leaves under the last gap, each evaluated.
bool SolutionWalk::lastGap(std::size_t gap, Word closed, Word factor, bool divide, Word number) {
    const Word next = digits_[gap + 1];
    // Tried before the shorter number is tested, since a longer divisor can be exact where the
    // shorter is not: 35/3 leaves a remainder, 35/35 is 1.
    const Quotient joined = termWith(factor, divide, joinDigit(number, next));
    if (joined.exact && closed + joined.value == target_) {
        chose(gap, OperatorCode::Join);
        if (found()) {
            return true;
        }
    }
    const Quotient ended = termWith(factor, divide, number);
    if (!ended.exact) {
        return false; // every other leaf ends the number with an inexact division
    }
    const Word term = ended.value;
    const Word sum = closed + term;
    // False also after a line that leaves the limit unspent, so the other leaves still run: for
    // digits 2 and 2 and target 4, both 2+2 and 2*2 are handed over.
    const auto leaf = [&](OperatorCode code, bool hit) {
        if (!hit) {
            return false;
        }
        chose(gap, code);
        return found();
    };
    const Quotient q = divideExactly(term, next);
    // A product or quotient changes the open term alone, so `closed` is added afterwards: 1+3*4
    // has closed 1 and term 3, and gives 13.
    return leaf(OperatorCode::Add, sum + next == target_) ||
           leaf(OperatorCode::Subtract, sum - next == target_) ||
           leaf(OperatorCode::Multiply, closed + term * next == target_) ||
           leaf(OperatorCode::Divide, q.exact && closed + q.value == target_);
}

} // namespace digitry::detail
