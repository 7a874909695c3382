// Runs the literal reference search, the plain walk and the program's engine side by side
// on the same inputs and prints how many times faster the engine is than each.
//
//   search_benchmark [--reference-at-14] [Google Benchmark flags]
//
// The reference takes about a minute per 14-digit case, so it runs there only when asked.
#include "search/engine/engine_search.h"
#include "search/reference/literal_search.h"
#include "search/reference/plain_walk.h"
#include "search/rules/integer_conversion.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using digitry::SearchOutcome;
using digitry::SearchRequest;
using digitry::SolutionSink;
using digitry::detail::EngineSwitches;
using digitry::detail::SearchStatistics;

// Takes each line and keeps nothing. Passing the line's data pointer to DoNotOptimize makes the
// text count as used, so the compiler cannot treat building it as dead work and the time measured
// includes it.
class CountingSink final : public SolutionSink {
public:
    void addLine(const std::string& line) override { benchmark::DoNotOptimize(line.data()); }
};

struct Case {
    // Part of the benchmark's name and so of the key its time is stored under: two cases with the
    // same name would overwrite each other's times.
    const char* name;
    const char* digits; // 14 digits; shorter runs take a prefix
    // Kept as text because a request takes both the number and its text; runSearch converts it.
    const char* target;
};

const Case kCases[] = {
    {"few-1234", "12345678901234", "999999999"},
    {"few-nines", "99999999999999", "999999999"},
    {"few-zeros", "00000000000000", "1"},
    {"solutions-pi", "31415926535897", "314159"},
    {"capped-1234", "12345678901234", "100"},
    {"capped-ones", "11111111111111", "1"},
    // Found by an adversarial search: the slowest without a solution, and a 100th line that
    // comes late.
    {"slow-nothing", "63988422121243", "-973407309"},
    {"late-cap", "47447477777447", "20135"},
};

enum class Engine { Reference, PlainWalk, Program };
// The first part of every benchmark name, at registration and again at lookup, so the three texts
// must differ from each other.
const char* engineName(Engine engine) {
    switch (engine) {
    case Engine::Reference:
        return "reference";
    case Engine::PlainWalk:
        return "plain-walk";
    case Engine::Program:
        return "engine";
    }
    // Not reached for the three enumerators. With no default in the switch, a compiler can still
    // warn when a new enumerator is left out.
    return "";
}

// The strings come by value because the benchmark runs only after main's registration loops have
// ended and their locals are gone.
void runSearch(benchmark::State& state, Engine engine, std::string digits, std::string target) {
    // No line limit is given, so the request's own default applies; runAllLines passes 0 instead,
    // for every line.
    const SearchRequest request{digitry::toInteger(target), target, digits};
    CountingSink sink;
    SearchStatistics statistics;
    for (auto _ : state) {
        switch (engine) {
        case Engine::Reference:
            digitry::reference::literalExpressionSearch(request, sink);
            break;
        case Engine::PlainWalk:
            digitry::reference::plainWalkSearch(request, sink);
            break;
        case Engine::Program:
            digitry::detail::engineSearch(request, sink, EngineSwitches{}, &statistics);
            break;
        }
    }
    // Only the engine fills the statistics, so the yardsticks report no counters. They are set
    // after the loop, outside the measured time.
    if (engine == Engine::Program) {
        state.counters["table_KiB"] = static_cast<double>(statistics.tableBytes) / 1024.0;
        state.counters["live_sets"] = static_cast<double>(statistics.liveSetsBuilt);
        state.counters["questions"] = static_cast<double>(statistics.questionsAnswered);
        state.counters["nodes"] = static_cast<double>(statistics.nodes);
    }
}

// Every line of a 14-digit case with no limit, built and handed over, against only counting
// them: what building the lines costs beside the search that finds them.
struct LinesCase {
    const char* name;
    const char* digits;
    const char* target;
};
const LinesCase kLinesCases[] = {
    {"all-of-1234", "12345678901234", "0"},
    {"all-of-sevens", "77777777777777", "49"},
    {"all-of-zeros-inside", "10203040506070", "100"},
};

// cppcheck-suppress constParameterCallback ; the loop over the state needs it mutable
void runAllLines(benchmark::State& state, const LinesCase& c, bool lines) {
    const std::string target = c.target;
    const SearchRequest request{digitry::toInteger(target), target, c.digits, 0};
    CountingSink sink;
    for (auto _ : state) {
        if (lines) {
            digitry::detail::engineSearch(request, sink);
        } else {
            // The same walk to every solution, without building lines.
            benchmark::DoNotOptimize(digitry::detail::engineCount(request.targetValue, c.digits,
                                                                  {.countInBulk = false}));
        }
    }
}

