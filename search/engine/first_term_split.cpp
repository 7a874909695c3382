#include "search/engine/first_term_split.h"

#include "search/engine/distinct_states.h"
#include "search/engine/engine_tuning.h"
#include "search/engine/fibonacci_hash.h"
#include "search/engine/radix_sort.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace digitry::detail {

namespace {

using tuning::kBitsPerTerm;
using tuning::kLogSplitAnswers;
using tuning::kMaxBackwardTwos;
using tuning::kMaxKeptBackwardTerms;

// A first term being built; its walk state's `closed` stays 0.
struct TermState {
    WalkState walk;

    bool operator==(const TermState&) const = default;
    [[nodiscard]] std::size_t hash() const { return hashOf(walk); }
};

// The values of the first terms of `suffix` under `sign` of up to `lengths` digits, filed by the
// number of digits from the suffix's start, found digit by digit over the distinct states. A term
// closes where its division is exact and runs on by a join always, by * or / only after an exact
// close, as the walk does. Past `needed` digits, a length is kept only while it has at most
// kMaxKeptBackwardTerms values; returns how many lengths were kept, or nothing if the `needed`
// ones come to more than `maxTerms`.
std::optional<std::size_t> collectTerms(std::span<const Word> suffix, OperatorCode sign,
                                        std::size_t needed, std::size_t maxTerms,
                                        std::vector<std::vector<Word>>& terms) {
    std::size_t collected = 0;
    DistinctStates<TermState> level;
    DistinctStates<TermState> next;
    level.reset(1);
    level.add({{0, 0, suffix.front(), sign}});
    for (std::size_t last = 0; last < suffix.size(); ++last) {
        std::vector<Word>& closed = terms[last];
        for (const auto& [s] : level.states()) {
            Word term = 0;
            if (closeTerm(s, term)) {
                closed.push_back(term);
            }
        }
        collected += closed.size();
        if (last >= needed && (closed.size() > kMaxKeptBackwardTerms || collected > maxTerms)) {
            closed.clear();
            return last;
        }
        if (collected > maxTerms) {
            return std::nullopt;
        }
        if (last + 1 == suffix.size()) {
            break;
        }
        const Word digit = suffix[last + 1];
        next.reset(3 * level.states().size()); // a join, a * and a / from each
        for (const auto& [s] : level.states()) {
            next.add({joined(s, digit)});
            Word term = 0;
            if (closeTerm(s, term)) {
                next.add({{0, term, digit, OperatorCode::Multiply}});
                next.add({{0, term, digit, OperatorCode::Divide}});
            }
        }
        std::swap(level, next);
    }
    return suffix.size();
}

// The inverse of an odd `value` modulo 2^32, by Newton's iteration: each step doubles the bits
// that are right, and value itself is right in three.
constexpr Word inverseOfOdd(Word value) {
    Word inverse = value;
    for (int step = 0; step < 4; ++step) {
        inverse *= 2U - value * inverse;
    }
    return inverse;
}
static_assert(inverseOfOdd(3U) * 3U == 1U && inverseOfOdd(0xFFFFFFFFU) * 0xFFFFFFFFU == 1U);

} // namespace

std::optional<FirstTermSplit> FirstTermSplit::build(std::span<const Word> suffix, OperatorCode sign,
                                                    std::vector<Rest> rests, std::size_t maxTerms) {
    // The lengths after which the rest is too long to list: their terms must be kept.
    std::size_t needed = 0;
    while (needed < suffix.size() && !rests[needed].atEnd() && !rests[needed].listed) {
        ++needed;
    }
    std::vector<std::vector<Word>> terms(suffix.size());
    const std::optional<std::size_t> kept = collectTerms(suffix, sign, needed, maxTerms, terms);
    if (!kept) {
        return std::nullopt;
    }
    return FirstTermSplit(suffix, sign, *kept, std::move(terms), std::move(rests));
}

FirstTermSplit::FirstTermSplit(std::span<const Word> suffix, OperatorCode sign,
                               std::size_t keptLengths,
                               std::vector<std::vector<Word>> termsByLength,
                               std::vector<Rest> rests)
    : suffix_(suffix)
    , sign_(sign)
    , keptLengths_(keptLengths)
    , terms_(std::move(termsByLength))
    , termSets_(terms_.size())
    , rests_(std::move(rests))
    , answers_(std::size_t{1} << kLogSplitAnswers) {
    for (std::size_t index = 0; index < keptLengths_; ++index) {
        std::vector<Word>& terms = terms_[index];
        radixSort(terms, [](Word term) { return term; });
        terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
        terms.shrink_to_fit();
        // Every kept length may be asked from a longer one's backward search.
        termSets_[index].emplace(terms.size(), kBitsPerTerm);
        for (const Word term : terms) {
            termSets_[index]->insert(term);
        }
    }
}

