#pragma once

#include "search/engine/engine_tuning.h"
#include "search/engine/fibonacci_hash.h"
#include "search/engine/walk_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace digitry::detail {

// How many solutions lie below walk states already walked. The solutions below a state depend
// on the state and its gap alone, so the same state reached again through another prefix
// (9+9-9 and 9-9+9 meet) has as many; what the walk cuts below it may differ, so this holds
// only while every cut of the walk is exact (see SolutionFinder::visit), the cut after a term
// of 0 among them: a listing skips the states it knows hold none, a count
// adds what it knows instead of walking again. A fixed open-addressing table of
// 2^EngineTuning::logSubtreeEntries entries: allocated at the first state remembered, it stops
// taking new ones once 1/EngineTuning::subtreeFillDivisor of them are used.
class SubtreeCounts {
public:
    explicit SubtreeCounts(const EngineTuning& tuning);

    [[nodiscard]] std::optional<std::uint32_t> solutionsBelow(std::size_t gap,
                                                              const WalkState& state) const;
    // `solutions` below a walk of at most 14 digits fit: 5^13 assignments.
    void remember(std::size_t gap, const WalkState& state, std::uint32_t solutions);

    [[nodiscard]] std::size_t memoryBytes() const { return entries_.size() * sizeof(Entry); }

private:
    struct Entry {
        Word closed;
        Word factor;
        Word number;
        std::uint32_t solutions;
        std::uint8_t gap;
        std::uint8_t pending;
        bool used; // false: an empty slot
    };

    static Entry entryFor(std::size_t gap, const WalkState& state, std::uint32_t solutions);
    [[nodiscard]] std::size_t slotOf(const Entry& entry) const;
    static bool same(const Entry& a, const Entry& b);

    unsigned logCapacity_;
    std::size_t capacity_;
    std::size_t maxUsed_;
    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

} // namespace digitry::detail
