#include "search/expression_search.h"

#include "search/literal_search.h"

namespace digitry {

SearchOutcome ExpressionSearch(const SearchRequest& request, SolutionSink& sink) {
    return literalExpressionSearch(request, sink);
}

} // namespace digitry
