/*
 * Answers a search over a digit string in two ways: by walking the operator assignments and
 * passing solutions to an output, or by asking the tables for a count in one question. Listing
 * takes the first way, as does counting when either switch for the bulk path is off. The tables
 * are built from the digits before they are used, and statistics are filled in once the work is
 * done.
 */
#include "search/engine/engine_search.h"

#include "search/engine/search_tables.h"
#include "search/engine/solution_output.h"
#include "search/engine/solution_walk.h"
#include "search/rules/digit_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace digitry::detail {

namespace {

struct WalkResult {
    bool capped;
    std::uint64_t solutions;
};

// A null `sink` is how engineCount asks for the number alone; a null `statistics` skips the
// reporting.
WalkResult walkAll(const SearchRequest& request, SolutionSink* sink, const EngineSwitches& switches,
                   SearchStatistics* statistics) {
    // All characters are read before the search starts, so a non-digit is reported before any
    // line has been handed over.
    const DigitText text(request.digitText);
    const std::vector<Word> digits = text.values();
    // Declared ahead of the walk so that it outlives it: the walk gets its address, or null
    // without pruning.
    std::optional<SearchTables> tables;
    if (switches.pruning) {
        tables.emplace(digits, switches.tuning, SuffixSets::Kept::Signs);
    }
    std::string characters(digits.size(), '0');
    std::transform(digits.begin(), digits.end(), characters.begin(),
                   [](Word digit) { return static_cast<char>('0' + digit); });
    SolutionOutput output(characters, request.targetText, request.lineLimit, sink);
    SolutionWalk walk(digits, toWord(request.targetValue), output, tables ? &*tables : nullptr,
                      switches.tuning);
    walk.run();
    if (statistics != nullptr) {
        statistics->nodes = walk.nodes();
        statistics->liveSetsBuilt = walk.liveSetsBuilt();
        statistics->questionsAnswered = tables ? tables->questionsAnswered() : 0;
        statistics->tableBytes = walk.memoryBytes() + (tables ? tables->memoryBytes() : 0);
    }
    return {output.capped(), output.solutions()};
}

} // namespace

SearchOutcome engineSearch(const SearchRequest& request, SolutionSink& sink,
                           const EngineSwitches& switches, SearchStatistics* statistics) {
    return walkAll(request, &sink, switches, statistics).capped ? SearchOutcome::Capped
                                                                : SearchOutcome::Completed;
}

std::uint64_t engineCount(std::int32_t targetValue, std::string_view digitText,
                          const EngineSwitches& switches, SearchStatistics* statistics) {
    // The bulk count needs the tables, so turning pruning off forces the walk whatever countInBulk
    // says.
    if (!switches.pruning || !switches.countInBulk) {
        return walkAll({targetValue, "", digitText, 0}, nullptr, switches, statistics).solutions;
    }
    const DigitText text(digitText);
    const std::vector<Word> digits = text.values();
    // A single digit has no gap to fill, so its one line is the digit itself: "7" counts 1 for
    // target 7 and 0 for 8.
    if (digits.size() == 1) {
        return digits[0] == toWord(targetValue) ? 1 : 0;
    }
    SearchTables tables(digits, switches.tuning, SuffixSets::Kept::Ways);
    // From digit 0 under a plus, the suffix is the whole string, so its ways of adding the target
    // are the lines.
    const std::uint64_t count = tables.ways(0, Sign::Plus, toWord(targetValue));
    if (statistics != nullptr) {
        statistics->questionsAnswered = tables.questionsAnswered();
        statistics->tableBytes = tables.memoryBytes();
    }
    return count;
}

} // namespace digitry::detail
