// Times an engine built from an earlier commit, for capped_scan to compare with the current one
// on the same inputs. Built by scripts/bench against that commit's search sources, so it may use
// only what every version of the engine has: depthFirstSearch with a request and a sink.
//
// Reads lines of "digits target runs lineLimit" and prints the best time of the runs, in seconds,
// one line each.
#include "search/depth_first_search.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

class NullSink final : public digitry::SolutionSink {
public:
    void addLine(const std::string& /*line*/) override {}
};

} // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    std::string digits;
    std::int32_t target = 0;
    int runs = 0;
    std::size_t lineLimit = 0;
    while (std::cin >> digits >> target >> runs >> lineLimit) {
        const std::string text = std::to_string(target);
        NullSink sink;
        double best = 1e9;
        for (int run = 0; run < runs; ++run) {
            const auto start = Clock::now();
            digitry::depthFirstSearch({target, text, digits, lineLimit}, sink);
            best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        }
        std::printf("%.9f\n", best);
    }
    return 0;
}
