// Every searcher's figures on the same inputs, one row each: instructions inside the search
// (callgrind) and time (the best of interleaved runs on one core), the engine's ratios to the
// study and to the earlier engine beside them, and the engine's tables at their peak. The
// benchmarks that print inputs (hardest_inputs, adversary) print them this way, and every
// program checks on the way that the searchers handed over the same lines, byte for byte.
//
// The searchers come from the command line that scripts/bench gives every program:
//   --engine PATH [--tuning NAME=VALUE ...] --baseline NAME=PATH [--study PATH]
//   [--plain-walk PATH] [--count-baseline NAME=PATH]
// Without --study the study's columns show "-".
#pragma once

#include "searchers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace digitry::bench {

// The searchers of one run, in the order of their columns: those that list, and the earlier
// engine that counts (CountBaseline), set beside the engine's counts only.
struct Lineup {
    enum Column : std::size_t { Engine, Study, Baseline, PlainWalk, CountBaseline, Columns };
    std::unique_ptr<Searcher> of[Columns];

    Searcher* engine() const { return of[Engine].get(); }
    Searcher* study() const { return of[Study].get(); }
    Searcher* baseline() const { return of[Baseline].get(); }
    Searcher* countBaseline() const { return of[CountBaseline].get(); }
};

// `--name NAME=PATH` as its two halves; a PATH alone is named `fallback`.
inline std::pair<std::string, std::string> namedPath(const char* text, const char* fallback) {
    const char* equals = std::strchr(text, '=');
    return equals == nullptr ? std::pair<std::string, std::string>(fallback, text)
                             : std::pair(std::string(text, equals), std::string(equals + 1));
}

// Pins this process to one core first, so that every probe runs there.
inline Lineup lineupFromArguments(int argc, char** argv) {
    const int core = pinToOneCore();
    std::vector<std::string> engineCommand;
    std::vector<std::string> tuning;
    Lineup lineup;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--engine") {
            engineCommand = {value};
        } else if (option == "--tuning") {
            tuning.insert(tuning.end(), {"--tuning", value});
        } else if (option == "--study") {
            lineup.of[Lineup::Study] = std::make_unique<Searcher>(
                "study", std::vector<std::string>{value}, "proto2::search*");
        } else if (option == "--plain-walk") {
            lineup.of[Lineup::PlainWalk] =
                std::make_unique<Searcher>("plain walk", std::vector<std::string>{value},
                                           "digitry::reference::plainWalkSearch*");
        } else if (option == "--baseline") {
            const auto [name, path] = namedPath(value, "earlier");
            lineup.of[Lineup::Baseline] = std::make_unique<Searcher>(
                name, std::vector<std::string>{path}, "digitry::depthFirstSearch*");
        } else if (option == "--count-baseline") {
            const auto [name, path] = namedPath(value, "before");
            lineup.of[Lineup::CountBaseline] = std::make_unique<Searcher>(
                name, std::vector<std::string>{path}, "", "digitry::detail::engineCount*");
        }
    }
    if (engineCommand.empty()) {
        std::fputs("--engine PATH is needed\n", stderr);
        std::exit(2);
    }
    engineCommand.insert(engineCommand.end(), tuning.begin(), tuning.end());
    lineup.of[Lineup::Engine] = std::make_unique<Searcher>(
        "engine", engineCommand, "digitry::detail::engineSearch*", "digitry::detail::engineCount*");
    std::printf("(timed on core %d, every searcher's runs in turn)\n", core);
    return lineup;
}

// ---- The lines every searcher hands over, compared.

inline std::vector<std::string>& differences() {
    static std::vector<std::string> found;
    return found;
}

// Notes, and prints at once, where a searcher's lines (or count) differ from the engine's.
inline void compareWithEngine(const Input& input, std::size_t limit,
                              const std::vector<const Searcher*>& searchers,
                              const std::vector<std::optional<Reply>>& replies) {
    const std::optional<Reply>& engine = replies.front();
    for (std::size_t s = 1; s < replies.size(); ++s) {
        if (!engine || !replies[s]) {
            continue;
        }
        if (replies[s]->lines != engine->lines || replies[s]->digest != engine->digest) {
            char text[256];
            std::snprintf(text, sizeof text,
                          "DIFFERENT LINES: %s %d limit %s: engine %llu lines (digest %016llx), "
                          "%s %llu (digest %016llx)",
                          input.digits.c_str(), input.target,
                          limit == kCountOnly ? "count" : std::to_string(limit).c_str(),
                          static_cast<unsigned long long>(engine->lines),
                          static_cast<unsigned long long>(engine->digest),
                          searchers[s]->name().c_str(),
                          static_cast<unsigned long long>(replies[s]->lines),
                          static_cast<unsigned long long>(replies[s]->digest));
            std::printf("%s\n", text);
            std::fprintf(stderr, "%s\n", text);
            differences().emplace_back(text);
        }
    }
}