bool FirstTermSplit::hasTerm(std::size_t index, Word value) const {
    if (index >= keptLengths_) {
        return endsIn(index, value);
    }
    return termSets_[index]->mayContain(value) &&
           std::binary_search(terms_[index].begin(), terms_[index].end(), value);
}

// A term of index+1 digits is one number, or a shorter term times or divided by its last number:
// the last number, taken from each digit on, says what the shorter term must have been.
bool FirstTermSplit::endsIn(std::size_t index, Word value) const {
    Word whole = 0;
    for (std::size_t digit = 0; digit <= index; ++digit) {
        whole = joinDigit(whole, suffix_[digit]);
    }
    if ((sign_ == OperatorCode::Subtract ? negate(whole) : whole) == value) {
        return true;
    }
    Word last = 0;
    Word scale = 1;
    for (std::size_t first = index; first >= 1; --first) {
        last += suffix_[first] * scale;
        scale *= 10U;
        // The quotient first: it has one dividend to look up, the product up to 2^k.
        if (quotientOf(first - 1, last, value) || productOf(first - 1, last, value)) {
            return true;
        }
    }
    return false;
}

// Whether a term of index+1 digits times `factor` gives `value`. Modulo 2^32 a factor of 2^k
// times an odd number has 2^k preimages of a multiple of 2^k and none of anything else.
bool FirstTermSplit::productOf(std::size_t index, Word factor, Word value) const {
    if (factor == 0) {
        return value == 0; // the term of the digits joined always closes
    }
    const auto twos = static_cast<unsigned>(std::countr_zero(factor));
    if (twos > 0 && (value << (32U - twos)) != 0) {
        return false;
    }
    const std::size_t preimages = std::size_t{1} << twos;
    if (index < keptLengths_ && terms_[index].size() < preimages) {
        return std::any_of(terms_[index].begin(), terms_[index].end(),
                           [&](Word term) { return term * factor == value; });
    }
    if (twos > kMaxBackwardTwos) {
        return true; // a "maybe": too many preimages to search, and a "maybe" costs only time
    }
    const Word first = (value >> twos) * inverseOfOdd(factor >> twos);
    const Word step = twos == 0 ? 0 : Word{1} << (32U - twos);
    for (std::size_t k = 0; k < preimages; ++k) {
        if (hasTerm(index, first + static_cast<Word>(k) * step)) {
            return true;
        }
    }
    return false;
}

// Whether a term of index+1 digits divided exactly by `divisor` gives `value`: only `value`
// times the divisor can have.
bool FirstTermSplit::quotientOf(std::size_t index, Word divisor, Word value) const {
    if (divisor == 0) {
        return value == 0 && hasTerm(index, 0); // only 0/0 is exact
    }
    const Word dividend = value * divisor;
    const Quotient quotient = divideExactly(dividend, divisor);
    return quotient.exact && quotient.value == value && hasTerm(index, dividend);
}

bool FirstTermSplit::looksUpTerms(std::size_t index) const {
    const Rest& rest = rests_[index];
    return rest.atEnd() || index >= keptLengths_ ||
           (rest.listed && (!rest.answered() || rest.listed->size() < terms_[index].size()));
}

bool FirstTermSplit::lengthReaches(std::size_t index, Word missing) const {
    const Rest& rest = rests_[index];
    if (rest.atEnd()) {
        return hasTerm(index, missing);
    }
    if (looksUpTerms(index)) {
        return std::any_of(rest.listed->begin(), rest.listed->end(),
                           [&](Word value) { return hasTerm(index, missing - value); });
    }
    const std::vector<Word>& terms = terms_[index];
    return std::any_of(terms.begin(), terms.end(),
                       [&](Word term) { return rest.mayAdd(missing - term); });
}

std::uint32_t FirstTermSplit::lengthsReaching(Word missing) const {
    Answer& answer = answers_[fibonacciSlot(missing, kLogSplitAnswers)];
    if (answer.stored && answer.missing == missing) {
        return answer.lengths;
    }
    std::uint32_t lengths = 0;
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        if (lengthReaches(index, missing)) {
            lengths |= std::uint32_t{1} << index;
        }
    }
    answer = {missing, lengths, true};
    return lengths;
}

std::size_t FirstTermSplit::memoryBytes() const {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        const std::size_t listed = rests_[index].listed ? rests_[index].listed->size() : 0;
        bytes += (terms_[index].size() + listed) * sizeof(Word);
        if (termSets_[index]) {
            bytes += termSets_[index]->memoryBytes();
        }
    }
    return bytes + answers_.size() * sizeof(Answer);
}

} // namespace digitry::detail
