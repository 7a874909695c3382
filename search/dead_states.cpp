/*
 * Keeps walk states in a hash table with linear probing. Lookup and insertion build the same key
 * and probe from the same slot, so a lookup retraces the path an insertion took. Nothing is
 * removed, so the first empty slot proves a state absent.
 */
#include "search/dead_states.h"

namespace digitry {

namespace {

constexpr std::size_t kLogCapacity = 14;
constexpr std::size_t kCapacity = std::size_t{1} << kLogCapacity;
// At most 8192 of the 16384 slots fill, so every probe loop meets an empty slot and ends.
constexpr std::size_t kMaxUsed = kCapacity / 2;

} // namespace

// Gap 0 is stored as 1 because 0 marks an empty slot; gap 255 would wrap to 0, so gaps must stay
// below it.
DeadStates::Entry DeadStates::entryFor(std::size_t gap, const WalkState& state) {
    return {state.closed,
            state.factor,
            state.number,
            static_cast<std::uint8_t>(gap + 1),
            static_cast<std::uint8_t>(state.pending),
            0};
}

std::size_t DeadStates::slotOf(const Entry& e) {
    std::uint64_t h = e.closed;
    h = h * 0x9E3779B97F4A7C15ULL + e.factor;
    h = h * 0x9E3779B97F4A7C15ULL + e.number;
    h = h * 0x9E3779B97F4A7C15ULL + (static_cast<std::uint64_t>(e.gapPlusOne) << 8 | e.pending);
    // The top 14 bits give a slot from 0 to 16383.
    return static_cast<std::size_t>(h >> (64 - kLogCapacity));
}

bool DeadStates::same(const Entry& a, const Entry& b) {
    return a.closed == b.closed && a.factor == b.factor && a.number == b.number &&
           a.gapPlusOne == b.gapPlusOne && a.pending == b.pending;
}

bool DeadStates::contains(std::size_t gap, const WalkState& state) const {
    if (entries_.empty()) {
        return false;
    }
    const Entry wanted = entryFor(gap, state);
    for (std::size_t slot = slotOf(wanted);; slot = (slot + 1) % kCapacity) {
        const Entry& entry = entries_[slot];
        if (entry.gapPlusOne == 0) {
            return false;
        }
        if (same(entry, wanted)) {
            return true;
        }
    }
}

void DeadStates::insert(std::size_t gap, const WalkState& state) {
    // A state dropped here costs only a repeated walk, since contains() then answers false.
    if (used_ >= kMaxUsed) {
        return;
    }
    if (entries_.empty()) {
        entries_.resize(kCapacity);
    }
    // The state is not in the table yet: it is inserted only after contains() said no and its
    // subtree was walked, and that subtree holds only states at later gaps.
    const Entry added = entryFor(gap, state);
    std::size_t slot = slotOf(added);
    while (entries_[slot].gapPlusOne != 0) {
        slot = (slot + 1) % kCapacity;
    }
    entries_[slot] = added;
    ++used_;
}

} // namespace digitry
