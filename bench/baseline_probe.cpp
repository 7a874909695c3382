// The engine of an earlier commit as a probe (searchers.h), for capped searches to be compared
// with. Built by scripts/bench against that commit's search sources, so it may use only what
// every version of the engine has: depthFirstSearch with a request and a sink.
#include "search/depth_first_search.h"
#include "searchers.h"

int main(int argc, char** argv) {
    return digitry::bench::serveListingProbe(
        argc, argv, [](const auto& input, const auto& targetText, auto limit, auto& lines) {
            digitry::bench::KeptLines<digitry::SolutionSink> sink(lines);
            digitry::depthFirstSearch({input.target, targetText, input.digits, limit}, sink);
        });
}
