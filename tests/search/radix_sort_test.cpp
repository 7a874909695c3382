// The radix sort of the first-term splits and value tables against std::sort, by comparison and
// by its passes, with keys that differ only in the bits of one pass each: a pass left out, or
// one that reads the wrong bits, leaves them out of order. The searches alone never give it keys
// that differ above the low 22 bits.
#include "named_case.h"
#include "search/rules/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace digitry::detail {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

struct KeyBits {
    std::string name;
    std::uint32_t mask; // the bits in which the keys may differ
};

class RadixSort : public ::testing::TestWithParam<KeyBits> {};

TEST_P(RadixSort, OrdersLikeStdSort) {
    std::mt19937 random(42);
    // By its passes at two sizes, and by comparison below the length it is given.
    for (const auto& [size, minRadixSorted] :
         {std::pair<std::size_t, std::size_t>{50000, 0}, {100, 0}, {100, 101}}) {
        std::vector<std::uint32_t> keys(size);
        for (std::uint32_t& key : keys) {
            key = static_cast<std::uint32_t>(random()) & GetParam().mask;
        }
        std::vector<std::uint32_t> expected = keys;
        std::sort(expected.begin(), expected.end());
        radixSort(
            keys, [](std::uint32_t key) { return key; }, minRadixSorted);
        ASSERT_EQ(keys, expected) << "size " << size << ", radix sorted from " << minRadixSorted;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RadixSort,
    ::testing::Values(KeyBits{"AllBits", 0xFFFFFFFFU}, KeyBits{"LowPass", 0x000007FFU},
                      KeyBits{"MiddlePass", 0x003FF800U}, KeyBits{"TopPass", 0xFFC00000U},
                      KeyBits{"SignBitOnly", 0x80000000U}, KeyBits{"AllEqual", 0U}),
    testing::RowName{});

} // namespace
} // namespace digitry::detail
