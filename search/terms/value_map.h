#pragma once

#include "search/rules/wrapping_arithmetic.h"
#include "search/terms/zeroed_block.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace digitry::detail {

// A value with a number of ways to reach it. Ways fit 32 bits: every count is of distinct
// assignments of at most 14 digits, and 5^13 < 2^32.
struct Tally {
    Word value;
    std::uint32_t ways;
};

// An open-addressing table from values to a nonzero payload (how many ways reach a value, or
// which signs do), sized once for what it is expected to hold, with its values listed in the
// order they came as well, for the loops over every value. Multiplicative hashing: the slot is
// the top bits of the value times an odd constant, a bijection, so that values that differ
// only in their high bits (multiples of a power of two, common here) still spread. At most half
// full, so that a probe for an absent value ends soon. A slot is one word, the payload above
// the value, 0 where empty, so that a table is cleared as plain memory.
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
        filter_.reset();
        filterWords_ = 0;
        filterShift_ = 0;
        slots_ = zeroedBlock<std::uint64_t>(std::size_t{1} << log);
        values_ = zeroedBlock<Word>(std::size_t{1} << (log - 1));
        size_ = 0;
    }

    // The payload of `value`; 0 where it is absent.
    [[nodiscard]] std::uint32_t get(Word value) const {
        if (filterShift_ != 0) {
            const std::uint32_t bit = (value * 0x85EBCA6BU) >> filterShift_;
            if (((filter_[bit >> 6U] >> (bit & 63U)) & 1U) == 0) {
                return 0;
            }
        }
        for (std::uint32_t slot = slotOf(value);; slot = (slot + 1U) & mask_) {
            const std::uint64_t s = slots_[slot];
            if (static_cast<Word>(s) == value || s == 0) {
                return static_cast<std::uint32_t>(s >> 32U);
            }
        }
    }

    // Adds `ways` to the payload of `value`, or ORs `bits` into it; `ways` and `bits` nonzero.
    void add(Word value, std::uint32_t ways) { slotFor(value) += std::uint64_t{ways} << 32U; }
    void mark(Word value, std::uint32_t bits) { slotFor(value) |= std::uint64_t{bits} << 32U; }
    // mark(), and what the payload was before (0 where the value was absent).
    std::uint32_t markReturningOld(Word value, std::uint32_t bits) {
        std::uint64_t& s = slotFor(value);
        const auto old = static_cast<std::uint32_t>(s >> 32U);
        s |= std::uint64_t{bits} << 32U;
        return old;
    }

    enum class Combine : std::uint8_t { Add, Or };
    // Many values at once: produce(emit) calls emit(value, payload) for each, which adds the
    // payload (Combine::Add) or ORs it in (Combine::Or). The table's state stays in locals
    // meanwhile: a store into a slot might alias the table's own fields, and the compiler would
    // read them again after each, where building the tables is most of a search.
    template <Combine How, typename Produce> void insertAll(Produce produce) {
        std::uint64_t* slots = slots_.get();
        Word* listed = values_.get();
        std::size_t count = size_;
        unsigned shift = shift_;
        std::uint32_t mask = mask_;
        const auto emit = [&](Word value, std::uint32_t payload) {
            for (;;) {
                std::uint32_t slot = (value * kSlotHash) >> shift;
                while (slots[slot] != 0 && static_cast<Word>(slots[slot]) != value) {
                    slot = (slot + 1U) & mask;
                }
                std::uint64_t& s = slots[slot];
                const std::uint64_t bits = std::uint64_t{payload} << 32U;
                if (s != 0) {
                    s = How == Combine::Add ? s + bits : s | bits;
                    return;
                }
                if (count == (mask + std::size_t{1}) / 2) {
                    size_ = count;
                    grow();
                    slots = slots_.get();
                    listed = values_.get();
                    shift = shift_;
                    mask = mask_;
                    continue;
                }
                listed[count++] = value;
                s = value | bits;
                return;
            }
        };
        produce(emit);
        size_ = count;
    }

    // After the last value: a large table gets a bitmap of its values in front, a bit for each
    // and about seven clear, so that most look-ups of absent values, the common case, end at
    // one bit, and without the mispredicted branch of a probe of unknown length.
    void seal(std::size_t minFiltered) {
        if (size_ < minFiltered || size_ == 0) {
            return;
        }
        unsigned log = 6;
        while ((std::size_t{1} << log) < size_ * 8) {
            ++log;
        }
        filterWords_ = (std::size_t{1} << log) / 64;
        filter_ = zeroedBlock<std::uint64_t>(filterWords_);
        filterShift_ = 32U - log;
        for (const Word v : values()) {
            const std::uint32_t bit = (v * 0x85EBCA6BU) >> filterShift_;
            filter_[bit >> 6U] |= std::uint64_t{1} << (bit & 63U);
        }
    }

    [[nodiscard]] std::size_t size() const { return size_; }
    // Every value once, in the order they came.
    [[nodiscard]] std::span<const Word> values() const { return {values_.get(), size_}; }
    [[nodiscard]] std::size_t memoryBytes() const {
        return (mask_ + std::size_t{1}) * (sizeof(std::uint64_t) + sizeof(Word) / 2) +
               filterWords_ * sizeof(std::uint64_t);
    }

private:
    static constexpr std::uint32_t kSlotHash = 0x9E3779B1U;
    [[nodiscard]] std::uint32_t slotOf(Word value) const { return (value * kSlotHash) >> shift_; }

    // The slot of `value`, which is filed with an empty payload where it was absent (its value
    // in the low half, so that the slot reads as taken once the caller adds a payload).
    std::uint64_t& slotFor(Word value) {
        std::uint32_t slot = slotOf(value);
        while (slots_[slot] != 0 && static_cast<Word>(slots_[slot]) != value) {
            slot = (slot + 1U) & mask_;
        }
        std::uint64_t& s = slots_[slot];
        if (s != 0) {
            return s;
        }
        if (size_ == (mask_ + std::size_t{1}) / 2) {
            grow();
            return slotFor(value);
        }
        values_[size_++] = value;
        s = value;
        return s;
    }

    void grow() {
        const Block<std::uint64_t> old = std::move(slots_);
        const std::size_t oldSlots = mask_ + std::size_t{1};
        const Block<Word> listed = std::move(values_);
        const std::size_t count = size_;
        reset(count * 2);
        std::copy(listed.get(), listed.get() + count, values_.get());
        size_ = count;
        for (std::size_t i = 0; i < oldSlots; ++i) {
            const std::uint64_t s = old[i];
            if (s != 0) {
                std::uint32_t slot = slotOf(static_cast<Word>(s));
                while (slots_[slot] != 0) {
                    slot = (slot + 1U) & mask_;
                }
                slots_[slot] = s;
            }
        }
    }

    Block<std::uint64_t> slots_;
    Block<Word> values_; // the first size_ are taken, of half as many as slots
    Block<std::uint64_t> filter_;
    std::size_t filterWords_ = 0;
    unsigned filterShift_ = 0; // 0: no filter
    std::size_t size_ = 0;
    unsigned shift_ = 28;
    std::uint32_t mask_ = 15;
};

} // namespace digitry::detail
