#pragma once

#include "search/engine/engine_tuning.h"
#include "search/engine/live_sets.h"
#include "search/engine/search_tables.h"
#include "search/engine/solution_output.h"
#include "search/engine/suffix_tails.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace digitry::detail {

// The depth-first walk over the gaps in assignment order (each gap tries join, +, -, * and /
// in turn), so that lines, their order and the cap are those of a walk over every assignment.
// Its state before a gap: the sum of the closed terms, the current term's factor (its sign
// included), whether a division is pending, and the number being joined. It enters a term only
// where the term's live set has a line, walks inside it only along live values, hands over the
// lines of a short suffix from its tails, and evaluates the last gap's five leaves directly.
class SolutionWalk {
public:
    SolutionWalk(std::span<const Word> digits, Word target, SolutionOutput& output,
                 SearchTables* tables, const EngineTuning& tuning);

    // Walks every assignment; true when the output's limit stopped it.
    bool run();

    [[nodiscard]] std::uint64_t nodes() const { return nodes_; }
    [[nodiscard]] std::size_t liveSetsBuilt() const { return live_ ? live_->built() : 0; }
    [[nodiscard]] std::size_t memoryBytes() const {
        return tails_.memoryBytes() + (live_ ? live_->memoryBytes() : 0);
    }

private:
    // Every level a term may reach, where nothing narrows it.
    static constexpr std::uint32_t kAnyLevel = ~std::uint32_t{0};

    bool enter(std::size_t start, Word closed, Sign sign);
    bool step(std::size_t gap, Word closed, Word factor, bool divide, Word number,
              std::size_t termStart, std::uint32_t levels, const LiveSet* live);
    bool afterTerm(std::size_t gap, Word closed);
    bool lastGap(std::size_t gap, Word closed, Word factor, bool divide, Word number);
    bool fromTails(std::size_t gap, std::size_t start, Sign sign, Word missing);
    [[nodiscard]] bool isTailed(std::size_t start);
    struct Reach {
        std::uint32_t times; // levels reached through a product
        std::uint32_t over;  // and through an exact quotient
    };
    [[nodiscard]] Reach reach(const LiveSet& live, Word factor, std::size_t from,
                              std::size_t termStart) const;

    bool chose(std::size_t gap, OperatorCode code) {
        output_.chose(gap, code);
        ++nodes_;
        return false;
    }
    bool found() { return output_.found(); }

    std::span<const Word> digits_;
    std::size_t length_;
    Word target_;
    SolutionOutput& output_;
    SearchTables* tables_; // nullptr: nothing is cut
    std::optional<LiveSets> live_;
    SuffixTails tails_;
    EngineTuning tuning_;
    std::vector<std::size_t> entries_; // terms entered at each start, before its tails are built
    std::uint64_t nodes_ = 0;
};

} // namespace digitry::detail
