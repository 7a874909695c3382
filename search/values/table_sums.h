#pragma once

#include "search/values/value_tables.h"

#include <cstdint>
#include <span>

namespace digitry::detail {

// One of the sums that make up a table: every value of `shifts` added to every value of
// `table`, with the product of their ways.
struct TableSum {
    std::span<const Tally> shifts;
    const SortedTable* table;
};

// Receives the merged sums in blocks of increasing keys, each key once over all blocks.
class SortedBlockSink {
public:
    virtual ~SortedBlockSink() = default;
    virtual void addBlock(std::span<const Word> keys, std::span<const std::uint32_t> ways) = 0;

protected:
    SortedBlockSink() = default;
    SortedBlockSink(const SortedBlockSink&) = default;
    SortedBlockSink& operator=(const SortedBlockSink&) = default;
};

// The union of all the sums, the ways of equal values added up, handed over in increasing
// signed order of the values.
void addTablesInOrder(std::span<const TableSum> sums, SortedBlockSink& sink);

} // namespace digitry::detail
