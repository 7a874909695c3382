// The engine as it was before it was rebuilt on term tables (scripts/bench builds it from that
// commit's search sources) as a probe of counts (searchers.h), for --count, which is to be no
// slower than it was anywhere.
#include "search/engine/engine_search.h"
#include "searchers.h"

#include <string>

int main(int argc, char** argv) {
    return digitry::bench::serveProbe(
        argc, argv,
        {.list = {}, .count = [](const digitry::bench::Input& input, std::uint64_t& tableBytes) {
             digitry::detail::SearchStatistics statistics;
             const std::uint64_t count =
                 digitry::detail::engineCount(input.target, input.digits, {}, &statistics);
             tableBytes = statistics.answerMemoryBytes + statistics.subtreeTableBytes;
             return count;
         }});
}
