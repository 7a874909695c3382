// The searchers that the benchmarks set side by side, each in a small probe program of its own:
// the engine (engine_probe), the plain walk (plain_walk_probe), the study program
// (study_probe, built by scripts/bench from where the study lies, outside the tree) and the
// engines of earlier commits (baseline_probe, count_baseline_probe, built by scripts/bench from
// those commits' sources). Earlier engines define the same names as the current one, so each
// searcher gets a process of its own; this header is all they share, and so it includes nothing
// of the project.
//
// A probe serves one searcher in two ways:
//   PROBE [ARGUMENTS] < requests   one search per request line "DIGITS TARGET LIMIT", LIMIT a
//                                  number of lines (0: every line) or "count"; one reply line
//                                  each: seconds, lines (or the count), digest, table bytes
//   PROBE [ARGUMENTS] --once DIGITS TARGET LIMIT
//                                  one search and its reply, for callgrind to count the
//                                  instructions inside the searcher's entry function
// Every searcher builds each line as a std::string and keeps it in a vector cleared between
// runs, as the study does, so that no searcher is spared the lines the others pay for.
//
// The driver side (Searcher, bestOfInterleaved, countInstructions) pins itself and the probes
// to one core, asks the probes for one run at a time in turn, so that each sees the load the
// others saw, and keeps each one's fastest run: the one least disturbed by the rest of a shared
// machine. Instructions are callgrind's, repeatable whatever the load.
#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace digitry::bench {

// A request's limit that asks for the number of lines instead of the lines (--count).
inline constexpr std::size_t kCountOnly = std::numeric_limits<std::size_t>::max();
// The uncapped inputs the adversaries look at have more lines than the cap, or their search
// would be the capped one, and at most kMostUncappedLines: beyond it the lines' own cost, which
// every searcher pays alike, swamps the search.
inline constexpr std::uint64_t kFewestUncappedLines = 101;
inline constexpr std::uint64_t kMostUncappedLines = 10000;

struct Input {
    std::string digits;
    std::int32_t target = 0;

    bool operator<(const Input& other) const {
        return digits != other.digits ? digits < other.digits : target < other.target;
    }
    bool operator==(const Input& other) const = default;
};

struct Reply {
    double seconds = 0;
    std::uint64_t lines = 0;      // lines handed over, or the count
    std::uint64_t digest = 0;     // of the lines in their order; 0 for a count
    std::uint64_t tableBytes = 0; // the searcher's tables at their peak, where it says (engine)
};

// FNV-1a over every line and its newline: one byte moved anywhere changes it.
inline std::uint64_t linesDigest(const std::vector<std::string>& lines) {
    const auto mixed = [](std::uint64_t hash, char c) {
        return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    };
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::string& line : lines) {
        hash = mixed(std::accumulate(line.begin(), line.end(), hash, mixed), '\n');
    }
    return hash;
}

// ---- The probe side.

struct ProbeSearches {
    // Hands `lines` every line up to `limit` (0: all); returns the tables' peak bytes, or 0.
    std::function<std::uint64_t(const Input& input, const std::string& targetText,
                                std::size_t limit, std::vector<std::string>& lines)>
        list;
    // The number of lines with no limit; sets the tables' peak bytes where it knows them.
    // Empty where the probe has no count.
    std::function<std::uint64_t(const Input& input, std::uint64_t& tableBytes)> count;
};

// A sink that keeps every line, for the searchers that hand their lines to a SolutionSink; the
// sink's class comes from the tree the probe is built in (earlier commits have their own).
template <typename SolutionSink> class KeptLines final : public SolutionSink {
public:
    explicit KeptLines(std::vector<std::string>& lines)
        : lines_(lines) {}
    void addLine(const std::string& line) override { lines_.push_back(line); }

private:
    std::vector<std::string>& lines_;
};

inline std::size_t parsedLimit(const char* text) {
    return std::strcmp(text, "count") == 0 ? kCountOnly : std::strtoull(text, nullptr, 10);
}

