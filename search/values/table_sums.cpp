#include "search/values/table_sums.h"

#include <vector>

namespace digitry::detail {

void addTablesInOrder(std::span<const TableSum> sums, SortedBlockSink& sink) {
    std::vector<Tally> all;
    for (const TableSum& sum : sums) {
        for (const Tally& shift : sum.shifts) {
            for (std::size_t i = 0; i < sum.table->size(); ++i) {
                all.push_back({sum.table->keys[i] + shift.value, sum.table->ways[i] * shift.ways});
            }
        }
    }
    mergeTallies(all);
    std::vector<Word> keys;
    std::vector<std::uint32_t> ways;
    for (const Tally& tally : all) {
        keys.push_back(tally.value);
        ways.push_back(tally.ways);
    }
    sink.addBlock(keys, ways);
}

} // namespace digitry::detail
