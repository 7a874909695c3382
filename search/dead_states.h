#pragma once

#include "search/expression_walk.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace digitry {

// Walk states whose subtree held no solution. Everything below a state depends on the state
// and its gap alone, so the same state reached again through another prefix (9+9-9 and 9-9+9
// meet) holds none either and can be skipped. A fixed open-addressing table: it is allocated
// on the first insertion and stops taking new states once half full.
class DeadStates {
public:
    [[nodiscard]] bool contains(std::size_t gap, const WalkState& state) const;
    void insert(std::size_t gap, const WalkState& state);

    [[nodiscard]] std::size_t memoryBytes() const { return entries_.size() * sizeof(Entry); }

private:
    struct Entry {
        Word closed;
        Word factor;
        Word number;
        std::uint8_t gapPlusOne; // 0: empty slot
        std::uint8_t pending;
        std::uint16_t unused;
    };

    static Entry entryFor(std::size_t gap, const WalkState& state);
    static std::size_t slotOf(const Entry& entry);
    static bool same(const Entry& a, const Entry& b);

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

} // namespace digitry