inline Reply probeOnce(const ProbeSearches& searches, const Input& input, std::size_t limit,
                       std::vector<std::string>& lines) {
    using Clock = std::chrono::steady_clock;
    const std::string targetText = std::to_string(input.target);
    lines.clear();
    Reply reply;
    if (limit == kCountOnly) {
        if (!searches.count) {
            std::fputs("this probe has no count\n", stderr);
            std::exit(2);
        }
        const auto start = Clock::now();
        reply.lines = searches.count(input, reply.tableBytes);
        reply.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return reply;
    }
    const auto start = Clock::now();
    reply.tableBytes = searches.list(input, targetText, limit, lines);
    reply.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    reply.lines = lines.size();
    reply.digest = linesDigest(lines);
    return reply;
}

inline void printReply(const Reply& reply) {
    std::printf("%.9f %llu %llu %llu\n", reply.seconds,
                static_cast<unsigned long long>(reply.lines),
                static_cast<unsigned long long>(reply.digest),
                static_cast<unsigned long long>(reply.tableBytes));
    std::fflush(stdout);
}

// A probe program's main: `--once DIGITS TARGET LIMIT` anywhere among the arguments runs one
// search, otherwise requests are read from standard input until it closes. Other arguments are
// the probe's own (engine_probe's --tuning).
inline int serveProbe(int argc, char** argv, const ProbeSearches& searches) {
    std::vector<std::string> lines; // kept across runs, as a caller's list would be
    for (int i = 1; i + 3 < argc; ++i) {
        if (std::strcmp(argv[i], "--once") == 0) {
            const Input input{argv[i + 1],
                              static_cast<std::int32_t>(std::strtoll(argv[i + 2], nullptr, 10))};
            printReply(probeOnce(searches, input, parsedLimit(argv[i + 3]), lines));
            return 0;
        }
    }
    char digits[64];
    long long target = 0;
    char limit[32];
    while (std::scanf("%63s %lld %31s", digits, &target, limit) == 3) {
        printReply(probeOnce(searches, {digits, static_cast<std::int32_t>(target)},
                             parsedLimit(limit), lines));
    }
    return 0;
}

// The main of a probe that only lists: `list(input, targetText, limit, lines)`.
template <typename List> int serveListingProbe(int argc, char** argv, List list) {
    return serveProbe(argc, argv,
                      {.list =
                           [&](const Input& input, const std::string& targetText, std::size_t limit,
                               std::vector<std::string>& lines) {
                               list(input, targetText, limit, lines);
                               return std::uint64_t{0};
                           },
                       .count = {}});
}

// ---- The driver side.

[[noreturn]] inline void failWith(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

// The cores this process may use before pinToOneCore narrowed them: callgrind's runs get them
// back, since instruction counts do not care about load and run several at a time.
inline cpu_set_t& allowedCores() {
    static cpu_set_t cores = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        sched_getaffinity(0, sizeof set, &set);
        return set;
    }();
    return cores;
}

inline int& pinnedCore() {
    static int core = -1;
    return core;
}

// Pins this process, and so every probe it starts afterwards, to one core: DIGITRY_BENCH_CORE,
// or else the last one it may use (the one a shared machine's builds reach last).
inline int pinToOneCore() {
    const cpu_set_t all = allowedCores();
    int core = -1;
    if (const char* chosen = std::getenv("DIGITRY_BENCH_CORE")) {
        core = std::atoi(chosen);
    } else {
        for (int c = 0; c < CPU_SETSIZE; ++c) {
            if (CPU_ISSET(c, &all)) {
                core = c;
            }
        }
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) {
        failWith("pinning to core " + std::to_string(core));
    }
    pinnedCore() = core;
    return core;
}

inline std::vector<char*> argumentVector(std::vector<std::string>& words) {
    std::vector<char*> vector(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), vector.begin(),
                   [](std::string& word) { return word.data(); });
    return vector;
}

// One searcher's probe, started as a child process and asked for one run at a time.
class Searcher {
public:
    // `command`: the probe and its own arguments; `listEntry` and `countEntry`: the function
    // callgrind counts inside, for a listing and a count (callgrind's --toggle-collect pattern).
    Searcher(std::string name, std::vector<std::string> command, std::string listEntry,
             std::string countEntry = "")
        : name_(std::move(name))
        , command_(std::move(command))
        , listEntry_(std::move(listEntry))
        , countEntry_(std::move(countEntry)) {
        start();
    }
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;
    ~Searcher() { stop(); }

