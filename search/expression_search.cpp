#include "search/expression_search.h"

#include "search/depth_first_search.h"

namespace digitry {

SearchOutcome ExpressionSearch(const SearchRequest& request, SolutionSink& sink) {
    return depthFirstSearch(request, sink);
}

} // namespace digitry
