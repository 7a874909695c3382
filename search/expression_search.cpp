#include "search/expression_search.h"

#include "search/engine/depth_first_search.h"

namespace digitry {

SearchOutcome ExpressionSearch(const SearchRequest& request, SolutionSink& sink) {
    return detail::depthFirstSearch(request, sink);
}

} // namespace digitry
