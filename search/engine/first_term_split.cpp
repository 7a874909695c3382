#include "search/engine/first_term_split.h"

#include "search/engine/engine_tuning.h"
#include "search/engine/fibonacci_hash.h"
#include "search/engine/radix_sort.h"

#include <algorithm>
#include <utility>

namespace digitry::detail {

namespace {

using tuning::kBitsPerTerm;
using tuning::kLogSplitAnswers;

// The values of every first term from state `s`, whose number ends at digit `last`, filed by
// the number of digits from the suffix's start. A term closes where its division is exact and
// runs on by a join always, by * or / only after an exact close, as the walk does.
void collectTerms(std::span<const Word> suffix, std::size_t last, const WalkState& s,
                  std::vector<std::vector<Word>>& terms) {
    Word term = 0;
    const bool closes = closeTerm(s, term);
    if (closes) {
        terms[last].push_back(term);
    }
    if (last + 1 == suffix.size()) {
        return;
    }
    const Word next = suffix[last + 1];
    collectTerms(suffix, last + 1, joined(s, next), terms);
    if (closes) {
        collectTerms(suffix, last + 1, {0, term, next, OperatorCode::Multiply}, terms);
        collectTerms(suffix, last + 1, {0, term, next, OperatorCode::Divide}, terms);
    }
}

} // namespace

FirstTermSplit::FirstTermSplit(std::span<const Word> suffix, OperatorCode sign,
                               std::vector<Rest> rests)
    : terms_(suffix.size())
    , termSets_(suffix.size())
    , rests_(std::move(rests))
    , answers_(std::size_t{1} << kLogSplitAnswers) {
    collectTerms(suffix, 0, {0, 0, suffix.front(), sign}, terms_);
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        std::vector<Word>& terms = terms_[index];
        radixSort(terms, [](Word term) { return term; });
        terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
        terms.shrink_to_fit();
        const Rest& rest = rests_[index];
        if (rest.atEnd() || looksUpTerms(rest, terms_[index])) {
            termSets_[index].emplace(terms_[index].size(), kBitsPerTerm);
            for (const Word term : terms_[index]) {
                termSets_[index]->insert(term);
            }
        }
    }
}

bool FirstTermSplit::hasTerm(std::size_t index, Word value) const {
    return termSets_[index]->mayContain(value) &&
           std::binary_search(terms_[index].begin(), terms_[index].end(), value);
}

bool FirstTermSplit::looksUpTerms(const Rest& rest, const std::vector<Word>& terms) {
    return rest.listed && (!rest.answered() || rest.listed->size() < terms.size());
}

bool FirstTermSplit::lengthReaches(std::size_t index, Word missing) const {
    const std::vector<Word>& terms = terms_[index];
    const Rest& rest = rests_[index];
    if (rest.atEnd()) {
        return hasTerm(index, missing);
    }
    if (termSets_[index]) {
        return std::any_of(rest.listed->begin(), rest.listed->end(),
                           [&](Word value) { return hasTerm(index, missing - value); });
    }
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
