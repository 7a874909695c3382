/*
 * Tells which lengths of a suffix's first term could lead to a wanted sum. The constructor lists
 * the values of the first term by the digit it ends at and pairs each list with the Rest given for
 * what follows. lengthsReaching then tests each length against both sides and returns a bit mask,
 * which it keeps in a small table for repeated questions. valuesOf stands apart: it lists the
 * values of whole expressions with ExpressionWalk and shares no state with the rest.
 */
#include "search/first_term_split.h"

#include <algorithm>
#include <utility>

namespace digitry {

namespace {

constexpr unsigned kLogAnswers = 10;
// Sharp sets of term values, which are few next to those of the suffixes.
constexpr std::size_t kBitsPerTerm = 32;

// The values of every first term from state `s`, whose number ends at digit `last`, filed by
// the number of digits from the suffix's start. A term closes where its division is exact and
// runs on by a join always, by * or / only after an exact close, as the walk does.
void collectTerms(std::span<const Word> suffix, std::size_t last, const WalkState& s,
                  std::vector<std::vector<Word>>& terms) {
    // For the digits 6 and 3 after a plus, terms[0] gets 6 and terms[1] gets 63, 18 and 2. After a
    // minus the sign is already in the term, so the products and quotients come out negated too.
    Word term = 0;
    const bool closes = closeTerm(s, term);
    if (closes) {
        terms[last].push_back(term);
    }
    if (last + 1 == suffix.size()) {
        return;
    }
    const Word next = suffix[last + 1];
    // The join is followed even when the current division is inexact, because a longer divisor may
    // divide: 85/8 is rejected, but 85/85 gives 1.
    collectTerms(suffix, last + 1, {0, s.factor, joinDigit(s.number, next), s.pending}, terms);
    if (closes) {
        collectTerms(suffix, last + 1, {0, term, next, Pending::Times}, terms);
        collectTerms(suffix, last + 1, {0, term, next, Pending::Over}, terms);
    }
}

void sortUnique(std::vector<Word>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// The policy behind valuesOf. It has no kSeeksOneValue, so the walk evaluates the last gap's
// leaves, and leaf returns false so that the walk runs to its end.
class ValueLister {
public:
    explicit ValueLister(std::vector<Word>& values)
        : values_(values) {}
    void chose(std::size_t /*gap*/, OperatorCode /*code*/) {}
    bool leaf(Word value) {
        values_.push_back(value);
        return false;
    }
    template <typename Descend>
    bool afterSum(std::size_t /*start*/, Pending /*sign*/, Word /*closed*/, Descend descend) {
        return descend();
    }
    static bool zeroTermMayReach(std::size_t /*start*/, Word /*closed*/) { return true; }
    static bool mayEndTerm(std::size_t /*gap*/) { return true; }
    static bool mayContinueTerm(std::size_t /*gap*/) { return true; }
    template <typename Descend>
    bool visit(std::size_t /*gap*/, const WalkState& /*state*/, Descend descend) {
        return descend();
    }

private:
    std::vector<Word>& values_;
};

} // namespace

// The suffix must not be empty, and rests needs an entry for each of its digits, since rests[i]
// describes what follows a first term of i + 1 digits.
FirstTermSplit::FirstTermSplit(std::span<const Word> suffix, Pending sign, std::vector<Rest> rests)
    : terms_(suffix.size())
    , termSets_(suffix.size())
    , rests_(std::move(rests))
    , answers_(std::size_t{1} << kLogAnswers) {
    collectTerms(suffix, 0, {0, 0, suffix.front(), sign}, terms_);
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        const Rest& rest = rests_[index];
        if (rest.atEnd || looksUpTerms(rest, terms_[index])) {
            termSets_[index].emplace(terms_[index].size(), kBitsPerTerm);
            for (const Word term : terms_[index]) {
                termSets_[index]->insert(term);
            }
        }
    }
}

// Chooses the shorter side to loop over: with 40 listed rest values and 500 terms, 40 probes of a
// term set replace 500 questions to the rest. A listed rest that is not checkable takes the term
// set whatever the sizes.
bool FirstTermSplit::looksUpTerms(const Rest& rest, const std::vector<Word>& terms) {
    return rest.listed && (!rest.checkable() || rest.values.size() < terms.size());
}

std::vector<Word> FirstTermSplit::valuesOf(std::span<const Word> digits, Pending sign) {
    std::vector<Word> values;
    ValueLister lister(values);
    ExpressionWalk<ValueLister>(digits, lister).run({0, 0, digits.front(), sign});
    // Different assignments can share a value: 2 and 2 after a plus give 22, 4, 0, 4 and 1, which
    // become 0, 1, 4 and 22.
    sortUnique(values);
    return values;
}

bool FirstTermSplit::lengthReaches(std::size_t index, Word missing) const {
    const std::vector<Word>& terms = terms_[index];
    const Rest& rest = rests_[index];
    // With nothing after the term, the term alone must be the missing value.
    if (rest.atEnd) {
        return termSets_[index]->mayContain(missing);
    }
    if (termSets_[index]) {
        return std::any_of(rest.values.begin(), rest.values.end(), [&](Word value) {
            return termSets_[index]->mayContain(missing - value);
        });
    }
    return std::any_of(terms.begin(), terms.end(),
                       [&](Word term) { return rest.mayAdd(missing - term); });
}

std::uint32_t FirstTermSplit::lengthsReaching(Word missing) const {
    // The top 10 bits of the product pick one of 1024 slots. This const call writes to the slot,
    // so threads must not share an object without a lock.
    Answer& answer = answers_[(missing * 0x9E3779B1U) >> (32U - kLogAnswers)];
    // Different values can land in one slot, so the stored value is compared too. The mask is
    // stored plus one because 0 marks an empty slot; a mask of 0, meaning no length fits, is thus
    // remembered as 1.
    if (answer.lengthsPlusOne != 0 && answer.missing == missing) {
        return answer.lengthsPlusOne - 1;
    }
    std::uint32_t lengths = 0;
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        if (lengthReaches(index, missing)) {
            // Bit i stands for a first term of i + 1 digits, which limits the suffix to 32 digits.
            lengths |= std::uint32_t{1} << index;
        }
    }
    answer = {missing, lengths + 1};
    return lengths;
}

std::size_t FirstTermSplit::memoryBytes() const {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        bytes += (terms_[index].size() + rests_[index].values.size()) * sizeof(Word);
        if (termSets_[index]) {
            bytes += termSets_[index]->memoryBytes();
        }
    }
    return bytes + answers_.size() * sizeof(Answer);
}

} // namespace digitry
