/*
 * Turns lists of tallies into merged lists and sorted tables. Both builders end in the same merge,
 * which sorts first because it folds only neighbours together.
 */
#include "search/values/value_tables.h"

#include "search/rules/radix_sort.h"
#include "search/values/values_tuning.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace digitry::detail {

void mergeTallies(std::vector<Tally>& tallies) {
    radixSort(
        tallies, [](const Tally& tally) { return tally.value; }, tuning::kMinRadixSortedTallies);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        // The sort has put equal values side by side, so comparing with the last kept entry is
        // enough; kept never passes i, so no unread tally is overwritten.
        if (kept > 0 && tallies[kept - 1].value == tallies[i].value) {
            tallies[kept - 1].ways += tallies[i].ways;
        } else {
            tallies[kept++] = tallies[i];
        }
    }
    tallies.resize(kept);
}

std::vector<Tally> sumsOf(std::span<const Tally> left, std::span<const Tally> right) {
    std::vector<Tally> sums;
    sums.reserve(left.size() * right.size());
    for (const Tally& a : left) {
        std::transform(right.begin(), right.end(), std::back_inserter(sums), [&](const Tally& b) {
            // Equal sums stay separate until the merge: {1, 2} with {1, 2} gives 2, 3, 3, 4, then
            // 3 with two ways.
            return Tally{a.value + b.value, a.ways * b.ways};
        });
    }
    mergeTallies(sums);
    return sums;
}

SortedTable sortedTableOf(std::vector<Tally> tallies) {
    for (Tally& tally : tallies) {
        // Flipping before the merge makes its unsigned order the signed one: -1 becomes
        // 0x7FFFFFFF, just below 0 at 0x80000000.
        tally.value = orderKey(tally.value);
    }
    mergeTallies(tallies);
    SortedTable table;
    table.keys.reserve(tallies.size());
    table.ways.reserve(tallies.size());
    for (const Tally& tally : tallies) {
        table.keys.push_back(tally.value);
        table.ways.push_back(tally.ways);
    }
    return table;
}

} // namespace digitry::detail
