#pragma once

#include "search/rules/exact_divisor.h"
#include "search/rules/wrapping_arithmetic.h"
#include "search/terms/value_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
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
    // f(value, ways) for every value of the level once.
    template <typename F> void forEach(F f) const {
        if (negated_) {
            for (const Tally& t : map_->entries()) {
                f(negate(t.value), t.ways);
            }
        } else {
            for (const Tally& t : map_->entries()) {
                f(t.value, t.ways);
            }
        }
    }

    // Whether pred(value) holds for a value of the level, stopping at the first.
    template <typename Pred> [[nodiscard]] bool any(Pred pred) const {
        for (const Tally& t : map_->entries()) {
            if (pred(negated_ ? negate(t.value) : t.value)) {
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
    explicit TermTables(std::span<const Word> digits);

    [[nodiscard]] std::size_t length() const { return length_; }
    // The number the digits from `from` to `to` - 1 join into.
    [[nodiscard]] Word number(std::size_t from, std::size_t to) const {
        return divisors_[from][to].divisor();
    }
    [[nodiscard]] const ExactDivisor& divisor(std::size_t from, std::size_t to) const {
        return divisors_[from][to];
    }

    // Builds the levels of the terms at `start` up to the one ending at `last`.
    void build(std::size_t start, std::size_t last);
    // The last level built at `start` (`start` where none is).
    [[nodiscard]] std::size_t lastBuilt(std::size_t start) const { return starts_[start].built; }

    // A level built already.
    [[nodiscard]] TermLevel level(std::size_t start, Sign sign, std::size_t end);
    // The sum of a built level's ways: how many of its chains divide exactly.
    [[nodiscard]] std::uint64_t totalWays(std::size_t start, Sign sign, std::size_t end);

    // Whether a chain from `start` to `end` under `sign` has `value`, at any level: past the
    // levels built, from the preimages of its last number.
    [[nodiscard]] bool has(std::size_t start, Sign sign, std::size_t end, Word value) {
        const View& view = views_[start][static_cast<std::size_t>(sign)][end];
        if (view.map != nullptr) {
            return view.map->get(view.negated ? negate(value) : value) != 0;
        }
        if (end <= starts_[start].built) {
            return level(start, sign, end).ways(value) != 0;
        }
        return backward<bool>(start, sign, end, value);
    }
    // How many chains from `start` to `end` under `sign` have `value`: past the levels built,
    // from the preimages of its last number.
    [[nodiscard]] std::uint64_t ways(std::size_t start, Sign sign, std::size_t end, Word value) {
        const View& view = views_[start][static_cast<std::size_t>(sign)][end];
        if (view.map != nullptr) {
            return view.map->get(view.negated ? negate(value) : value);
        }
        if (end <= starts_[start].built) {
            return level(start, sign, end).ways(value);
        }
        return backward<std::uint64_t>(start, sign, end, value);
    }

    [[nodiscard]] std::size_t memoryBytes() const { return memoryBytes_; }

private:
    struct Start {
        std::vector<ValueMap> plus;  // by end - start - 1
        std::vector<ValueMap> minus; // only past mirroredThrough, from builtMinus on
        std::size_t built = 0;
        std::size_t builtMinus = 0;
        std::size_t mirroredThrough = 0; // the minus levels up to here are the plus ones negated
    };

    // Where each level built is read: its own table, or the plus table negated. Empty for a
    // minus level past the mirror until it is built on its own.
    struct View {
        const ValueMap* map = nullptr;
        bool negated = false;
    };

    void buildLevel(std::size_t start, Sign sign, std::size_t end, std::vector<ValueMap>& levels);
    template <typename Answer>
    Answer backward(std::size_t start, Sign sign, std::size_t end, Word value);

    std::size_t length_;
    std::vector<Word> digits_;
    std::array<std::array<ExactDivisor, 16>, 16> divisors_{};
    std::vector<Start> starts_;
    std::array<std::array<std::array<View, 16>, 2>, 16> views_{};
    std::size_t memoryBytes_ = 0;
};

} // namespace digitry::detail
