#pragma once

#include "search/engine/keyed_memo.h"
#include "search/engine/search_tables.h"
#include "search/terms/value_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace digitry::detail {

// The live set of one entry into a term: the term starts at `start` under a sign, and it and
// the suffix after it must add `missing`. For each level (an end of the term, counted from 0
// for the end after its first digit), the values of the term's chains there that still lead to
// a line: those that may end the term (the rest adds what is then missing) and those that a *
// or / by a next number takes to a live value of a later level. Exact, so that the walk inside
// the term goes only where a line is; a level where every value is live (a product by 0 takes
// them all to a live 0) is kept whole rather than listed.
class LiveSet {
public:
    // A live value at `level`, and one that may end the term there.
    [[nodiscard]] bool contains(std::size_t level, Word value) const {
        return isWhole(level) || bitsAt(level, value) != 0;
    }
    [[nodiscard]] bool ends(std::size_t level, Word value) const {
        return isWhole(level) || (bitsAt(level, value) & kEnds) != 0;
    }
    // A level whose every value is live; whether each may end the term there is not told apart
    // (ends() says yes), since the walk asks the rest after it anyway.
    [[nodiscard]] bool isWhole(std::size_t level) const { return ((whole_ >> level) & 1U) != 0; }
    // The levels with a live value: bit `level`.
    [[nodiscard]] std::uint32_t liveLevels() const { return live_; }

    [[nodiscard]] std::size_t memoryBytes() const {
        return bits_.memoryBytes() + values_.capacity() * sizeof(Word);
    }

private:
    friend class LiveSets;
    static constexpr std::uint32_t kEnds = 1;
    static constexpr std::uint32_t kGoesOn = 2;

    void add(std::size_t level, Word value, std::uint32_t bit) {
        if (((bits_.markReturningOld(value, bit << (2 * level)) >> (2 * level)) & 3U) == 0) {
            values_.push_back(value);
        }
    }
    [[nodiscard]] std::uint32_t bitsAt(std::size_t level, Word value) const {
        return (bits_.get(value) >> (2 * level)) & 3U;
    }

    // value -> two bits a level: kEnds, kGoesOn; sized for the few dozen values a term's live
    // set has on the hardest inputs, so that it seldom grows
    ValueMap bits_{64};
    std::vector<Word> values_; // each level's live values, level by level
    std::array<std::uint32_t, 16> begin_{};
    std::array<std::uint32_t, 16> end_{};
    std::uint32_t whole_ = 0; // levels where every value is live: bit `level`
    std::uint32_t live_ = 0;
};

// The live sets of one search, each built the first time its entry is met, backwards from the
// term's last level: a level's set is what may end the term there and what goes on to a live
// value of a later level. Each part is found the cheaper way: forwards over the level's values,
// or backwards, from the values of the rest (what may end) or from the preimages of the later
// level's live values (what goes on), each looked up in the level's table.
class LiveSets {
public:
    explicit LiveSets(SearchTables& tables)
        : tables_(tables) {}

    const LiveSet& of(std::size_t start, Sign sign, Word missing);

    [[nodiscard]] std::size_t built() const { return sets_.size(); }
    [[nodiscard]] std::size_t memoryBytes() const;

private:
    void build(LiveSet& set, std::size_t start, Sign sign, Word missing);
    void addEnds(LiveSet& set, std::size_t start, Sign sign, std::size_t end, Word missing);
    void addGoesOn(LiveSet& set, std::size_t start, Sign sign, std::size_t end);

    SearchTables& tables_;
    KeyedMemo index_; // entry -> position in sets_ + 1
    std::vector<std::unique_ptr<LiveSet>> sets_;
};

} // namespace digitry::detail
