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
    std::uint64_t nodes = 0;       // gap choices the walk made
    std::size_t liveSetsBuilt = 0; // term entries whose live sets were built
    std::size_t questionsAnswered =
        0;                      // long suffixes asked whether (or how often) they add a value
    std::size_t tableBytes = 0; // what the search's tables took at their peak, all together
};

// The program's engine: the same lines, order, cap and errors as literalExpressionSearch, found
// by a depth-first walk that enters only terms and suffixes where a line is.
SearchOutcome engineSearch(const SearchRequest& request, SolutionSink& sink,
                           const EngineSwitches& switches = {},
                           SearchStatistics* statistics = nullptr);

// How many lines the same search would hand over with no limit, found without building them.
std::uint64_t engineCount(std::int32_t targetValue, std::string_view digitText,
                          const EngineSwitches& switches = {},
                          SearchStatistics* statistics = nullptr);

} // namespace digitry::detail
