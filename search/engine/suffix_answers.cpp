#include "search/engine/suffix_answers.h"

#include "search/engine/engine_search.h"
#include "search/engine/engine_tuning.h"
#include "search/engine/expression_values.h"
#include "search/engine/expression_walk.h"

#include <algorithm>
#include <utility>

namespace digitry::detail {

namespace {

using tuning::kMaxListedRest;
using tuning::kMaxValueTableSuffix;

// Collects every value an expression over a suffix can take, with its first term as it is
// and negated, in one walk: the negated first term changes the value by minus twice that term.
// That holds as long as the first term never reaches INT_MIN before a division, where negation
// and division would not commute; a term of up to 9 digits cannot (its factors of two stay
// below 2^30), and kMaxValueTableSuffix keeps suffixes with value tables shorter than that.
class ValueCollector : public WalkHooks {
public:
    using Values = std::vector<SuffixValues::Entry>;

    ValueCollector(std::size_t suffixLength, Values& plus, Values& minus)
        : suffixLength_(suffixLength)
        , plus_(plus)
        , minus_(minus) {}
    bool leaf(Word value) {
        const Word negated = firstTermOpen_ ? negate(value) : value - 2 * firstTerm_;
        const std::uint32_t length = std::uint32_t{1}
                                     << ((firstTermOpen_ ? suffixLength_ : firstTermLength_) - 1);
        plus_.push_back({value, length});
        minus_.push_back({negated, length});
        return false;
    }
    template <typename Descend>
    bool afterSum(std::size_t start, OperatorCode /*sign*/, Word closed, Descend descend) {
        if (!firstTermOpen_) {
            return descend();
        }
        firstTermOpen_ = false;
        firstTerm_ = closed;
        firstTermLength_ = start;
        descend();
        firstTermOpen_ = true;
        return false;
    }

private:
    static_assert(kMaxValueTableSuffix <= 9,
                  "the sign rule above holds for first terms of 9 digits");

    std::size_t suffixLength_;
    Values& plus_;
    Values& minus_;
    bool firstTermOpen_ = true;
    Word firstTerm_ = 0;
    std::size_t firstTermLength_ = 0;
};

} // namespace

SuffixAnswers::SuffixAnswers(std::span<const Word> digits, const EngineSwitches& switches)
    : digits_(digits)
    , slots_(digits.size()) {
    for (std::size_t start = 1; start < digits.size(); ++start) {
        const std::size_t suffix = digits.size() - start;
        const bool checked = switches.pruning && suffix >= 2 && start >= tuning::kUncheckedPrefix;
        for (Slot& slot : slots_[start]) {
            slot.checked = checked;
            // A value table walks the whole suffix; a split, only the first terms it lists.
            slot.cost = suffix > kMaxValueTableSuffix ? tuning::powerOf(3, suffix - 1)
                                                      : tuning::powerOf(5, suffix - 1);
            slot.threshold =
                switches.buildAnswersAtOnce ? 0 : slot.cost / tuning::kBuildAfterCostDividedBy;
        }
    }
}

void SuffixAnswers::build(std::size_t start) {
    if (digits_.size() - start > kMaxValueTableSuffix) {
        buildSplits(start);
    } else {
        buildValueTables(start);
    }
    built_ += 2;
}

void SuffixAnswers::buildValueTables(std::size_t start) {
    const std::size_t length = digits_.size() - start;
    ValueCollector::Values plus;
    ValueCollector::Values minus;
    plus.reserve(static_cast<std::size_t>(tuning::powerOf(5, length - 1)));
    minus.reserve(plus.capacity());
    ValueCollector collector(length, plus, minus);
    const std::span<const Word> suffix = digits_.subspan(start);
    ExpressionWalk<ValueCollector>(suffix, collector)
        .run({0, 0, suffix.front(), OperatorCode::Add});
    const std::size_t bits = tuning::bitsPerValue(length);
    slots_[start][0].values.emplace(plus, bits);
    slots_[start][1].values.emplace(minus, bits);
    memoryBytes_ += slots_[start][0].values->memoryBytes() + slots_[start][1].values->memoryBytes();
}

// The rests after each first term are the shorter suffixes, whose value tables or splits are built
// first where they are not yet.
void SuffixAnswers::buildSplits(std::size_t start) {
    const std::size_t length = digits_.size();
    std::vector<FirstTermSplit::Rest> rests(length - start);
    for (std::size_t rest = start + 1; rest <= length; ++rest) {
        FirstTermSplit::Rest& r = rests[rest - start - 1];
        if (rest == length) {
            continue; // AtEnd
        }
        const std::span<const Word> digits = digits_.subspan(rest);
        if (digits.size() >= 2) {
            if (!slots_[rest][0].built()) {
                build(rest);
            }
            if (slots_[rest][0].split) {
                r.answers =
                    FirstTermSplit::Rest::Splits{&*slots_[rest][0].split, &*slots_[rest][1].split};
            } else {
                r.answers = FirstTermSplit::Rest::Tables{&*slots_[rest][0].values,
                                                         &*slots_[rest][1].values};
            }
        } else {
            r.answers = FirstTermSplit::Rest::Unanswered{};
        }
        if (digits.size() <= kMaxListedRest) {
            std::vector<Word> values = expressionValues(digits, OperatorCode::Add);
            const std::vector<Word> minus = expressionValues(digits, OperatorCode::Subtract);
            values.insert(values.end(), minus.begin(), minus.end());
            std::sort(values.begin(), values.end());
            values.erase(std::unique(values.begin(), values.end()), values.end());
            r.listed = std::move(values);
        }
    }
    const std::span<const Word> suffix = digits_.subspan(start);
    for (const OperatorCode sign : {OperatorCode::Add, OperatorCode::Subtract}) {
        Slot& slot = slotFor(start, sign);
        slot.split.emplace(suffix, sign, rests);
        memoryBytes_ += slot.split->memoryBytes();
    }
}

} // namespace digitry::detail
