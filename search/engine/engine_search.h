#pragma once

#include "search/engine/engine_switches.h"
#include "search/rules/search_outcome.h"
#include "search/rules/search_request.h"
#include "search/rules/solution_sink.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace digitry::detail {

struct SearchStatistics {
    std::uint64_t choices = 0;         // gap choices the walk made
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
