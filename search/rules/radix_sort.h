#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace digitry::detail {

namespace radix_sort_detail {

// One stable pass over the `Bits` bits of the keys from `shift` on, from `items` into `buffer`.
template <unsigned Bits, typename Item, typename KeyOf>
void pass(const std::vector<Item>& items, std::vector<Item>& buffer, unsigned shift, KeyOf keyOf) {
    constexpr std::uint32_t kMask = (std::uint32_t{1} << Bits) - 1;
    std::array<std::uint32_t, kMask + 2> starts{};
    for (const Item& item : items) {
        ++starts[((keyOf(item) >> shift) & kMask) + 1];
    }
    for (std::size_t bucket = 1; bucket < starts.size(); ++bucket) {
        starts[bucket] += starts[bucket - 1];
    }
    for (const Item& item : items) {
        buffer[starts[(keyOf(item) >> shift) & kMask]++] = item;
    }
}

template <unsigned Bits, typename Item, typename KeyOf>
void sortInPasses(std::vector<Item>& items, KeyOf keyOf) {
    std::vector<Item> buffer(items.size());
    for (unsigned shift = 0; shift < 32; shift += Bits) {
        pass<Bits>(items, buffer, shift, keyOf);
        items.swap(buffer);
    }
}

} // namespace radix_sort_detail

// Sorts `items` by the 32-bit key that `keyOf` gives: vectors of at least `minRadixSorted` items
// by radix, shorter ones by comparison. Each radix pass clears and sums its counters: four passes
// of 8 bits cost 4 * 256 of them, three of 11 bits 3 * 2048, and both two steps per item a pass,
// so vectors of fewer than kMinElevenBitSorted items take 8 bits.
template <typename Item, typename KeyOf>
void radixSort(std::vector<Item>& items, KeyOf keyOf, std::size_t minRadixSorted) {
    constexpr std::size_t kMinElevenBitSorted = 2560;
    if (items.size() < minRadixSorted) {
        std::sort(items.begin(), items.end(),
                  [&](const Item& a, const Item& b) { return keyOf(a) < keyOf(b); });
    } else if (items.size() < kMinElevenBitSorted) {
        radix_sort_detail::sortInPasses<8>(items, keyOf);
    } else {
        radix_sort_detail::sortInPasses<11>(items, keyOf);
    }
}

} // namespace digitry::detail
