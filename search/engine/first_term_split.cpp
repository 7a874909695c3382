#include "search/engine/first_term_split.h"

#include "search/engine/distinct_states.h"
#include "search/engine/engine_tuning.h"
#include "search/engine/fibonacci_hash.h"
#include "search/engine/radix_sort.h"

#include <algorithm>
#include <utility>

namespace digitry::detail {

namespace {

using tuning::kBitsPerTerm;
using tuning::kLogSplitAnswers;

// A first term being built; its walk state's `closed` stays 0.
struct TermState {
    WalkState walk;

    bool operator==(const TermState&) const = default;
    [[nodiscard]] std::size_t hash() const { return hashOf(walk); }
};

// The values of every first term of `suffix` under `sign`, filed by the number of digits from the
// suffix's start, found digit by digit over the distinct states. A term closes where its division
// is exact and runs on by a join always, by * or / only after an exact close, as the walk does.
// False, and the terms incomplete, once they come to more than `maxTerms`.
bool collectTerms(std::span<const Word> suffix, OperatorCode sign, std::size_t maxTerms,
                  std::vector<std::vector<Word>>& terms) {
    std::size_t collected = 0;
    DistinctStates<TermState> level;
    DistinctStates<TermState> next;
    level.reset(1);
    level.add({{0, 0, suffix.front(), sign}});
    for (std::size_t last = 0; last < suffix.size(); ++last) {
        const bool more = last + 1 < suffix.size();
        if (more) {
            next.reset(3 * level.states().size()); // a join, a * and a / from each
        }
        for (const auto& [s] : level.states()) {
            Word term = 0;
            const bool closes = closeTerm(s, term);
            if (closes) {
                if (++collected > maxTerms) {
                    return false;
                }
                terms[last].push_back(term);
            }
            if (!more) {
                continue;
            }
            const Word digit = suffix[last + 1];
            next.add({joined(s, digit)});
            if (closes) {
                next.add({{0, term, digit, OperatorCode::Multiply}});
                next.add({{0, term, digit, OperatorCode::Divide}});
            }
        }
        std::swap(level, next);
    }
    return true;
}

} // namespace

std::optional<FirstTermSplit> FirstTermSplit::build(std::span<const Word> suffix, OperatorCode sign,
                                                    std::vector<Rest> rests, std::size_t maxTerms) {
    std::vector<std::vector<Word>> terms(suffix.size());
    if (!collectTerms(suffix, sign, maxTerms, terms)) {
        return std::nullopt;
    }
    return FirstTermSplit(std::move(terms), std::move(rests));
}

FirstTermSplit::FirstTermSplit(std::vector<std::vector<Word>> termsByLength,
                               std::vector<Rest> rests)
    : terms_(std::move(termsByLength))
    , termSets_(terms_.size())
    , rests_(std::move(rests))
    , answers_(std::size_t{1} << kLogSplitAnswers) {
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
