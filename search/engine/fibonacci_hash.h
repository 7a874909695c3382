#pragma once

#include "search/rules/wrapping_arithmetic.h"

#include <cstdint>

namespace digitry::detail {

// Fibonacci hashing, for every table of the engine: a key times 2^w divided by the golden ratio
// spreads runs of nearby keys, the common case, over the whole word, and the top bits of the
// product are the slot.
inline constexpr std::uint32_t kFibonacci32 = 0x9E3779B1U;
inline constexpr std::uint64_t kFibonacci64 = 0x9E3779B97F4A7C15ULL;

// The product whose top bits are the slot of `value`; shift it right by 32 - (bits of slot).
constexpr std::uint32_t fibonacciProduct(Word value) {
    return value * kFibonacci32;
}

// The slot of `value` in a table of 2^logSlots slots, logSlots from 1 to 32.
constexpr std::uint32_t fibonacciSlot(Word value, unsigned logSlots) {
    return fibonacciProduct(value) >> (32U - logSlots);
}

// One more key folded into a 64-bit hash of several; its top bits are the slot.
constexpr std::uint64_t fibonacciCombine(std::uint64_t hash, std::uint64_t key) {
    return hash * kFibonacci64 + key;
}

} // namespace digitry::detail
