#pragma once

#include "search/rules/wrapping_arithmetic.h"
#include "search/terms/term_tables.h"
#include "search/terms/zeroed_block.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace digitry::detail {

// Answers remembered by the question they answer: a suffix's start, the sign of its first term
// and a value. Open addressing on a 64-bit key, never 0 for a question, so that 0 marks an empty
// slot; at most half full.
class KeyedMemo {
public:
    KeyedMemo() { resize(64); }

    static constexpr std::uint64_t keyOf(std::size_t start, Sign sign, Word value) {
        return (static_cast<std::uint64_t>(start * 2 + static_cast<std::size_t>(sign) + 1) << 32) |
               value;
    }

    // The answer filed under `key`, or nullptr.
    [[nodiscard]] const std::uint64_t* find(std::uint64_t key) const {
        for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (slots_ - 1)) {
            if (keys_[slot] == key) {
                return &values_[slot];
            }
            if (keys_[slot] == 0) {
                return nullptr;
            }
        }
    }

    // Files `value` under `key`, which is not filed yet.
    void insert(std::uint64_t key, std::uint64_t value) {
        if ((used_ + 1) * 2 > slots_) {
            const Block<std::uint64_t> keys = std::move(keys_);
            const Block<std::uint64_t> values = std::move(values_);
            const std::size_t slots = slots_;
            resize(slots * 2);
            for (std::size_t i = 0; i < slots; ++i) {
                if (keys[i] != 0) {
                    place(keys[i], values[i]);
                }
            }
        }
        place(key, value);
    }

    [[nodiscard]] std::size_t size() const { return used_; }
    [[nodiscard]] std::size_t memoryBytes() const { return slots_ * 2 * sizeof(std::uint64_t); }

private:
    void resize(std::size_t slots) {
        keys_ = zeroedBlock<std::uint64_t>(slots);
        values_ = zeroedBlock<std::uint64_t>(slots);
        slots_ = slots;
        used_ = 0;
        log_ = 0;
        while ((std::size_t{1} << log_) < slots) {
            ++log_;
        }
    }
    [[nodiscard]] std::size_t slotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64U - log_));
    }
    void place(std::uint64_t key, std::uint64_t value) {
        std::size_t slot = slotOf(key);
        while (keys_[slot] != 0) {
            slot = (slot + 1) & (slots_ - 1);
        }
        keys_[slot] = key;
        values_[slot] = value;
        ++used_;
    }

    Block<std::uint64_t> keys_;
    Block<std::uint64_t> values_;
    std::size_t slots_ = 0;
    std::size_t used_ = 0;
    unsigned log_ = 6;
};

} // namespace digitry::detail
