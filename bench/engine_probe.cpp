// The engine as a probe (searchers.h): every line built and kept, and its tables' peak bytes;
// with `--tuning NAME=VALUE` (tuning_options.h) one figure of EngineTuning moved, so that a
// figure can be re-measured on one input without a rebuild:
//   engine_probe [--tuning NAME=VALUE ...] --once DIGITS TARGET LIMIT
//   valgrind --tool=callgrind --toggle-collect='digitry::detail::engineSearch*'
//       engine_probe --once 44884488448844 -4194304 100   (one command)
#include "search/engine/engine_search.h"
#include "searchers.h"
#include "tuning_options.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    const digitry::detail::EngineSwitches switches{.tuning =
                                                       digitry::bench::tuningOptions(argc, argv)};
    return digitry::bench::serveProbe(
        argc, argv,
        {.list =
             [&](const digitry::bench::Input& input, const std::string& targetText,
                 std::size_t limit, std::vector<std::string>& lines) {
                 digitry::bench::KeptLines<digitry::SolutionSink> sink(lines);
                 digitry::detail::SearchStatistics statistics;
                 digitry::detail::engineSearch({input.target, targetText, input.digits, limit},
                                               sink, switches, &statistics);
                 return std::uint64_t{statistics.tableBytes};
             },
         .count =
             [&](const digitry::bench::Input& input, std::uint64_t& tableBytes) {
                 digitry::detail::SearchStatistics statistics;
                 const std::uint64_t count = digitry::detail::engineCount(
                     input.target, input.digits, switches, &statistics);
                 tableBytes = statistics.tableBytes;
                 return count;
             }});
}