// A program's exit status: 1 where any searcher's lines differed from the engine's, with the
// first twenty such inputs printed again at the end, where they cannot be missed.
inline int differencesStatus() {
    const std::vector<std::string>& found = differences();
    for (std::size_t i = 0; i < std::min<std::size_t>(20, found.size()); ++i) {
        std::printf("%s\n", found[i].c_str());
    }
    if (!found.empty()) {
        std::printf("%zu inputs where a searcher's lines differ from the engine's\n", found.size());
    }
    return found.empty() ? 0 : 1;
}

// ---- Rows of figures.

struct Row {
    explicit Row(Input searched, std::string kind = {})
        : input(std::move(searched))
        , note(std::move(kind)) {}

    Input input;
    std::string note;
    std::optional<Reply> time[Lineup::Columns]{};
    std::optional<std::uint64_t> instructions[Lineup::Columns]{};
};

// A row for each named input (named_inputs.h), its kind as the row's note.
template <typename Named> std::vector<Row> rowsOf(const Named& named) {
    std::vector<Row> rows;
    rows.reserve(named.size());
    std::transform(named.begin(), named.end(), std::back_inserter(rows),
                   [](const auto& n) { return Row(n.input, n.kind); });
    return rows;
}

struct MeasureOptions {
    std::size_t limit = 100;
    int runs = 15;
    // The plain walk (where the lineup has it) walks every assignment of 14 digits in about a
    // second, a thousand times the others' time: one run, left out where it takes more than
    // timeoutSeconds, and its instructions only where it stopped at the cap within
    // plainWalkCountedSeconds: a whole walk is some 30 G instructions, a minute under callgrind.
    bool plainWalk = false;
    int plainWalkRuns = 1;
    double plainWalkTimeoutSeconds = 5;
    double plainWalkCountedSeconds = 0.5;
};

// Times every row's input with every searcher, run by run in turn, then counts their
// instructions with callgrind, several at a time off the timing core.
// A count (limit kCountOnly) sets the engine beside the earlier engine that counts only.
inline void measure(const Lineup& lineup, std::vector<Row>& rows, const MeasureOptions& options) {
    std::vector<std::size_t> columns;
    for (std::size_t c = 0; c < Lineup::Columns; ++c) {
        const bool counts = c == Lineup::Engine || c == Lineup::CountBaseline;
        const bool lists =
            c != Lineup::CountBaseline && (c != Lineup::PlainWalk || options.plainWalk);
        if (lineup.of[c] && (options.limit == kCountOnly ? counts : lists)) {
            columns.push_back(c);
        }
    }
    std::vector<Searcher*> searchers;
    std::vector<const Searcher*> named;
    std::vector<int> runs;
    std::vector<double> timeouts;
    for (const std::size_t c : columns) {
        searchers.push_back(lineup.of[c].get());
        named.push_back(lineup.of[c].get());
        const bool plain = c == Lineup::PlainWalk;
        runs.push_back(plain ? options.plainWalkRuns : options.runs);
        timeouts.push_back(plain ? options.plainWalkTimeoutSeconds : 0);
    }
    for (Row& row : rows) {
        const std::vector<std::optional<Reply>> best =
            bestOfInterleaved(searchers, row.input, options.limit, runs, timeouts);
        compareWithEngine(row.input, options.limit, named, best);
        for (std::size_t s = 0; s < columns.size(); ++s) {
            row.time[columns[s]] = best[s];
        }
    }
    std::vector<CallgrindJob> jobs;
    std::vector<std::pair<Row*, std::size_t>> counted;
    for (Row& row : rows) {
        for (const std::size_t c : columns) {
            const bool plainTooLong =
                c == Lineup::PlainWalk &&
                (!row.time[c] || row.time[c]->seconds > options.plainWalkCountedSeconds);
            if (!plainTooLong) {
                jobs.push_back({lineup.of[c].get(), row.input, options.limit});
                counted.emplace_back(&row, c);
            }
        }
    }
    const std::vector<std::optional<std::uint64_t>> counts = countInstructions(jobs);
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        counted[j].first->instructions[counted[j].second] = counts[j];
    }
}

