#include "search/engine/first_term_values.h"

#include "search/engine/distinct_states.h"
#include "search/engine/walk_state.h"
#include "search/rules/radix_sort.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace digitry::detail {

namespace {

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
// EngineTuning::maxKeptBackwardTerms values; returns how many lengths were kept, or nothing if
// the `needed` ones come to more than `maxTerms`.
std::optional<std::size_t> collectTerms(std::span<const Word> suffix, OperatorCode sign,
                                        std::size_t needed, std::size_t maxTerms,
                                        const EngineTuning& tuning,
                                        std::vector<std::vector<Word>>& terms) {
    std::size_t collected = 0;
    DistinctStates<TermState> level;
    DistinctStates<TermState> next;
    level.reset(1, tuning.slotsPerDistinctState);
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
        if (last >= needed &&
            (closed.size() > tuning.maxKeptBackwardTerms || collected > maxTerms)) {
            closed.clear();
            return last;
        }
        if (collected > maxTerms) {
            return std::nullopt;
        }
        if (last + 1 == suffix.size()) {
            break;
        }
        // The next length is not needed, and would be kept only with at most
        // maxKeptBackwardTerms values: it has about as many states as this one at least (a join
        // from each), so it is not built past that only to be dropped.
        if (last + 1 >= needed && level.states().size() > tuning.maxKeptBackwardTerms) {
            return last + 1;
        }
        const Word digit = suffix[last + 1];
        next.reset(3 * level.states().size(), // a join, a * and a / from each
                   tuning.slotsPerDistinctState);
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

constexpr unsigned kWordBits = 32;

// The low `bits` bits set.
constexpr Word lowBits(unsigned bits) {
    return bits >= kWordBits ? ~Word{0} : (Word{1} << bits) - 1U;
}

} // namespace

std::optional<FirstTermValues> FirstTermValues::collect(std::span<const Word> suffix,
                                                        OperatorCode sign, std::size_t needed,
                                                        std::size_t maxTerms,
                                                        const EngineTuning& tuning) {
    std::vector<std::vector<Word>> terms(suffix.size());
    const std::optional<std::size_t> keptLengths =
        collectTerms(suffix, sign, needed, maxTerms, tuning, terms);
    if (!keptLengths) {
        return std::nullopt;
    }
    return FirstTermValues(suffix, sign, *keptLengths, std::move(terms), tuning);
}

FirstTermValues::FirstTermValues(std::span<const Word> suffix, OperatorCode sign,
                                 std::size_t keptLengths,
                                 std::vector<std::vector<Word>> termsByLength,
                                 const EngineTuning& tuning)
    : suffix_(suffix)
    , sign_(sign)
    , keptLengths_(keptLengths)
    , terms_(std::move(termsByLength))
    , filters_(terms_.size())
    , maxBackwardTwos_(tuning.maxBackwardTwos) {
    for (std::size_t index = 0; index < keptLengths_; ++index) {
        std::vector<Word>& terms = terms_[index];
        radixSort(
            terms, [](Word term) { return term; }, tuning.minRadixSorted);
        terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
        terms.shrink_to_fit();
        // Every kept length may be asked from a longer one's backward search.
        filters_[index].emplace(terms.size(), tuning.bitsPerTerm);
        for (const Word term : terms) {
            filters_[index]->insert(term);
        }
    }
}

bool FirstTermValues::has(std::size_t index, Word value) const {
    if (index >= keptLengths_) {
        return endsIn(index, value, kWordBits);
    }
    return filters_[index]->mayContain(value) &&
           std::binary_search(terms_[index].begin(), terms_[index].end(), value);
}

bool FirstTermValues::hasIn(std::size_t index, Word residue, unsigned bits) const {
    if (bits == 0) {
        return true; // every length has a term: its digits joined
    }
    if (bits == kWordBits) {
        return has(index, residue);
    }
    if (index >= keptLengths_) {
        return endsIn(index, residue, bits);
    }
    return anyKeptIn(index, residue, bits, [](Word /*term*/) { return true; });
}

// The values with the low bits of a residue are 2^(32-bits), spread over the sorted terms: each is
// looked up where they are fewer than the terms, and the terms are gone through otherwise.
// The values with the low bits of a residue are 2^(32-bits), spread over the sorted terms: each is
// looked up where they are fewer than the terms, and the terms are gone through otherwise.
template <typename Accept>
bool FirstTermValues::anyKeptIn(std::size_t index, Word residue, unsigned bits,
                                Accept accept) const {
    if (bits == kWordBits) {
        return has(index, residue) && accept(residue);
    }
    const std::vector<Word>& terms = terms_[index];
    if (bits > 0 && (Word{1} << (kWordBits - bits)) < terms.size()) {
        const Word step = Word{1} << bits;
        for (Word value = residue;; value += step) {
            if (has(index, value) && accept(value)) {
                return true;
            }
            if (value + step < value) { // past the last one
                return false;
            }
        }
    }
    const Word mask = lowBits(bits);
    return std::any_of(terms.begin(), terms.end(),
                       [&](Word term) { return (term & mask) == residue && accept(term); });
}

// A term of index+1 digits is one number, or a shorter term times or divided by its last number:
// the last number, taken from each digit on, says what the shorter term must have been.
// Out of line, so that a kept length's lookup stays a filter and a binary search.
[[gnu::noinline]] bool FirstTermValues::endsIn(std::size_t index, Word residue,
                                               unsigned bits) const {
    Word whole = 0;
    for (std::size_t digit = 0; digit <= index; ++digit) {
        whole = joinDigit(whole, suffix_[digit]);
    }
    if (((sign_ == OperatorCode::Subtract ? negate(whole) : whole) & lowBits(bits)) == residue) {
        return true;
    }
    Word last = 0;
    Word scale = 1;
    for (std::size_t first = index; first >= 1; --first) {
        last += suffix_[first] * scale;
        scale *= 10U;
        if (quotientOf(first - 1, last, residue, bits) ||
            productOf(first - 1, last, residue, bits)) {
            return true;
        }
    }
    return false;
}

// Whether a term of index+1 digits times `factor` gives `residue` in its low `bits`. A factor of
// 2^k times an odd number fixes the low bits-k bits of the term and leaves the others free: all
// of its preimages are one residue, looked up at once.
bool FirstTermValues::productOf(std::size_t index, Word factor, Word residue, unsigned bits) const {
    const auto twos = static_cast<unsigned>(std::countr_zero(factor));
    if (twos >= bits) {
        return residue == 0; // the product's low bits are all 0, whatever the term
    }
    if ((residue & lowBits(twos)) != 0) {
        return false;
    }
    const unsigned termBits = bits - twos;
    return hasIn(index, ((residue >> twos) * inverseOfOdd(factor >> twos)) & lowBits(termBits),
                 termBits);
}

// Whether a term of index+1 digits divided exactly by `divisor` gives `residue` in its low
// `bits`. An exact quotient q makes the term q times the divisor, so a whole quotient has one
// dividend; a residue has a residue of dividends, each still to be divided.
bool FirstTermValues::quotientOf(std::size_t index, Word divisor, Word residue,
                                 unsigned bits) const {
    const auto dividesTo = [&](Word dividend) {
        const Quotient quotient = divideExactly(dividend, divisor);
        return quotient.exact && (quotient.value & lowBits(bits)) == residue;
    };
    if (divisor == 0) {
        return residue == 0 && hasIn(index, 0, kWordBits); // only 0/0 is exact
    }
    if (bits == kWordBits) {
        const Word dividend = residue * divisor;
        return dividesTo(dividend) && hasIn(index, dividend, kWordBits);
    }
    const unsigned dividendBits =
        std::min(kWordBits, bits + static_cast<unsigned>(std::countr_zero(divisor)));
    if (index < keptLengths_) {
        return anyKeptIn(index, (residue * divisor) & lowBits(dividendBits), dividendBits,
                         dividesTo);
    }
    // A longer term not kept either: its quotients one by one, while they are few.
    if (kWordBits - bits > maxBackwardTwos_) {
        return true; // a "maybe": too many quotients to search, and a "maybe" costs only time
    }
    const Word step = Word{1} << bits;
    for (Word quotient = residue;; quotient += step) {
        if (quotientOf(index, divisor, quotient, kWordBits)) {
            return true;
        }
        if (quotient + step < step) { // past the last one
            return false;
        }
    }
}

std::size_t FirstTermValues::memoryBytes() const {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        bytes += terms_[index].size() * sizeof(Word);
        if (filters_[index]) {
            bytes += filters_[index]->memoryBytes();
        }
    }
    return bytes;
}

} // namespace digitry::detail
