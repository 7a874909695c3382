#pragma once

#include "search/engine/fibonacci_hash.h"
#include "search/engine/walk_state.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace digitry::detail {

// The states that walks over a suffix have reached at one digit, each kept once: walks that meet
// on the same state (a term of 0 times or divided by anything, x*1 and x/1, 9+9-9 and 9-9+9) go
// on as one, so that a table built digit by digit expands each distinct state once. Where zeros
// make most terms 0 (0 divided by anything but 0 is exact), the 3^(n-1) first terms come down to
// far fewer distinct states. `State` has == and a `hash()`.
template <typename State> class DistinctStates {
public:
    // Empties the set, with room for `most` states and `slotsPerState` slots for each
    // (EngineTuning::slotsPerDistinctState, at least 1): the emptier, the shorter the probes.
    void reset(std::size_t most, std::size_t slotsPerState) {
        states_.clear();
        states_.reserve(most);
        std::size_t slots = 64;
        while (slots < slotsPerState * most) {
            slots *= 2;
        }
        slots_.assign(slots, 0);
    }

    void add(const State& state) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = state.hash() & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t index = slots_[slot];
            if (index == 0) {
                states_.push_back(state);
                slots_[slot] = static_cast<std::uint32_t>(states_.size());
                return;
            }
            if (states_[index - 1] == state) {
                return;
            }
        }
    }

    [[nodiscard]] const std::vector<State>& states() const { return states_; }

private:
    std::vector<State> states_;
    std::vector<std::uint32_t> slots_; // index + 1 into states_; 0: empty
};

// The hash of a walk state's fields, `extra` folded in last, for DistinctStates.
inline std::size_t hashOf(const WalkState& s, std::uint64_t extra = 0) {
    std::uint64_t h = s.closed;
    h = fibonacciCombine(h, s.factor);
    h = fibonacciCombine(h, s.number);
    h = fibonacciCombine(h, static_cast<std::uint64_t>(s.pending));
    h = fibonacciCombine(h, extra) * kFibonacci64;
    return static_cast<std::size_t>(h >> 32);
}

} // namespace digitry::detail
