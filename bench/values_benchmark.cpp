// digitry-solve --values timed as a whole process on one core, into a pipe that a reader drains
// and into /dev/null, with its peak memory, beside the table built in-process and a plain
// enumeration that evaluates every assignment of the same digits. First the texts of the
// study the table's method comes from, then the slowest that a hill-climbing adversary finds
// in --seconds S (default 60): it changes one digit at a time and keeps the change when the
// table grows, since the table's cost follows the number of values in it, which unlike a time
// is the same on a loaded machine; its ten largest are timed at the end.
//   values_benchmark --program DIGITRY_SOLVE [--seconds S] [--seed N] [--runs N]
#include "adversary_options.h"
#include "search/reachable_values.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <numeric>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

class CountingSink final : public digitry::ReachedValueSink {
public:
    void addValues(std::span<const digitry::ReachedValue> values) override {
        distinct += values.size();
        assignments = std::accumulate(
            values.begin(), values.end(), assignments,
            [](std::uint64_t sum, const digitry::ReachedValue& value) { return sum + value.ways; });
    }
    std::uint64_t distinct = 0;
    std::uint64_t assignments = 0;
};

struct TableFigures {
    std::uint64_t distinct = 0;
    std::uint64_t assignments = 0;
    double seconds = 1e9;
};

TableFigures tableFigures(const std::string& digits, int runs) {
    TableFigures figures;
    for (int run = 0; run < runs; ++run) {
        CountingSink sink;
        const auto start = Clock::now();
        digitry::listReachableValues(digits, sink);
        figures.seconds =
            std::min(figures.seconds, std::chrono::duration<double>(Clock::now() - start).count());
        figures.distinct = sink.distinct;
        figures.assignments = sink.assignments;
    }
    return figures;
}

// Every assignment walked depth first and evaluated, as a program without tables would: the
// sum of the terms closed, the term open before its last number, and that number. A subtree
// below an inexact division holds no valid assignment and is left; every valid one is counted.
class PlainEnumeration {
public:
    explicit PlainEnumeration(const std::string& digits) {
        std::transform(digits.begin(), digits.end(), std::back_inserter(digits_),
                       [](char digit) { return static_cast<std::uint32_t>(digit - '0'); });
    }
    std::uint64_t run() {
        valid_ = 0;
        checksum_ = 0;
        walk(0, 0, 1, kFirst, digits_[0]);
        return valid_;
    }
    [[nodiscard]] std::uint32_t checksum() const { return checksum_; }

private:
    enum Step { kFirst, kNegatedFirst, kTimes, kBy };

    // The term once `number` closes it, or false where the division is inexact.
    static bool close(std::uint32_t before, Step step, std::uint32_t number, std::uint32_t& term) {
        switch (step) {
        case kFirst:
            term = number;
            return true;
        case kNegatedFirst:
            term = 0U - number;
            return true;
        case kTimes:
            term = before * number;
            return true;
        case kBy:
            break;
        }
        const std::int64_t quotient = number == 0
                                          ? 0
                                          : std::int64_t{static_cast<std::int32_t>(before)} /
                                                std::int64_t{static_cast<std::int32_t>(number)};
        term = static_cast<std::uint32_t>(quotient);
        return term * number == before;
    }

    void walk(std::size_t at, std::uint32_t sum, std::uint32_t before, Step step,
              std::uint32_t number) {
        std::uint32_t term = 0;
        if (at + 1 == digits_.size()) {
            if (close(before, step, number, term)) {
                ++valid_;
                checksum_ += sum + term;
            }
            return;
        }
        const std::uint32_t next = digits_[at + 1];
        walk(at + 1, sum, before, step, number * 10U + next);
        if (!close(before, step, number, term)) {
            return;
        }
        walk(at + 1, sum + term, 1, kFirst, next);
        walk(at + 1, sum + term, 1, kNegatedFirst, next);
        walk(at + 1, sum, term, kTimes, next);
        walk(at + 1, sum, term, kBy, next);
    }

    std::vector<std::uint32_t> digits_;
    std::uint64_t valid_ = 0;
    std::uint32_t checksum_ = 0;
};

struct ProcessFigures {
    double pipeSeconds = 1e9;
    double nullSeconds = 1e9;
    long peakKiB = 0;
    std::uint64_t bytes = 0;
};

// Runs the program once with its standard output on `out` (or a pipe read here to its end when
// -1) and returns its wall time, adding its peak memory to the figures.
double runOnce(const std::string& program, const std::string& digits, int out,
               ProcessFigures& figures) {
    int pipeEnds[2] = {-1, -1};
    if (out < 0 && ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out < 0 ? pipeEnds[1] : out, STDOUT_FILENO);
    const std::string option = "--values";
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()),
                                    const_cast<char*>(option.c_str()),
                                    const_cast<char*>(digits.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (out < 0) {
        ::close(pipeEnds[1]);
        std::vector<char> chunk(1 << 16);
        std::uint64_t bytes = 0;
        for (ssize_t n = 0; (n = ::read(pipeEnds[0], chunk.data(), chunk.size())) > 0;) {
            bytes += static_cast<std::uint64_t>(n);
        }
        ::close(pipeEnds[0]);
        figures.bytes = bytes;
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s --values %s failed\n", program.c_str(), digits.c_str());
        std::exit(1);
    }
    figures.peakKiB = std::max(figures.peakKiB, usage.ru_maxrss);
    return seconds;
}

