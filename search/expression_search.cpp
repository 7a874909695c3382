/*
 * Forwards the public search entry point to the engine and passes its outcome back unchanged.
 */
#include "search/expression_search.h"

#include "search/engine/engine_search.h"

namespace digitry {

SearchOutcome ExpressionSearch(const SearchRequest& request, SolutionSink& sink) {
    return detail::engineSearch(request, sink);
}

} // namespace digitry
