#include "search/engine/engine_search.h"

#include "search/engine/expression_walk.h"
#include "search/engine/solution_output.h"
#include "search/engine/subtree_counts.h"
#include "search/engine/suffix_answers.h"
#include "search/engine/suffix_counts.h"
#include "search/engine/term_lengths.h"
#include "search/rules/digit_text.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace digitry::detail {

namespace {

// The walk's policy for a search: it seeks the target, and leaves out what cannot lead to it.
// Each kind of cut has its own owner (SuffixAnswers, TermLengths, SubtreeCounts, SuffixCounts);
// the finder only asks them in the right places and keeps the count of choices made.
class SolutionFinder : public WalkHooks {
public:
    SolutionFinder(Word target, std::span<const Word> digits, SolutionOutput output,
                   SuffixAnswers& answers, SuffixCounts* counts, bool pruning,
                   const EngineTuning& tuning)
        : target_(target)
        , digits_(digits)
        , output_(std::move(output))
        , answers_(answers)
        , counts_(counts)
        , pruning_(pruning)
        , minRememberedSuffix_(tuning.minRememberedSuffix)
        , walked_(tuning) {}

    void chose(std::size_t gap, OperatorCode code) {
        output_.chose(gap, code);
        ++choices_;
    }

    Word sought() {
        // The five leaves under the last gap are tested, not chosen one by one; counting them as
        // if each were keeps the figure comparable with a walk that evaluates them.
        choices_ += kOperatorCodeCount;
        return target_;
    }
    bool leaf(Word value) { return value == target_ && found(); }
    bool found() { return output_.found(); }

    template <typename Descend>
    bool afterSum(std::size_t start, OperatorCode sign, Word closed, Descend descend) {
        if (term_.inRoot() && !rootNarrowed_ && !narrowRoot(start - 1)) {
            return false;
        }
        // The rest must add up to what is still missing from the target.
        const Word missing = target_ - closed;
        if (counts_ != nullptr && counts_->covers(start)) {
            output_.addCounted(counts_->count(start, sign, missing));
            return false;
        }
        const SuffixAnswer answer = answers_.answerFor(start, sign, missing, choices_);
        switch (answer.kind) {
        case SuffixAnswer::Kind::Lengths:
            return answer.lengths != 0 && term_.within(start, answer.lengths, descend);
        case SuffixAnswer::Kind::Unchecked:
            return term_.within(start, TermLengths::kAny, descend);
        case SuffixAnswer::Kind::NotYet:
            break;
        }
        const std::uint64_t before = choices_;
        const bool stop = term_.within(start, TermLengths::kAny, descend);
        answers_.spentWithout(start, sign, choices_ - before);
        return stop;
    }

    // The first term is entered once, before anything has been spent, so it cannot wait for its
    // answers as the other terms do: it asks for them at each + or - that ends it, until they
    // pay, and from then on walks only the lengths they allow, those walked so far and the rest.
    // False where the term may not end at `gap` after all. Sound as every cut is (see visit):
    // the lengths are exact, whenever they are applied.
    bool narrowRoot(std::size_t gap) {
        const SuffixAnswer answer = answers_.answerFor(0, OperatorCode::Add, target_, choices_);
        switch (answer.kind) {
        case SuffixAnswer::Kind::Lengths:
            term_.narrowRoot(answer.lengths);
            rootNarrowed_ = true;
            return term_.mayEnd(gap);
        case SuffixAnswer::Kind::Unchecked:
            rootNarrowed_ = true;
            return true;
        case SuffixAnswer::Kind::NotYet:
            break;
        }
        return true;
    }

    [[nodiscard]] bool mayEndTerm(std::size_t gap) const { return term_.mayEnd(gap); }
    [[nodiscard]] bool mayContinueTerm(std::size_t gap) const { return term_.mayContinue(gap); }

    // A term of 0 adds nothing, so one of the suffixes after its end must add all that is missing.
    // Exact, as the subtree table needs (see visit): it says no only where the answers of every
    // such suffix said no, or where the last digit alone is the suffix and is not what is missing.
    bool zeroTermMayReach(std::size_t start, Word closed) {
        const Word missing = target_ - closed;
        if (!pruning_ || missing == 0) {
            return true; // unpruned, or the term may run to the end
        }
        const std::size_t last = digits_.size() - 1;
        for (std::size_t next = start + 1; next < last; ++next) {
            for (const OperatorCode sign : {OperatorCode::Add, OperatorCode::Subtract}) {
                if (counts_ != nullptr && counts_->covers(next)) {
                    if (counts_->count(next, sign, missing) != 0) {
                        return true;
                    }
                } else if (answers_.mayAdd(next, sign, missing)) {
                    return true;
                }
            }
        }
        // A + or - before the last digit leaves that digit alone as the last term.
        const Word lastDigit = digits_[last];
        return start < last && (missing == lastDigit || missing == negate(lastDigit));
    }