    const std::string& name() const { return name_; }

    // One run; nothing if it took longer than `timeoutSeconds` (0: no timeout), in which case
    // the probe is ended and started anew.
    std::optional<Reply> run(const Input& input, std::size_t limit, double timeoutSeconds = 0) {
        const std::string request = input.digits + " " + std::to_string(input.target) + " " +
                                    (limit == kCountOnly ? "count" : std::to_string(limit)) + "\n";
        if (write(toProbe_, request.data(), request.size()) !=
            static_cast<ssize_t>(request.size())) {
            failWith(name_ + ": writing a request");
        }
        std::string reply;
        for (;;) {
            pollfd ready{fromProbe_, POLLIN, 0};
            const int timeout = timeoutSeconds > 0 ? static_cast<int>(timeoutSeconds * 1e3) : -1;
            const int polled = poll(&ready, 1, timeout);
            if (polled == 0) {
                stop();
                start();
                return std::nullopt;
            }
            char buffer[256];
            const ssize_t got = polled > 0 ? read(fromProbe_, buffer, sizeof buffer) : -1;
            if (got <= 0) {
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                failWith(name_ + ": no reply to " + request);
            }
            reply.append(buffer, static_cast<std::size_t>(got));
            if (reply.back() == '\n') {
                break;
            }
        }
        Reply parsed;
        unsigned long long lines = 0;
        unsigned long long digest = 0;
        unsigned long long bytes = 0;
        if (std::sscanf(reply.c_str(), "%lf %llu %llu %llu", &parsed.seconds, &lines, &digest,
                        &bytes) != 4) {
            failWith(name_ + ": a reply not understood: " + reply);
        }
        parsed.lines = lines;
        parsed.digest = digest;
        parsed.tableBytes = bytes;
        return parsed;
    }

    // The command that counts one search's instructions with callgrind.
    std::vector<std::string> callgrindCommand(const Input& input, std::size_t limit,
                                              const std::string& logFile) const {
        std::vector<std::string> words = {"valgrind", "--tool=callgrind",
                                          "--callgrind-out-file=/dev/null", "--log-file=" + logFile,
                                          "--toggle-collect=" +
                                              (limit == kCountOnly ? countEntry_ : listEntry_)};
        words.insert(words.end(), command_.begin(), command_.end());
        words.insert(words.end(), {"--once", input.digits, std::to_string(input.target),
                                   limit == kCountOnly ? "count" : std::to_string(limit)});
        return words;
    }

private:
    void start() {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            failWith("pipe");
        }
        std::vector<std::string> words = command_;
        std::vector<char*> arguments = argumentVector(words);
        // A probe that died is then a failed write, said as such, not a silent end.
        std::signal(SIGPIPE, SIG_IGN);
        child_ = fork();
        if (child_ < 0) {
            failWith("fork");
        }
        if (child_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[0]);
            close(toChild[1]);
            close(fromChild[0]);
            close(fromChild[1]);
            execv(arguments[0], arguments.data());
            std::perror(arguments[0]);
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        toProbe_ = toChild[1];
        fromProbe_ = fromChild[0];
        fcntl(toProbe_, F_SETFD, FD_CLOEXEC);
        fcntl(fromProbe_, F_SETFD, FD_CLOEXEC);
    }

    void stop() {
        if (child_ <= 0) {
            return;
        }
        close(toProbe_);
        close(fromProbe_);
        // A probe between runs ends when its input closes; one still searching is ended.
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        child_ = -1;
    }

    std::string name_;
    std::vector<std::string> command_;
    std::string listEntry_;
    std::string countEntry_;
    pid_t child_ = -1;
    int toProbe_ = -1;
    int fromProbe_ = -1;
};

