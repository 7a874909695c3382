#pragma once

#include "search/search_outcome.h"
#include "search/search_request.h"
#include "search/solution_sink.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace digitry::detail {

struct EngineSwitches {
    // Skip subtrees that cannot hold a solution: after a + or - when the rest of the digits
    // cannot make up the difference to the target, after a term of 0 likewise, and at states
    // already known to lead nowhere. engine_tuning.h holds the figures that steer it. Off, the
    // walk cuts only below an inexact division, which rejects every assignment there (the
    // tests' Unpruned; the plain walk of search/reference is another program altogether).
    bool pruning = true;
    // Build each suffix's answers the first time they could be used, however little the search
    // has spent without them. Lets tests reach every use of the answers with small inputs.
    bool buildAnswersAtOnce = false;
    // A search that only counts adds up the solutions of short suffixes by value, and of
    // subtrees it has met before, instead of walking them. Off: it walks to every solution as
    // a listing would, for comparison.
    bool countInBulk = true;
};

struct SearchStatistics {
    std::uint64_t nodes = 0;           // gap choices the walk made
    std::size_t answersBuilt = 0;      // value tables and first-term splits built
    std::size_t answerMemoryBytes = 0; // their size, all together
    std::size_t subtreeTableBytes = 0; // the table of subtrees already walked (SubtreeCounts)
};

// The program's engine: the same lines, order, cap and errors as literalExpressionSearch, found
// by an incremental depth-first walk that cuts subtrees which cannot hold a solution.
SearchOutcome engineSearch(const SearchRequest& request, SolutionSink& sink,
                           const EngineSwitches& switches = {},
                           SearchStatistics* statistics = nullptr);

// How many lines the same search would hand over with no limit, found without building them.
std::uint64_t engineCount(std::int32_t targetValue, std::string_view digitText,
                          const EngineSwitches& switches = {},
                          SearchStatistics* statistics = nullptr);

} // namespace digitry::detail
