#pragma once

#include "search/engine/first_term_split.h"
#include "search/engine/suffix_values.h"
#include "search/engine/term_lengths.h"
#include "search/operator_code.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace digitry::detail {

struct SearchTuning;

// The value sets of the suffixes, one per start digit and sign of its first term, which tell
// the walk, before it enters a suffix after a + or -, whether the suffix can add what is still
// missing from the target, and with a first term of which lengths; exactly. Suffixes of up to
// tuning::kMaxSetSuffix digits get a table of their values (SuffixValues); longer ones a
// FirstTermSplit over the sets of the shorter ones. A suffix gets them once the walk has spent
// enough below it without them to pay for them (tuning::kBuildAfterCostDividedBy); until then it
// has no answer.
class SuffixSets {
public:
    SuffixSets(std::span<const Word> digits, const SearchTuning& tuning);

    // Bit k-1 set: the suffix at `start`, its first term under `sign` (Add or Subtract), may add
    // `missing` with a first term of k digits; 0: it cannot. Never 0 for a value the suffix can
    // add. Any length (TermLengths::kAny) where the suffix is not checked. Nothing: its sets would
    // not pay yet, and the walk should say what it spent without them (spentWithout). Asked at
    // every + and - of the walk, so it and the two below are inline.
    std::optional<std::uint32_t> lengthsReaching(std::size_t start, OperatorCode sign,
                                                 Word missing) {
        const Slot& slot = slotFor(start, sign);
        if (!slot.checked) {
            return TermLengths::kAny;
        }
        if (!slot.built() && slot.spent >= slot.threshold) {
            build(start);
        }
        if (!slot.built()) {
            return std::nullopt;
        }
        return lengthsIn(slot, missing);
    }
    // The walk went below the suffix at `start` without an answer and made `nodes` choices
    // there: what its sets' building waits for.
    void spentWithout(std::size_t start, OperatorCode sign, std::uint64_t nodes) {
        slotFor(start, sign).spent += nodes;
    }
    // False only when a suffix that has its sets cannot add `missing`; true when it may, or
    // has no sets yet.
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
        std::uint64_t cost = 0;      // what building them takes, in leaves walked
        std::uint64_t threshold = 0; // build once this much has been spent without them
        std::uint64_t spent = 0;     // choices walked below this suffix without them

        [[nodiscard]] bool built() const { return values || split; }
    };

    Slot& slotFor(std::size_t start, OperatorCode sign) {
        return slots_[start][sign == OperatorCode::Subtract ? 1 : 0];
    }
    [[nodiscard]] const Slot& slotFor(std::size_t start, OperatorCode sign) const {
        return slots_[start][sign == OperatorCode::Subtract ? 1 : 0];
    }
    // Both signs of the suffix at `start`; they take one walk together.
    void build(std::size_t start);
    void buildSets(std::size_t start);
    void buildSplits(std::size_t start);
    [[nodiscard]] static std::uint32_t lengthsIn(const Slot& slot, Word missing) {
        return slot.split ? slot.split->lengthsReaching(missing)
                          : slot.values->lengthsReaching(missing);
    }

    std::span<const Word> digits_;
    std::vector<std::array<Slot, 2>> slots_;
    std::size_t built_ = 0;
    std::size_t memoryBytes_ = 0;
};

} // namespace digitry::detail
