/*
 * Stores and looks up counts by linear probing, both from the slot that the state and its gap hash
 * to. Entries are never removed, so the first empty slot on a probe proves that a state is absent.
 */
#include "search/engine/subtree_counts.h"

namespace digitry::detail {

// The fill limit must leave at least one slot empty, or a probe for an absent state would never
// end.
SubtreeCounts::SubtreeCounts(const EngineTuning& tuning)
    : logCapacity_(tuning.logSubtreeEntries)
    , capacity_(std::size_t{1} << logCapacity_)
    , maxUsed_(capacity_ / tuning.subtreeFillDivisor) {}

SubtreeCounts::Entry SubtreeCounts::entryFor(std::size_t gap, const WalkState& state,
                                             std::uint32_t solutions) {
    return {state.closed,
            state.factor,
            state.number,
            solutions,
            static_cast<std::uint8_t>(gap),
            static_cast<std::uint8_t>(state.pending),
            true};
}

std::size_t SubtreeCounts::slotOf(const Entry& e) const {
    std::uint64_t h = e.closed;
    h = fibonacciCombine(h, e.factor);
    h = fibonacciCombine(h, e.number);
    // Pending takes the low 8 bits and the gap those above, so they cannot mix: gap 3 with pending
    // 2 gives 770.
    h = fibonacciCombine(h, static_cast<std::uint64_t>(e.gap) << 8 | e.pending);
    // The top bits pick the slot: a logCapacity_ of 10 shifts by 54, giving 0 to 1023.
    return static_cast<std::size_t>(h >> (64 - logCapacity_));
}

// The solution count is left out, since a lookup does not know it and passes 0.
bool SubtreeCounts::same(const Entry& a, const Entry& b) {
    return a.closed == b.closed && a.factor == b.factor && a.number == b.number && a.gap == b.gap &&
           a.pending == b.pending;
}

std::optional<std::uint32_t> SubtreeCounts::solutionsBelow(std::size_t gap,
                                                           const WalkState& state) const {
    if (entries_.empty()) {
        return std::nullopt;
    }
    const Entry wanted = entryFor(gap, state, 0);
    // The mask wraps the last slot to 0, which needs a power-of-two capacity.
    for (std::size_t slot = slotOf(wanted);; slot = (slot + 1) & (capacity_ - 1)) {
        const Entry& entry = entries_[slot];
        if (!entry.used) {
            return std::nullopt;
        }
        if (same(entry, wanted)) {
            // A stored 0 means no solutions below; nullopt means not known.
            return entry.solutions;
        }
    }
}

void SubtreeCounts::remember(std::size_t gap, const WalkState& state, std::uint32_t solutions) {
    static_assert(sizeof(Entry) == kSubtreeEntryBytes,
                  "the memory budget counts entries of this size");
    // Past the limit a state is dropped silently, and those already stored still answer.
    if (used_ >= maxUsed_) {
        return;
    }
    if (entries_.empty()) {
        entries_.resize(capacity_);
    }
    // The state is not in the table yet: it is remembered only after solutionsBelow() said
    // nothing and its subtree was walked, and that subtree holds only states at later gaps.
    const Entry added = entryFor(gap, state, solutions);
    std::size_t slot = slotOf(added);
    while (entries_[slot].used) {
        slot = (slot + 1) & (capacity_ - 1);
    }
    entries_[slot] = added;
    ++used_;
}

} // namespace digitry::detail
