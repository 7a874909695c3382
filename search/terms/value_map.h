#pragma once

#include "search/rules/wrapping_arithmetic.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace digitry::detail {

// A value with what a table keeps of it: how many ways reach it, or which signs do. Ways fit 32
// bits: every count is of distinct assignments of at most 14 digits, and 5^13 < 2^32.
struct Tally {
    Word value;
    std::uint32_t ways;
};

// An open-addressing table from values to a nonzero payload, sized once for what it is expected
// to hold, and then, once sealed, its entries as a dense list as well, for the loops over every
// value. Multiplicative hashing: the slot is the top bits of the value times an odd constant, a
// bijection, so that values that differ only in their high bits (multiples of a power of two,
// common here) still spread. At most half full, so that a probe for an absent value ends soon.
class ValueMap {
public:
    ValueMap() { reset(0); }
    explicit ValueMap(std::size_t expected) { reset(expected); }

    // Empties the table and sizes it for `expected` values.
    void reset(std::size_t expected) {
        unsigned log = 4;
        while ((std::size_t{1} << log) < expected * 2) {
            ++log;
        }
        shift_ = 32U - log;
        mask_ = (std::uint32_t{1} << log) - 1U;
        slots_.assign(std::size_t{1} << log, Tally{0, 0});
        entries_.clear();
        size_ = 0;
    }

    // The payload of `value`; 0 where it is absent.
    [[nodiscard]] std::uint32_t get(Word value) const {
        for (std::uint32_t slot = slotOf(value);; slot = (slot + 1U) & mask_) {
            const Tally& t = slots_[slot];
            if (t.value == value || t.ways == 0) {
                return t.ways;
            }
        }
    }

    // The payload of `value`, which is inserted with 0 where it was absent; the caller makes it
    // nonzero before the next insertion.
    std::uint32_t& at(Word value) {
        if ((size_ + 1) * 2 > slots_.size()) {
            grow();
        }
        std::uint32_t slot = slotOf(value);
        while (slots_[slot].ways != 0 && slots_[slot].value != value) {
            slot = (slot + 1U) & mask_;
        }
        Tally& t = slots_[slot];
        if (t.ways == 0) {
            t.value = value;
            ++size_;
        }
        return t.ways;
    }
    void add(Word value, std::uint32_t ways) { at(value) += ways; }
    void mark(Word value, std::uint32_t bits) { at(value) |= bits; }

    // Lists the entries for entries(); the table takes no more values after.
    void seal() {
        entries_.resize(size_);
        std::size_t n = 0;
        for (const Tally& t : slots_) {
            entries_[n] = t;
            n += t.ways != 0 ? 1 : 0;
            if (n == size_) {
                break;
            }
        }
    }

    [[nodiscard]] std::size_t size() const { return size_; }
    // Every entry once, in no particular order; only once sealed.
    [[nodiscard]] std::span<const Tally> entries() const { return entries_; }
    [[nodiscard]] std::size_t memoryBytes() const {
        return (slots_.capacity() + entries_.capacity()) * sizeof(Tally);
    }

private:
    [[nodiscard]] std::uint32_t slotOf(Word value) const {
        return (value * 0x9E3779B1U) >> shift_;
    }

    void grow() {
        std::vector<Tally> old;
        old.swap(slots_);
        const std::size_t size = size_;
        reset(size * 2);
        for (const Tally& t : old) {
            if (t.ways != 0) {
                std::uint32_t slot = slotOf(t.value);
                while (slots_[slot].ways != 0) {
                    slot = (slot + 1U) & mask_;
                }
                slots_[slot] = t;
            }
        }
        size_ = size;
    }

    std::vector<Tally> slots_;
    std::vector<Tally> entries_;
    std::size_t size_ = 0;
    unsigned shift_ = 28;
    std::uint32_t mask_ = 15;
};

} // namespace digitry::detail