inline std::string instructionsText(const std::optional<std::uint64_t>& count) {
    if (!count) {
        return "-";
    }
    char text[32];
    const double millions = static_cast<double>(*count) / 1e6;
    std::snprintf(text, sizeof text,
                  millions < 10    ? "%.2f"
                  : millions < 1e4 ? "%.1f"
                                   : "%.0f",
                  millions);
    return text;
}

inline std::string millisecondsText(const std::optional<Reply>& reply) {
    if (!reply) {
        return "-";
    }
    char text[32];
    const double milliseconds = reply->seconds * 1e3;
    std::snprintf(text, sizeof text, milliseconds < 100 ? "%.3f" : "%.1f", milliseconds);
    return text;
}

inline std::optional<double> ratioOf(std::optional<double> a, std::optional<double> b) {
    if (!a || !b || *b <= 0) {
        return std::nullopt;
    }
    return *a / *b;
}
inline std::optional<double> secondsOf(const std::optional<Reply>& reply) {
    return reply ? std::optional(reply->seconds) : std::nullopt;
}
inline std::optional<double> countOf(const std::optional<std::uint64_t>& count) {
    return count ? std::optional(static_cast<double>(*count)) : std::nullopt;
}
inline std::string ratioText(const std::optional<double>& ratio) {
    if (!ratio) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *ratio);
    return text;
}

// The engine's figures over another column's: below 1 the engine does better.
inline std::optional<double> timeRatio(const Row& row, std::size_t column) {
    return ratioOf(secondsOf(row.time[Lineup::Engine]), secondsOf(row.time[column]));
}
inline std::optional<double> instructionRatio(const Row& row, std::size_t column) {
    return ratioOf(countOf(row.instructions[Lineup::Engine]), countOf(row.instructions[column]));
}

// The rows, then what the goals ask of them: the most instructions the engine took (against
// `instructionGoal`), where it was slower than the study, and where more than 1.1 times slower
// than the earlier engine.
inline void printRows(const Lineup& lineup, const std::vector<Row>& rows, double instructionGoal) {
    const std::string baseline = lineup.baseline() ? lineup.baseline()->name() : "earlier";
    std::printf("%-14s %11s %6s | %-44s | %-44s | %7s\n", "", "", "",
                "instructions inside the search, millions", "time, ms (best of runs in turn)",
                "tables");
    std::printf("%-14s %11s %6s | %7s %7s %7s %7s %5s %5s | %7s %7s %7s %7s %5s %5s | %7s\n",
                "digits", "target", "lines", "engine", "study", baseline.c_str(), "plain", "e/s",
                "e/b", "engine", "study", baseline.c_str(), "plain", "e/s", "e/b", "KiB");
    const Row* mostInstructions = nullptr;
    const Row* mostBytes = nullptr;
    std::size_t slowerThanStudy = 0;
    std::size_t slowerThanBaseline = 0;
    const Row* worstAgainstStudy = nullptr;
    const Row* worstAgainstBaseline = nullptr;
    for (const Row& row : rows) {
        const std::optional<Reply>& engine = row.time[Lineup::Engine];
        std::printf(
            "%-14s %11d %6s | %7s %7s %7s %7s %5s %5s | %7s %7s %7s %7s %5s %5s | %7s  %s\n",
            row.input.digits.c_str(), row.input.target,
            engine ? std::to_string(engine->lines).c_str() : "-",
            instructionsText(row.instructions[Lineup::Engine]).c_str(),
            instructionsText(row.instructions[Lineup::Study]).c_str(),
            instructionsText(row.instructions[Lineup::Baseline]).c_str(),
            instructionsText(row.instructions[Lineup::PlainWalk]).c_str(),
            ratioText(instructionRatio(row, Lineup::Study)).c_str(),
            ratioText(instructionRatio(row, Lineup::Baseline)).c_str(),
            millisecondsText(row.time[Lineup::Engine]).c_str(),
            millisecondsText(row.time[Lineup::Study]).c_str(),
            millisecondsText(row.time[Lineup::Baseline]).c_str(),
            millisecondsText(row.time[Lineup::PlainWalk]).c_str(),
            ratioText(timeRatio(row, Lineup::Study)).c_str(),
            ratioText(timeRatio(row, Lineup::Baseline)).c_str(),
            engine ? std::to_string(engine->tableBytes / 1024).c_str() : "-", row.note.c_str());
        const auto more = [](const Row* best, const Row& candidate, auto figure) {
            return best == nullptr || figure(candidate).value_or(0) > figure(*best).value_or(0)
                       ? &candidate
                       : best;
        };
        mostInstructions = more(mostInstructions, row, [](const Row& r) {
            return countOf(r.instructions[Lineup::Engine]);
        });
        mostBytes = more(mostBytes, row, [](const Row& r) {
            return r.time[Lineup::Engine]
                       ? std::optional(static_cast<double>(r.time[Lineup::Engine]->tableBytes))
                       : std::nullopt;
        });
        const std::optional<double> againstStudy = timeRatio(row, Lineup::Study);
        const std::optional<double> againstBaseline = timeRatio(row, Lineup::Baseline);
        slowerThanStudy += againstStudy.value_or(0) > 1 ? 1 : 0;
        slowerThanBaseline += againstBaseline.value_or(0) > 1.1 ? 1 : 0;
        worstAgainstStudy =
            more(worstAgainstStudy, row, [](const Row& r) { return timeRatio(r, Lineup::Study); });
        worstAgainstBaseline = more(worstAgainstBaseline, row,
                                    [](const Row& r) { return timeRatio(r, Lineup::Baseline); });
    }
    if (rows.empty()) {
        return;
    }
    const auto where = [](const Row* row) {
        return row->input.digits + " / " + std::to_string(row->input.target);
    };
    std::printf("engine: at most %s M instructions (goal %.0f M), on %s; tables at most %s KiB "
                "(16 MiB allowed)\n",
                instructionsText(mostInstructions->instructions[Lineup::Engine]).c_str(),
                instructionGoal / 1e6, where(mostInstructions).c_str(),
                std::to_string(mostBytes->time[Lineup::Engine]->tableBytes / 1024).c_str());
    if (lineup.study()) {
        std::printf("slower than the study on %zu of %zu (goal none); least favourable %sx on %s\n",
                    slowerThanStudy, rows.size(),
                    ratioText(timeRatio(*worstAgainstStudy, Lineup::Study)).c_str(),
                    where(worstAgainstStudy).c_str());
    }
    std::printf("more than 1.1x the time of %s on %zu of %zu; least favourable %sx on %s\n",
                baseline.c_str(), slowerThanBaseline, rows.size(),
                ratioText(timeRatio(*worstAgainstBaseline, Lineup::Baseline)).c_str(),
                where(worstAgainstBaseline).c_str());
}

