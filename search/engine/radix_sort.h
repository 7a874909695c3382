#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace digitry::detail {

// Sorts `items` by the 32-bit key that `keyOf` gives: vectors of at least `minRadixSorted` items
// (EngineTuning::minRadixSorted) in three passes of 11 bits each, shorter ones by comparison.
// The first-term splits sort the values of a length of first term, as many as the memory budget
// leaves room for, where a comparison sort took a good part of the time of the searches that end
// early.
template <typename Item, typename KeyOf>
void radixSort(std::vector<Item>& items, KeyOf keyOf, std::size_t minRadixSorted) {
    if (items.size() < minRadixSorted) {
        std::sort(items.begin(), items.end(),
                  [&](const Item& a, const Item& b) { return keyOf(a) < keyOf(b); });
        return;
    }
    constexpr unsigned kBits = 11;
    constexpr std::uint32_t kMask = (std::uint32_t{1} << kBits) - 1;
    std::vector<Item> buffer(items.size());
    for (unsigned shift = 0; shift < 32; shift += kBits) {
        std::array<std::size_t, kMask + 2> starts{};
        for (const Item& item : items) {
            ++starts[((keyOf(item) >> shift) & kMask) + 1];
        }
        for (std::size_t bucket = 1; bucket < starts.size(); ++bucket) {
            starts[bucket] += starts[bucket - 1];
        }
        for (const Item& item : items) {
            buffer[starts[(keyOf(item) >> shift) & kMask]++] = item;
        }
        items.swap(buffer);
    }
}

} // namespace digitry::detail