ProcessFigures processFigures(const std::string& program, const std::string& digits, int runs) {
    ProcessFigures figures;
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    for (int run = 0; run < runs; ++run) {
        figures.pipeSeconds = std::min(figures.pipeSeconds, runOnce(program, digits, -1, figures));
        figures.nullSeconds =
            std::min(figures.nullSeconds, runOnce(program, digits, null, figures));
    }
    ::close(null);
    return figures;
}

struct Goals {
    double slowestPipe = 0;
    long peakKiB = 0;
};

void printHeader() {
    std::printf("%-16s %9s %11s %9s %9s %9s %8s %10s %7s\n", "digits", "values", "valid", "table",
                "pipe", "null", "peak", "plain", "ratio");
}

void printRow(const std::string& program, const std::string& digits, int runs, Goals& goals) {
    const TableFigures table = tableFigures(digits, runs);
    const ProcessFigures process = processFigures(program, digits, runs);
    PlainEnumeration plain(digits);
    const auto start = Clock::now();
    const std::uint64_t valid = plain.run();
    const double plainSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (valid != table.assignments) {
        std::fprintf(stderr, "%s: the table counts %llu valid assignments, the enumeration %llu\n",
                     digits.c_str(), static_cast<unsigned long long>(table.assignments),
                     static_cast<unsigned long long>(valid));
        std::exit(1);
    }
    std::printf("%-16s %9llu %11llu %7.1fms %7.1fms %7.1fms %4ld MiB %8.2f s %6.0fx\n",
                digits.c_str(), static_cast<unsigned long long>(table.distinct),
                static_cast<unsigned long long>(table.assignments), table.seconds * 1e3,
                process.pipeSeconds * 1e3, process.nullSeconds * 1e3, process.peakKiB / 1024,
                plainSeconds, plainSeconds / process.pipeSeconds);
    std::fflush(stdout);
    goals.slowestPipe = std::max(goals.slowestPipe, process.pipeSeconds);
    goals.peakKiB = std::max(goals.peakKiB, process.peakKiB);
}

std::string randomDigits(std::mt19937& random) {
    std::string digits(14, '0');
    std::generate(digits.begin(), digits.end(), [&] {
        return static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
    });
    return digits;
}

// Hill-climbing on the table's size from a few starts, one digit changed at a time.
std::vector<std::string> largestTables(double seconds, unsigned seed) {
    std::mt19937 random(seed);
    std::map<std::string, std::uint64_t> seen;
    const auto sizeOf = [&](const std::string& digits) {
        const auto [at, inserted] = seen.try_emplace(digits, 0);
        if (inserted) {
            CountingSink sink;
            digitry::listReachableValues(digits, sink);
            at->second = sink.distinct;
        }
        return at->second;
    };
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::string current = "63557993896884";
    for (int stale = 0; Clock::now() < end; ++stale) {
        if (stale > 60) { // stuck on a summit: start again somewhere else
            current = randomDigits(random);
            stale = 0;
        }
        std::string next = current;
        const auto at = std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(random);
        next[at] = static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        if (sizeOf(next) > sizeOf(current)) {
            current = next;
            stale = 0;
        }
    }
    std::vector<std::pair<std::uint64_t, std::string>> sized;
    for (const auto& [digits, size] : seen) {
        sized.emplace_back(size, digits);
    }
    std::sort(sized.rbegin(), sized.rend());
    std::vector<std::string> largest;
    for (std::size_t i = 0; i < std::min<std::size_t>(10, sized.size()); ++i) {
        largest.push_back(sized[i].second);
    }
    std::printf("(%zu texts tried)\n", seen.size());
    return largest;
}

} // namespace

int main(int argc, char** argv) {
    std::string program;
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--program") == 0) {
            program = argv[i + 1];
        } else if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    if (program.empty()) {
        std::fprintf(stderr, "usage: values_benchmark --program DIGITRY_SOLVE [--seconds S]\n");
        return 2;
    }
    const digitry::bench::AdversaryOptions options =
        digitry::bench::adversaryOptions(argc, argv, 20261226);
    std::printf("\ndigitry-solve --values: in-process table, whole process into a pipe and into "
                "/dev/null (fastest of %d), peak memory, and a plain enumeration of every "
                "assignment\n",
                runs);
    printHeader();
    Goals study;
    const std::vector<std::string> studied = {"12345678901234", "98765432109876", "99999999999999",
                                              "00004002004000", "24680246802468"};
    for (const std::string& digits : studied) {
        printRow(program, digits, runs, study);
    }
    Goals slowest;
    printRow(program, "63557993896884", runs, slowest);
    std::printf("\nThe largest tables that hill-climbing finds in %.0f s\n", options.seconds);
    const std::vector<std::string> found = largestTables(options.seconds, options.seed);
    printHeader();
    for (const std::string& digits : found) {
        printRow(program, digits, runs, slowest);
    }
    std::printf("\nstudy's texts: slowest %.1f ms into a pipe (goal 30 ms); any text: slowest "
                "%.1f ms (goal 100 ms); peak %ld MiB (goal under 64 MiB)\n",
                study.slowestPipe * 1e3, std::max(study.slowestPipe, slowest.slowestPipe) * 1e3,
                std::max(study.peakKiB, slowest.peakKiB) / 1024);
}