// Keeps every run's time so that the ratios can be printed after the usual table.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Prints the usual table first, then stores the times. Aggregate rows (mean, median and the
    // like) and failed runs are skipped, and when a benchmark is repeated the last repetition's
    // time stands.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // The key is the function name alone: the full name of a run with fixed iterations
                // also carries an iterations suffix, which lookup would not match. The accumulated
                // time covers all iterations, so 0.5 s over 200 of them is stored as 0.0025 s.
                seconds_[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    // The cost of the lines is the extra time relative to counting: 3 ms with lines against 2 ms
    // without gives 0.50x. A count that was not run has time 0, and the check prints 0.00x rather
    // than dividing by it.
    void printLineCosts() const {
        std::printf("\n%-20s %12s %12s %14s\n", "every line", "lines", "search only", "lines cost");
        for (const LinesCase& c : kLinesCases) {
            const double lines = seconds(std::string("lines/") + c.name);
            const double count = seconds(std::string("count/") + c.name);
            std::printf("%-20s %10.3fms %10.3fms %12.2fx of the search\n", c.name, lines * 1e3,
                        count * 1e3, count > 0 ? (lines - count) / count : 0.0);
        }
    }

    // The lengths must be those main registered, since the length is part of each key. A
    // combination that did not run, such as the reference at 14 digits by default, shows 0.000ms
    // and "-" for its ratio.
    void printRatios(const std::vector<int>& lengths) const {
        std::printf("\n%-14s %6s %12s %12s %12s %14s %12s\n", "case", "digits", "engine",
                    "plain-walk", "reference", "vs reference", "vs plain-walk");
        for (const Case& c : kCases) {
            for (int length : lengths) {
                const double engine = lookup(Engine::Program, c, length);
                const double plain = lookup(Engine::PlainWalk, c, length);
                const double reference = lookup(Engine::Reference, c, length);
                std::printf("%-14s %6d %10.3fms %10.3fms %10.3fms %13s %12s\n", c.name, length,
                            engine * 1e3, plain * 1e3, reference * 1e3,
                            ratio(reference, engine).c_str(), ratio(plain, engine).c_str());
            }
        }
    }

private:
    double lookup(Engine engine, const Case& c, int length) const {
        return seconds(benchmarkName(engine, c, length));
    }
    // Zero stands for "not run", for instance when a benchmark filter left the name out; find is
    // used so that asking adds no entry to the map.
    double seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? 0.0 : found->second;
    }
    // 0.9 s against 0.003 s gives "300.0x". A zero on either side means a missing time, so there
    // is no ratio to give.
    static std::string ratio(double slow, double fast) {
        if (slow <= 0 || fast <= 0) {
            return "-";
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.1fx", slow / fast);
        return text;
    }

public:
    // Builds names such as "engine/few-1234/9". Public because main registers under the same name
    // that lookup later asks for; building both here keeps them equal.
    static std::string benchmarkName(Engine engine, const Case& c, int length) {
        return std::string(engineName(engine)) + "/" + c.name + "/" + std::to_string(length);
    }

private:
    // Seconds per iteration, by benchmark name.
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    bool referenceAt14 = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reference-at-14") == 0) {
            referenceAt14 = true;
        } else {
            // Everything but the program's own flag, the program name included, goes on to the
            // library, which reads its flags from this list.
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    // Shared by the registration below and printRatios. A shorter length takes a prefix: 9 digits
    // of "12345678901234" are "123456789".
    const std::vector<int> lengths = {9, 12, 14};
    for (const Case& c : kCases) {
        for (int length : lengths) {
            const std::string digits = std::string(c.digits).substr(0, length);
            for (Engine engine : {Engine::Program, Engine::PlainWalk, Engine::Reference}) {
                if (engine == Engine::Reference && length == 14 && !referenceAt14) {
                    continue;
                }
                auto* registered = benchmark::RegisterBenchmark(
                    RatioReporter::benchmarkName(engine, c, length).c_str(), runSearch, engine,
                    digits, std::string(c.target));
                registered->Unit(benchmark::kMillisecond);
                // Without a fixed count the library repeats a benchmark until it has run long
                // enough; the engine, and every search at 9 digits, is left to that.
                if (engine != Engine::Program && length >= 12) {
                    registered->Iterations(1); // seconds per run; one is enough for a ratio
                }
            }
        }
    }

    // The prefixes "lines/" and "count/" are spelled out again in printLineCosts and must match
    // there, or its times read as zero.
    for (const LinesCase& c : kLinesCases) {
        for (const bool lines : {true, false}) {
            benchmark::RegisterBenchmark(
                (std::string(lines ? "lines/" : "count/") + c.name).c_str(), runAllLines, c, lines)
                ->Unit(benchmark::kMillisecond);
        }
    }

    // The reporter collects the times while the benchmarks run, so both summaries can be printed
    // only afterwards.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(lengths);
    reporter.printLineCosts();
    benchmark::Shutdown();
    return 0;
}
