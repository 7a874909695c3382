// The plain walk of search/reference as a probe (searchers.h): every assignment walked to its
// leaf, the yardstick that shares no code with the engine.
#include "search/reference/plain_walk.h"
#include "searchers.h"

int main(int argc, char** argv) {
    return digitry::bench::serveListingProbe(
        argc, argv, [](const auto& input, const auto& targetText, auto limit, auto& lines) {
            digitry::bench::KeptLines<digitry::SolutionSink> sink(lines);
            digitry::reference::plainWalkSearch({input.target, targetText, input.digits, limit},
                                                sink);
        });
}