    // The subtree table is sound only because every cut the finder makes is exact: an answer may
    // say "maybe" wrongly, never "no"; a term length is cut only where the answers said no; and a
    // zero term only where zeroTermMayReach found that no suffix after it can add what is
    // missing. The state does not hold the term lengths the walk above it was given, so the
    // table rests on those cuts taking out no line: then the lines found below a state are all
    // the lines below it, whatever prefix led there, and the same state met again has the same
    // number. A cut that may say "no" wrongly (a sampled table, a heuristic bound, a looser
    // zeroTermMayReach) would make the table skip solutions silently.
    template <typename Descend> bool visit(std::size_t gap, const WalkState& s, Descend descend) {
        if (!pruning_ || gap + minRememberedSuffix_ > digits_.size()) {
            return descend();
        }
        if (const std::optional<std::uint32_t> known = walked_.solutionsBelow(gap, s)) {
            output_.addCounted(*known); // none when listing: only states without lines are kept
            return false;
        }
        const std::uint64_t before = output_.solutions();
        const bool stop = descend();
        // cppcheck-suppress duplicateExpression ; descend() adds the lines it finds
        const std::uint64_t below = output_.solutions() - before;
        // A listing keeps only the states with no line below: it must still hand over every
        // line of the others. A count in bulk keeps them all.
        // cppcheck-suppress knownConditionTrueFalse ; likewise
        if (!stop && (below == 0 || counts_ != nullptr)) {
            walked_.remember(gap, s, static_cast<std::uint32_t>(below));
        }
        return stop;
    }

    [[nodiscard]] const SolutionOutput& output() const { return output_; }
    [[nodiscard]] std::uint64_t choices() const { return choices_; }
    [[nodiscard]] std::size_t subtreeTableBytes() const { return walked_.memoryBytes(); }

private:
    Word target_;
    std::span<const Word> digits_;
    SolutionOutput output_; // a member, not a reference: chose() runs at every node
    SuffixAnswers& answers_;
    SuffixCounts* counts_; // only when counting in bulk: short suffixes are counted, not walked
    bool pruning_; // off: no cut after a zero term and no subtree table (the answers are off too)
    std::size_t minRememberedSuffix_; // EngineTuning::minRememberedSuffix
    TermLengths term_;
    bool rootNarrowed_ = false; // the first term's answers are applied, or it is unchecked
    SubtreeCounts walked_;
    std::uint64_t choices_ = 0;
};

struct WalkResult {
    bool capped;
    std::uint64_t solutions;
};

WalkResult walkAll(const SearchRequest& request, SolutionSink* sink, const EngineSwitches& switches,
                   SearchStatistics* statistics) {
    // All characters are read before the search starts, so a non-digit is reported before any
    // line has been handed over.
    const DigitText text(request.digitText);
    const std::vector<Word> digits = text.values();

    SuffixAnswers answers(digits, switches);
    std::optional<SuffixCounts> counts;
    if (sink == nullptr && switches.pruning && switches.countInBulk) {
        counts.emplace(digits, switches.tuning.maxCountedSuffix);
    }
    SolutionFinder finder(toWord(request.targetValue), digits,
                          {text.characters(), request.targetText, request.lineLimit, sink}, answers,
                          counts ? &*counts : nullptr, switches.pruning, switches.tuning);
    ExpressionWalk<SolutionFinder>(digits, finder).run({0, 0, digits.front(), OperatorCode::Add});

    if (statistics != nullptr) {
        statistics->choices = finder.choices();
        statistics->answersBuilt = answers.built();
        statistics->answerMemoryBytes = answers.memoryBytes();
        statistics->subtreeTableBytes = finder.subtreeTableBytes();
    }
    return {finder.output().capped(), finder.output().solutions()};
}

} // namespace

SearchOutcome engineSearch(const SearchRequest& request, SolutionSink& sink,
                           const EngineSwitches& switches, SearchStatistics* statistics) {
    return walkAll(request, &sink, switches, statistics).capped ? SearchOutcome::Capped
                                                                : SearchOutcome::Completed;
}

std::uint64_t engineCount(std::int32_t targetValue, std::string_view digitText,
                          const EngineSwitches& switches, SearchStatistics* statistics) {
    return walkAll({targetValue, "", digitText, 0}, nullptr, switches, statistics).solutions;
}

} // namespace digitry::detail
