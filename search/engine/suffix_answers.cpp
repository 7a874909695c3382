#include "search/engine/suffix_answers.h"

#include "search/engine/distinct_states.h"
#include "search/engine/expression_values.h"
#include "search/engine/walk_state.h"

#include <algorithm>
#include <utility>

namespace digitry::detail {

namespace {

// The budget, checked for what does not depend on the digits: the tables of both signs of every
// suffix that gets them, and the subtree table. The splits' lists depend on how many first
// terms divide exactly; the tests check the whole on the hardest inputs known.
constexpr std::size_t worstSetMemoryBytes(const EngineTuning& t) {
    std::size_t bytes = 0;
    for (std::size_t length = 2; length <= t.maxValueTableSuffix; ++length) {
        const auto expressions = static_cast<std::size_t>(powerOf(5, length - 1));
        bytes += 2 * SuffixValues::memoryBytesFor(expressions, t.filterBitsPerValue(length),
                                                  t.logValuesPerBucket);
    }
    return bytes;
}
static_assert(worstSetMemoryBytes(EngineTuning{}) + subtreeTableBytes(EngineTuning{}) <=
                  kTableMemoryBudget,
              "the value tables and the subtree table alone exceed the memory budget");
static_assert(isSound(EngineTuning{}));

// A walk over a suffix at one digit, and its first term once a + or - has ended it: its length
// (0 while it runs on) and its value.
struct ExpressionState {
    WalkState walk;
    std::uint32_t firstTermLength;
    Word firstTerm;

