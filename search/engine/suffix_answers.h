#pragma once

#include "search/engine/engine_switches.h"
#include "search/engine/first_term_split.h"
#include "search/engine/sign_index.h"
#include "search/engine/suffix_values.h"
#include "search/rules/operator_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace digitry::detail {

// What the answers of one suffix say about one value it is asked to add.
struct SuffixAnswer {
    enum class Kind : std::uint8_t {
        Unchecked, // the suffix is never checked: its first term may take any length
        NotYet,    // its answers would not pay yet: the walk says what it spent without them
        Lengths,   // `lengths` is the answer
    };
    Kind kind = Kind::Unchecked;
    // Bit k-1 set: a first term of k digits may lead to the value; 0: the suffix cannot add it.
    std::uint32_t lengths = 0;
};

// The answers of the suffixes, one per start digit and sign of its first term, which tell
// the walk, before it enters a suffix after a + or -, whether the suffix can add what is still
// missing from the target, and with a first term of which lengths; exactly. Suffixes of up to
// EngineTuning::maxValueTableSuffix digits get a table of their values (SuffixValues); longer
// ones a FirstTermSplit over the answers of the shorter ones. A suffix gets them once the walk has
// spent enough below it without them to pay for them (EngineTuning::buildAfterCostDividedBy);
// until then it has no answer.
class SuffixAnswers {
public:
    SuffixAnswers(std::span<const Word> digits, const EngineSwitches& switches);

    // Whether the suffix at `start`, its first term under `sign` (Add or Subtract), may add
    // `missing`, and with a first term of which lengths; the lengths are never 0 for a value the
    // suffix can add. Where its answers would not pay yet, the walk should say what it spent
    // without them (spentWithout). Asked at every + and - of the walk, so it and the two below
    // are inline.
    // For a suffix near the start, `walked`, the choices the whole search has made so far, counts
    // as spent as well: it is entered only a few times (the one after the first digit once per
    // sign), so what was spent below it would come too late (EngineTuning::rarelyEnteredPrefix).
    SuffixAnswer answerFor(std::size_t start, OperatorCode sign, Word missing,
                           std::uint64_t walked = 0) {
        const Slot& slot = slotFor(start, sign);
        if (!slot.checked) {
            return {SuffixAnswer::Kind::Unchecked};
        }
        const std::uint64_t spent = slot.rarelyEntered ? std::max(slot.spent, walked) : slot.spent;
        if (!slot.built() && spent >= slot.threshold && paysToBuild(start, sign, spent)) {
            build(start);
        }
        if (!slot.built()) {
            return {SuffixAnswer::Kind::NotYet};
        }
        return {SuffixAnswer::Kind::Lengths, lengthsIn(slot, missing)};
    }
    // The walk went below the suffix at `start` without an answer and made `choices` choices
    // there: what the building of its answers waits for.
    void spentWithout(std::size_t start, OperatorCode sign, std::uint64_t choices) {
        slotFor(start, sign).spent += choices;
    }
    // False only when a suffix that has its answers cannot add `missing`; true when it may, or
    // has no answers yet.
    [[nodiscard]] bool mayAdd(std::size_t start, OperatorCode sign, Word missing) const {
        const Slot& slot = slotFor(start, sign);
        if (slot.split) {
            return slot.split->lengthsReaching(missing) != 0;
        }
        return !slot.values || slot.values->contains(missing);
    }

    [[nodiscard]] std::size_t built() const { return built_; }
    [[nodiscard]] std::size_t memoryBytes() const { return memoryBytes_; }

private:
    struct Slot {
        std::optional<SuffixValues> values;
        std::optional<FirstTermSplit> split; // instead, for the longest suffixes
        bool checked = false;
        bool rarelyEntered = false;  // what the whole search spent counts (answerFor)
        std::uint64_t cost = 0;      // what building them takes, in choices of the walk
        std::uint64_t threshold = 0; // build once this much has been spent without them
        std::uint64_t spent = 0;     // choices walked below this suffix without them

        [[nodiscard]] bool built() const { return values || split; }
    };

    Slot& slotFor(std::size_t start, OperatorCode sign) { return slots_[start][signIndex(sign)]; }
    [[nodiscard]] const Slot& slotFor(std::size_t start, OperatorCode sign) const {
        return slots_[start][signIndex(sign)];
    }
    // Both signs of the suffix at `start`; they take one walk together.
    void build(std::size_t start);
    // Whether what the walk spent without them pays for everything their building would build
    // now (a split builds the answers of its rests first); if not, the threshold is raised to it.
    bool paysToBuild(std::size_t start, OperatorCode sign, std::uint64_t spent);
    [[nodiscard]] std::uint64_t costOfBuilding(std::size_t start) const;
    // What the building of a slot's answers waits for is its cost divided by this.
    [[nodiscard]] std::uint64_t buildAfterDivisor(const Slot& slot) const;
    // No answers for the suffix at `start`, now or later: its split would not fit the budget.
    void leaveUnchecked(std::size_t start);
    void buildValueTables(std::size_t start);
    void buildSplits(std::size_t start);
    [[nodiscard]] static std::uint32_t lengthsIn(const Slot& slot, Word missing) {
        return slot.split ? slot.split->lengthsReaching(missing)
                          : slot.values->lengthsReaching(missing);
    }

    std::span<const Word> digits_;
    EngineTuning tuning_;
    std::vector<std::array<Slot, 2>> slots_;
    std::size_t built_ = 0;
    std::size_t memoryBytes_ = 0;
};

} // namespace digitry::detail