// Each searcher's fastest of its `runs`, the searchers taking turns run by run; a searcher whose
// first run exceeds its timeout (0: none) is left out (nothing in its place).
inline std::vector<std::optional<Reply>>
bestOfInterleaved(const std::vector<Searcher*>& searchers, const Input& input, std::size_t limit,
                  const std::vector<int>& runs, const std::vector<double>& timeouts = {}) {
    std::vector<std::optional<Reply>> best(searchers.size());
    std::vector<bool> leftOut(searchers.size(), false);
    const int most = *std::max_element(runs.begin(), runs.end());
    for (int run = 0; run < most; ++run) {
        for (std::size_t s = 0; s < searchers.size(); ++s) {
            if (leftOut[s] || run >= runs[s]) {
                continue;
            }
            const double timeout = run == 0 && s < timeouts.size() ? timeouts[s] : 0;
            const std::optional<Reply> reply = searchers[s]->run(input, limit, timeout);
            if (!reply) {
                leftOut[s] = true;
            } else if (!best[s] || reply->seconds < best[s]->seconds) {
                best[s] = reply;
            }
        }
    }
    return best;
}

// The same number of runs for every searcher.
inline std::vector<std::optional<Reply>> bestOfInterleaved(const std::vector<Searcher*>& searchers,
                                                           const Input& input, std::size_t limit,
                                                           int runs) {
    return bestOfInterleaved(searchers, input, limit, std::vector<int>(searchers.size(), runs));
}

struct CallgrindJob {
    const Searcher* searcher = nullptr;
    Input input;
    std::size_t limit = 100;
};

// Callgrind's count of the instructions inside each job's entry function, several jobs at a
// time (DIGITRY_BENCH_JOBS, default 6) on the cores other than the timing one; nothing where
// callgrind reported no count.
inline std::vector<std::optional<std::uint64_t>>
countInstructions(const std::vector<CallgrindJob>& jobs) {
    const char* jobsText = std::getenv("DIGITRY_BENCH_JOBS");
    const std::size_t parallel = jobsText != nullptr ? std::max(1, std::atoi(jobsText)) : 6;
    char folderTemplate[] = "/tmp/digitry-callgrind-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) {
        failWith("mkdtemp");
    }
    const std::string folder = folderTemplate;
    const auto logOf = [&](std::size_t job) { return folder + "/" + std::to_string(job) + ".log"; };
    std::vector<std::optional<std::uint64_t>> counts(jobs.size());
    std::vector<std::pair<pid_t, std::size_t>> running;
    const auto reap = [&] {
        int status = 0;
        const pid_t done = wait(&status);
        const auto found = std::find_if(running.begin(), running.end(),
                                        [&](const auto& r) { return r.first == done; });
        if (found == running.end()) {
            return;
        }
        const std::size_t job = found->second;
        running.erase(found);
        if (FILE* log = std::fopen(logOf(job).c_str(), "r")) {
            char line[512];
            while (std::fgets(line, sizeof line, log) != nullptr) {
                // "==PID== Collected : N", the events counted while the entry was active
                if (const char* at = std::strstr(line, "Collected : ")) {
                    counts[job] = std::strtoull(at + std::strlen("Collected : "), nullptr, 10);
                }
            }
            std::fclose(log);
            std::remove(logOf(job).c_str());
        }
    };
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        while (running.size() >= parallel) {
            reap();
        }
        std::vector<std::string> words =
            jobs[job].searcher->callgrindCommand(jobs[job].input, jobs[job].limit, logOf(job));
        std::vector<char*> arguments = argumentVector(words);
        const pid_t child = fork();
        if (child < 0) {
            failWith("fork");
        }
        if (child == 0) {
            cpu_set_t others = allowedCores();
            if (pinnedCore() >= 0 && CPU_COUNT(&others) > 1) {
                CPU_CLR(pinnedCore(), &others);
            }
            sched_setaffinity(0, sizeof others, &others);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            execvp(arguments[0], arguments.data());
            std::perror(arguments[0]);
            _exit(127);
        }
        running.emplace_back(child, job);
    }
    while (!running.empty()) {
        reap();
    }
    rmdir(folder.c_str());
    return counts;
}

} // namespace digitry::bench
