#include "search/engine/search_tables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>

namespace digitry::detail {

namespace {

// How many ways a backward question at the end of a term may branch per digit: a product by a
// digit with k factors of two has 2^k preimages, and its quotient one more; a 0 takes any value
// to 0, so its product's preimages are read from the level whole, and its quotient has one.
std::size_t branchingOf(Word digit) {
    return digit == 0 ? 2 : (std::size_t{1} << std::countr_zero(digit)) + 1;
}

} // namespace

SearchTables::SearchTables(std::span<const Word> digits, const EngineTuning& tuning,
                           SuffixSets::Kept kept)
    : terms_(digits,
             kept == SuffixSets::Kept::Ways ? TermTables::Kept::Ways : TermTables::Kept::Presence)
    , tuning_(tuning)
    , sets_(terms_, tuning_.maxTabledSuffix, kept)
    , prepared_(digits.size(), false) {}

void SearchTables::prepare(std::size_t start) {
    if (prepared_[start]) {
        return;
    }
    prepared_[start] = true;
    const std::size_t length = terms_.length();
    if (sets_.isTabled(start)) {
        return; // built whole with the sets
    }
    std::size_t left =
        std::min(start == 0 ? tuning_.rootLevelsLeft : tuning_.longLevelsLeft, length - start - 1);
    // Each level left multiplies a backward question by the branching of its last digit.
    const auto branching = [&](std::size_t levels) {
        std::size_t product = 1;
        for (std::size_t digit = length - levels + 1; digit < length; ++digit) {
            product *= branchingOf(terms_.number(digit, digit + 1));
        }
        return product;
    };
    while (left > 1 && branching(left) > tuning_.maxRootBranching) {
        --left;
    }
    terms_.build(start, length - left, left);
}

template <typename Answer> Answer SearchTables::split(std::size_t start, Sign sign, Word value) {
    constexpr bool kYesOrNo = std::is_same_v<Answer, bool>;
    const std::uint64_t key = KeyedMemo::keyOf(start, sign, value);
    if (const std::uint64_t* known = memo_.find(key)) {
        return static_cast<Answer>(*known - 1);
    }
    prepare(start);
    const std::size_t length = terms_.length();
    const std::size_t built = terms_.lastBuilt(start);
    const std::size_t firstTabled = std::max(start + 1, sets_.firstTabled());

    // The ends whose rest is short, cheapest first; a level not built is looked up backwards,
    // several probes a value.
    std::array<std::size_t, 16> ends{};
    std::array<std::size_t, 16> costs{};
    std::size_t endCount = 0;
    for (std::size_t end = firstTabled; end < length; ++end) {
        const std::size_t rest = sets_.waysEither(end).size();
        const std::size_t cost =
            end > built ? rest * 8 : std::min(terms_.level(start, sign, end).size(), rest);
        std::size_t at = endCount++;
        while (at > 0 && costs[at - 1] > cost) {
            ends[at] = ends[at - 1];
            costs[at] = costs[at - 1];
            --at;
        }
        ends[at] = end;
        costs[at] = cost;
    }

    Answer answer{};
    const auto done = [&] {
        if constexpr (kYesOrNo) {
            return answer;
        } else {
            return false;
        }
    };
    for (std::size_t i = 0; i < endCount && !done(); ++i) {
        const std::size_t end = ends[i];
        const ValueMap& rest = sets_.waysEither(end);
        if (end > built) {
            for (const Word r : rest.values()) {
                if constexpr (kYesOrNo) {
                    if (terms_.has(start, sign, end, value - r)) {
                        answer = true;
                        break;
                    }
                } else {
                    answer += rest.get(r) * terms_.ways(start, sign, end, value - r);
                }
            }
        } else if (const TermLevel level = terms_.level(start, sign, end);
                   rest.size() <= level.size()) {
            for (const Word r : rest.values()) {
                if constexpr (kYesOrNo) {
                    if (level.ways(value - r) != 0) {
                        answer = true;
                        break;
                    }
                } else {
                    answer += std::uint64_t{rest.get(r)} * level.ways(value - r);
                }
            }
        } else {
            if constexpr (kYesOrNo) {
                answer = level.any([&](Word u) { return rest.get(value - u) != 0; });
            } else {
                level.forEachWithWays([&](Word u, std::uint32_t w) {
                    answer += std::uint64_t{w} * rest.get(value - u);
                });
            }
        }
    }
    // The ends whose rest is long, asked in turn.
    for (std::size_t end = start + 1; end < firstTabled && !done(); ++end) {
        terms_.build(start, std::max(built, end));
        const TermLevel level = terms_.level(start, sign, end);
        if constexpr (kYesOrNo) {
            answer = level.any([&](Word u) { return addsEither(end, value - u); });
        } else {
            level.forEachWithWays([&](Word u, std::uint32_t w) {
                answer +=
                    w * (ways(end, Sign::Plus, value - u) + ways(end, Sign::Minus, value - u));
            });
        }
    }
    // The first term to the end, answered backwards where its level is not built: last.
    if (!done()) {
        if constexpr (kYesOrNo) {
            answer = terms_.has(start, sign, length, value);
        } else {
            answer += terms_.ways(start, sign, length, value);
        }
    }
    memo_.insert(key, static_cast<std::uint64_t>(answer) + 1);
    return answer;
}

template bool SearchTables::split<bool>(std::size_t, Sign, Word);
template std::uint64_t SearchTables::split<std::uint64_t>(std::size_t, Sign, Word);

} // namespace digitry::detail