// Counts: the engine's against the earlier engine's, and how many times slower it is at worst.
inline void printCountRows(const Lineup& lineup, const std::vector<Row>& rows) {
    const std::string before = lineup.countBaseline()->name();
    std::printf("%-14s %11s %13s | %-23s | %-23s | %7s\n", "", "", "", "instructions, millions",
                "time, ms (best of runs)", "tables");
    std::printf("%-14s %11s %13s | %7s %7s %7s | %7s %7s %7s | %7s\n", "digits", "target", "count",
                "engine", before.c_str(), "ratio", "engine", before.c_str(), "ratio", "KiB");
    const Row* worst = nullptr;
    std::size_t slower = 0;
    for (const Row& row : rows) {
        const std::optional<Reply>& engine = row.time[Lineup::Engine];
        std::printf(
            "%-14s %11d %13s | %7s %7s %7s | %7s %7s %7s | %7s  %s\n", row.input.digits.c_str(),
            row.input.target, engine ? std::to_string(engine->lines).c_str() : "-",
            instructionsText(row.instructions[Lineup::Engine]).c_str(),
            instructionsText(row.instructions[Lineup::CountBaseline]).c_str(),
            ratioText(instructionRatio(row, Lineup::CountBaseline)).c_str(),
            millisecondsText(row.time[Lineup::Engine]).c_str(),
            millisecondsText(row.time[Lineup::CountBaseline]).c_str(),
            ratioText(timeRatio(row, Lineup::CountBaseline)).c_str(),
            engine ? std::to_string(engine->tableBytes / 1024).c_str() : "-", row.note.c_str());
        const double ratio = timeRatio(row, Lineup::CountBaseline).value_or(0);
        slower += ratio > 1.1 ? 1 : 0;
        if (worst == nullptr || ratio > timeRatio(*worst, Lineup::CountBaseline).value_or(0)) {
            worst = &row;
        }
    }
    if (worst != nullptr) {
        std::printf("--count more than 1.1x the time of %s on %zu of %zu (goal: no slower "
                    "anywhere); least favourable %sx on %s / %d\n",
                    before.c_str(), slower, rows.size(),
                    ratioText(timeRatio(*worst, Lineup::CountBaseline)).c_str(),
                    worst->input.digits.c_str(), worst->input.target);
    }
}

} // namespace digitry::bench