    bool operator==(const ExpressionState&) const = default;
    [[nodiscard]] std::size_t hash() const {
        return hashOf(walk, std::uint64_t{firstTermLength} << 32 | firstTerm);
    }
};

using Values = std::vector<SuffixValues::Entry>;

// The value of every expression over `suffix`, with the length of its first term, found digit by
// digit over the distinct states: expressions that meet on the same sum, term, number and first
// term (9+9-9 and 9-9+9, or a product of zeros) go on as one, so an entry stands for one or more
// expressions. Each step is the walk's: a join always, every other code only after the number
// closes its term exactly. The states at the last digit are filed as they come, not merged
// first: SuffixValues takes entries of the same value side by side, and with few digits that
// repeat, hashing the last level's 5^(n-1) states was a sixth of the table's cost. The first term
// is walked as it is, into `plus`, and negated, into `minus`, at once: the negated first term
// changes the value by minus twice that term. That holds as long as the first term never reaches
// INT_MIN before a division, where negation and division would not commute (see divideExactly); a
// term of up to 9 digits cannot (its factors of two stay below 2^30), and kMaxValueTableSuffix
// bounds the suffixes with value tables by that.
void collectValues(std::span<const Word> suffix, std::size_t slotsPerState, Values& plus,
                   Values& minus) {
    static_assert(kMaxValueTableSuffix <= 9,
                  "the sign rule above holds for first terms of 9 digits");
    const std::size_t length = suffix.size();
    const auto file = [&](const ExpressionState& state) {
        const auto& [s, firstTermLength, firstTerm] = state;
        Word term = 0;
        if (!closeTerm(s, term)) {
            return;
        }
        const Word value = s.closed + term;
        const bool open = firstTermLength == 0;
        const std::uint32_t lengths = std::uint32_t{1} << ((open ? length : firstTermLength) - 1);
        plus.push_back({value, lengths});
        minus.push_back({open ? negate(value) : value - 2 * firstTerm, lengths});
    };
    const ExpressionState first{{0, 0, suffix.front(), OperatorCode::Add}, 0, 0};
    if (length == 1) {
        file(first);
        return;
    }
    DistinctStates<ExpressionState> level;
    DistinctStates<ExpressionState> next;
    level.reset(1, slotsPerState);
    level.add(first);
    for (std::size_t last = 0; last + 1 < length; ++last) {
        const bool toLast = last + 2 == length;
        if (toLast) {
            plus.reserve(kOperatorCodeCount * level.states().size());
            minus.reserve(kOperatorCodeCount * level.states().size());
        } else {
            next.reset(kOperatorCodeCount * level.states().size(), slotsPerState);
        }
        const auto add = [&](const ExpressionState& state) {
            if (toLast) {
                file(state);
            } else {
                next.add(state);
            }
        };
        for (const auto& [s, firstTermLength, firstTerm] : level.states()) {
            const Word digit = suffix[last + 1];
            add({joined(s, digit), firstTermLength, firstTerm});
            Word term = 0;
            if (!closeTerm(s, term)) {
                continue;
            }
            const bool open = firstTermLength == 0;
            const auto endedLength = open ? static_cast<std::uint32_t>(last + 1) : firstTermLength;
            const Word ended = open ? term : firstTerm;
            add({{s.closed + term, 0, digit, OperatorCode::Add}, endedLength, ended});
            add({{s.closed + term, 0, digit, OperatorCode::Subtract}, endedLength, ended});
            add({{s.closed, term, digit, OperatorCode::Multiply}, firstTermLength, firstTerm});
            add({{s.closed, term, digit, OperatorCode::Divide}, firstTermLength, firstTerm});
        }
        if (!toLast) {
            std::swap(level, next);
        }
    }
}

} // namespace

SuffixAnswers::SuffixAnswers(std::span<const Word> digits, const EngineSwitches& switches)
    : digits_(digits)
    , tuning_(switches.tuning)
    , slots_(digits.size()) {
    for (std::size_t start = 0; start < digits.size(); ++start) {
        const std::size_t suffix = digits.size() - start;
        const bool checked = switches.pruning && suffix >= 2;
        const bool rarelyEntered = start < tuning_.rarelyEnteredPrefix;
        for (const OperatorCode sign : {OperatorCode::Add, OperatorCode::Subtract}) {
            Slot& slot = slotFor(start, sign);
            // The first term is never negated: the whole digits get no split of a -, only of a +.
            // (A value table holds both signs at the cost of one.)
            slot.checked = checked && (start > 0 || sign == OperatorCode::Add ||
                                       suffix <= tuning_.maxValueTableSuffix);
            // A value table walks the whole suffix; a split, the first terms it keeps (see
            // EngineTuning::rarelyEnteredPrefix for why the others are priced at all of them).
            const std::size_t splitLevels = rarelyEntered && suffix > tuning_.maxListedRest + 1
                                                ? suffix - tuning_.maxListedRest - 1
                                                : suffix - 1;
            slot.rarelyEntered = rarelyEntered;
            slot.cost = suffix > tuning_.maxValueTableSuffix
                            ? (rarelyEntered ? tuning_.keptTermCost : 1) * powerOf(3, splitLevels)
                            : tuning_.tableCostPerExpression * powerOf(5, suffix - 1);
            slot.threshold = switches.buildAnswersAtOnce ? 0 : slot.cost / buildAfterDivisor(slot);
        }
    }
}

std::uint64_t SuffixAnswers::buildAfterDivisor(const Slot& slot) const {
    return slot.rarelyEntered ? 1 : tuning_.buildAfterCostDividedBy;
}

std::uint64_t SuffixAnswers::costOfBuilding(std::size_t start) const {
    std::uint64_t cost = slots_[start][0].cost;
    if (digits_.size() - start > tuning_.maxValueTableSuffix) {
        for (std::size_t rest = start + 1; rest + 1 < digits_.size(); ++rest) {
            if (!slots_[rest][0].built()) {
                cost += slots_[rest][0].cost;
            }
        }
    }
    return cost;
}

bool SuffixAnswers::paysToBuild(std::size_t start, OperatorCode sign, std::uint64_t spent) {
    Slot& slot = slotFor(start, sign);
    if (slot.threshold == 0) {
        return true; // EngineSwitches::buildAnswersAtOnce
    }
    slot.threshold = costOfBuilding(start) / buildAfterDivisor(slot);
    return spent >= slot.threshold;
}

void SuffixAnswers::build(std::size_t start) {
    if (digits_.size() - start > tuning_.maxValueTableSuffix) {
        buildSplits(start);
    } else {
        buildValueTables(start);
    }
    if (slots_[start][0].built()) {
        built_ += slots_[start][1].built() ? 2 : 1;
    }
}

void SuffixAnswers::leaveUnchecked(std::size_t start) {
    for (Slot& slot : slots_[start]) {
        slot.checked = false;
    }
}

void SuffixAnswers::buildValueTables(std::size_t start) {
    const std::span<const Word> suffix = digits_.subspan(start);
    const std::size_t bits = tuning_.filterBitsPerValue(suffix.size());
    Values plus;
    Values minus;
    collectValues(suffix, tuning_.slotsPerDistinctState, plus, minus);
    slots_[start][0].values.emplace(plus, bits, tuning_.logValuesPerBucket);
    slots_[start][1].values.emplace(minus, bits, tuning_.logValuesPerBucket);
    memoryBytes_ += slots_[start][0].values->memoryBytes() + slots_[start][1].values->memoryBytes();
}

// The rests after each first term are the shorter suffixes, whose value tables or splits are built
// first where they are not yet. How much a split takes depends on how many of its first terms
// divide exactly, so one that would take the tables past their budget is dropped, and its suffix
// (with every longer one, whose splits would rest on it) is left unchecked.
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
            if (!slots_[rest][0].built()) {
                leaveUnchecked(start);
                return;
            }
            if (slots_[rest][0].split) {
                r.query =
                    FirstTermSplit::Rest::Splits{&*slots_[rest][0].split, &*slots_[rest][1].split};
            } else {
                r.query = FirstTermSplit::Rest::Tables{&*slots_[rest][0].values,
                                                       &*slots_[rest][1].values};
            }
        } else {
            r.query = FirstTermSplit::Rest::Unanswered{};
        }
        if (digits.size() <= tuning_.maxListedRest) {
            std::vector<Word> values = expressionValues(digits, OperatorCode::Add);
            const std::vector<Word> minus = expressionValues(digits, OperatorCode::Subtract);
            values.insert(values.end(), minus.begin(), minus.end());
            std::sort(values.begin(), values.end());
            values.erase(std::unique(values.begin(), values.end()), values.end());
            r.listed = std::move(values);
        }
    }
    const std::span<const Word> suffix = digits_.subspan(start);
    const std::size_t room = kTableMemoryBudget - subtreeTableBytes(tuning_);
    // Each first term takes a word in its split at least.
    const auto maxTerms = [&](std::size_t taken) {
        return taken < room ? (room - taken) / sizeof(Word) : 0;
    };
    std::optional<FirstTermSplit> plus =
        FirstTermSplit::build(suffix, OperatorCode::Add, rests, maxTerms(memoryBytes_), tuning_);
    if (!plus) {
        leaveUnchecked(start);
        return;
    }
    std::size_t taken = memoryBytes_ + plus->memoryBytes();
    std::optional<FirstTermSplit> minus;
    if (slots_[start][1].checked) {
        minus = FirstTermSplit::build(suffix, OperatorCode::Subtract, std::move(rests),
                                      maxTerms(taken), tuning_);
        if (!minus) {
            leaveUnchecked(start);
            return;
        }
        taken += minus->memoryBytes();
    }
    if (taken > room) {
        leaveUnchecked(start);
        return;
    }
    memoryBytes_ = taken;
    slots_[start][0].split = std::move(plus);
    slots_[start][1].split = std::move(minus);
}

} // namespace digitry::detail
