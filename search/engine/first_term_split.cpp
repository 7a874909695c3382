/*
 * Finds the lengths of a suffix's first term that may lead to a wanted value, by dividing that
 * value between the term and the rest after it. Building fails when the terms cannot be collected
 * within their limit. A query then tries the lengths in turn, from whichever side is cheaper to
 * run through, and remembers its answer, so even const queries write to the memo.
 */
#include "search/engine/first_term_split.h"

#include "search/engine/fibonacci_hash.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace digitry::detail {

std::optional<FirstTermSplit> FirstTermSplit::build(std::span<const Word> suffix, OperatorCode sign,
                                                    std::vector<Rest> rests, std::size_t maxTerms,
                                                    const EngineTuning& tuning) {
    // The lengths after which the rest is too long to list: their terms must be kept.
    std::size_t needed = 0;
    while (needed < suffix.size() && !rests[needed].atEnd() && !rests[needed].listed) {
        ++needed;
    }
    std::optional<FirstTermValues> terms =
        FirstTermValues::collect(suffix, sign, needed, maxTerms, tuning);
    if (!terms) {
        return std::nullopt;
    }
    return FirstTermSplit(std::move(*terms), std::move(rests), tuning);
}

FirstTermSplit::FirstTermSplit(FirstTermValues terms, std::vector<Rest> rests,
                               const EngineTuning& tuning)
    : terms_(std::move(terms))
    , rests_(std::move(rests))
    , logMemo_(tuning.logSplitMemo)
    , memo_(std::size_t{1} << logMemo_) {}

bool FirstTermSplit::looksUpTerms(std::size_t index) const {
    const Rest& rest = rests_[index];
    // A length not kept has no terms to run through. Where both sides can be, the shorter is: 40
    // listed values against 100 kept terms look up 40 times, and a tie runs through the terms.
    return rest.atEnd() || !terms_.isKept(index) ||
           (rest.listed && (!rest.answered() || rest.listed->size() < terms_.kept(index).size()));
}

bool FirstTermSplit::lengthReaches(std::size_t index, Word missing) const {
    const Rest& rest = rests_[index];
    if (rest.atEnd()) {
        return terms_.has(index, missing);
    }
    // Lengths not kept come here too, so their rests must be listed; build passes needed to
    // collect for this.
    if (looksUpTerms(index)) {
        return std::any_of(rest.listed->begin(), rest.listed->end(),
                           [&](Word value) { return terms_.has(index, missing - value); });
    }
    const std::vector<Word>& terms = terms_.kept(index);
    return std::any_of(terms.begin(), terms.end(),
                       [&](Word term) { return rest.mayAdd(missing - term); });
}

std::uint32_t FirstTermSplit::lengthsReaching(Word missing) const {
    Remembered& remembered = memo_[fibonacciSlot(missing, logMemo_)];
    // Without the stored flag, an empty slot could pass for an answer about 0.
    if (remembered.stored && remembered.missing == missing) {
        return remembered.lengths;
    }
    std::uint32_t lengths = 0;
    for (std::size_t index = 0; index < terms_.lengths(); ++index) {
        if (lengthReaches(index, missing)) {
            // Indices 0 and 2 reaching give 1 + 4 = 5.
            lengths |= std::uint32_t{1} << index;
        }
    }
    // A slot holds one value, so a collision only costs computing the older answer again.
    remembered = {missing, lengths, true};
    return lengths;
}

std::size_t FirstTermSplit::memoryBytes() const {
    const std::size_t listed = std::accumulate(
        rests_.begin(), rests_.end(), std::size_t{0}, [](std::size_t sum, const Rest& rest) {
            return sum + (rest.listed ? rest.listed->size() : 0);
        });
    return terms_.memoryBytes() + listed * sizeof(Word) + memo_.size() * sizeof(Remembered);
}

} // namespace digitry::detail
