#pragma once

#include "search/rules/exact_divisor.h"
#include "search/rules/wrapping_arithmetic.h"
#include "search/terms/value_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace digitry::detail {

// The sign a term starts with: the first term and one after a + take its first number as it is,
// one after a - negated.
enum class Sign : std::uint8_t { Plus = 0, Minus = 1 };
inline constexpr std::array<Sign, 2> kSigns = {Sign::Plus, Sign::Minus};

// One level of a term's table: the values, with their ways, of every chain of joined numbers,
// products and exact quotients over the digits from the term's start to the level's end, worked
// from left to right. A view: a minus table may be its plus table read negated.
class TermLevel {
public:
    TermLevel(const ValueMap& map, bool negated)
        : map_(&map)
        , negated_(negated) {}

    // The ways of `value`, 0 where no chain has it.
    [[nodiscard]] std::uint32_t ways(Word value) const {
        return map_->get(negated_ ? negate(value) : value);
    }
    [[nodiscard]] std::size_t size() const { return map_->size(); }
    // f(value) for every value of the level once.
    template <typename F> void forEach(F f) const {
        if (negated_) {
            for (const Word v : map_->values()) {
                f(negate(v));
            }
        } else {
            for (const Word v : map_->values()) {
                f(v);
            }
        }
    }
    // f(value, ways) for every value of the level once.
    template <typename F> void forEachWithWays(F f) const {
        for (const Word v : map_->values()) {
            f(negated_ ? negate(v) : v, map_->get(v));
        }
    }

    // How many chains the level has in all (those whose divisions are exact).
    [[nodiscard]] std::uint64_t totalWays() const {
        const std::span<const Word> values = map_->values();
        return std::accumulate(values.begin(), values.end(), std::uint64_t{0},
                               [&](std::uint64_t sum, Word v) { return sum + map_->get(v); });
    }
    // Whether pred(value) holds for a value of the level, stopping at the first.
    template <typename Pred> [[nodiscard]] bool any(Pred pred) const {
        for (const Word v : map_->values()) {
            if (pred(negated_ ? negate(v) : v)) {
                return true;
            }
        }
        return false;
    }

private:
    const ValueMap* map_;
    bool negated_;
};

// The tables of the terms of one digit text: for each digit a term may start at, each sign, and
// each end (a level), the distinct values its chains take and in how many ways. A level is
// pulled from the shorter ones: the chains ending at e are the first number alone, and each
// chain ending at j < e times or divided by the number over j to e - 1; so it is sized once from
// its count of candidates, and each value of a lower level is read once per later level. Built
// on demand, up to a level the caller names; whether the levels past it hold a value is found
// backwards, from the preimages of their last number in the levels built.
//
// The minus tables are the plus tables negated: negating the dividend negates an exact
// quotient, for every dividend but INT_MIN, its own negation. So a start's minus levels are read
// from its plus levels up to the first that holds INT_MIN, and past it built on their own.
class TermTables {
public:
    // What a level keeps of its values: only that a chain has it (a listing's walk asks no
    // more), or in how many ways.
    enum class Kept : std::uint8_t { Presence, Ways };

    TermTables(std::span<const Word> digits, Kept kept);

    [[nodiscard]] std::size_t length() const { return length_; }
    // The number the digits from `from` to `to` - 1 join into.
    [[nodiscard]] Word number(std::size_t from, std::size_t to) const {
        return divisors_[from][to].divisor();
    }
    [[nodiscard]] const ExactDivisor& divisor(std::size_t from, std::size_t to) const {
        return divisors_[from][to];
    }

    // Builds the levels of the terms at `start` up to the one ending at `last`, and leaves
    // at most `unbuilt` levels past the last built to be answered backwards: a backward answer
    // goes through the preimages of each unbuilt level's last number, a product of 2^k having
    // 2^k of them, so that each level more multiplies its cost; a deeper question builds the
    // levels that keep it within that many.
    void build(std::size_t start, std::size_t last, std::size_t unbuilt);
    void build(std::size_t start, std::size_t last) { build(start, last, starts_[start].unbuilt); }
    // The last level built at `start` (`start` where none is).
    [[nodiscard]] std::size_t lastBuilt(std::size_t start) const { return starts_[start].built; }

    // A level built already.
    [[nodiscard]] TermLevel level(std::size_t start, Sign sign, std::size_t end) {
        const View& view = views_[start][static_cast<std::size_t>(sign)][end];
        if (view.map != nullptr) {
            return {*view.map, view.negated};
        }
        return minusLevel(start, end);
    }
    // The sum of a built level's ways: how many of its chains divide exactly.
    [[nodiscard]] std::uint64_t totalWays(std::size_t start, Sign sign, std::size_t end);

    // Whether a chain from `start` to `end` under `sign` has `value`, at any level: past the
    // levels built, from the preimages of its last number.
    [[nodiscard]] bool has(std::size_t start, Sign sign, std::size_t end, Word value) {
        const View& view = views_[start][static_cast<std::size_t>(sign)][end];
        if (view.map != nullptr) {
            return view.map->get(view.negated ? negate(value) : value) != 0;
        }
        return deep<bool>(start, sign, end, value);
    }
    // How many chains from `start` to `end` under `sign` have `value`: past the levels built,
    // from the preimages of its last number. Only where the tables keep their ways.
    [[nodiscard]] std::uint64_t ways(std::size_t start, Sign sign, std::size_t end, Word value) {
        const View& view = views_[start][static_cast<std::size_t>(sign)][end];
        if (view.map != nullptr) {
            return view.map->get(view.negated ? negate(value) : value);
        }
        return deep<std::uint64_t>(start, sign, end, value);
    }

    [[nodiscard]] std::size_t memoryBytes() const { return memoryBytes_; }

private:
    struct Start {
        std::vector<ValueMap> plus;  // by end - start - 1, as far as built
        std::vector<ValueMap> minus; // built on their own where the mirror ends, all of them
        std::size_t built = 0;
        std::size_t builtMinus = 0;
        std::size_t mirroredThrough = 0; // the minus levels up to here are the plus ones negated
        std::uint64_t backwardWork = 0;  // look-ups of backward answers since the last build
        std::size_t unbuilt = 16;        // levels past `built` answered backwards, at most
    };

    // Where each level built is read: its own table, or the plus table negated. Empty for a
    // minus level past the mirror until it is built on its own.
    struct View {
        const ValueMap* map = nullptr;
        bool negated = false;
    };

    TermLevel minusLevel(std::size_t start, std::size_t end);
    // A look-up past the fast path: a minus level not read through the mirror, or a level not
    // built, answered backwards; and then the next level built once the backward answers at
    // this start have cost what building it would.
    template <typename Answer>
    Answer deep(std::size_t start, Sign sign, std::size_t end, Word value);
    template <typename Answer>
    Answer lookup(std::size_t start, Sign sign, std::size_t end, Word value);
    void buildLevel(std::size_t start, Sign sign, std::size_t end, std::vector<ValueMap>& levels);
    template <typename Answer>
    Answer backward(std::size_t start, Sign sign, std::size_t end, Word value);
    [[nodiscard]] std::size_t candidatesOf(std::size_t start, std::size_t end) const;

    std::size_t length_;
    Kept kept_;
    std::array<std::array<ExactDivisor, 16>, 16> divisors_{};
    std::vector<Start> starts_;
    std::array<std::array<std::array<View, 16>, 2>, 16> views_{};
    std::size_t memoryBytes_ = 0;
};

} // namespace digitry::detail
