#include "search/terms/term_tables.h"

#include <algorithm>

namespace digitry::detail {

namespace {

constexpr Word kIntMin = 0x80000000U;

// Going back through a product with 2^k preimages, each is looked up where k is at most this
// and the level below has more values; past it, the level below is read whole (and built first
// if need be). A product of 2^10 preimages is rare (the number before the level's end would be
// a multiple of 1024), a walk over a level of thousands of values costs about as much.
constexpr unsigned kMaxEnumeratedTwos = 10;

// Levels of at least this many values get a filter in front (ValueMap::seal).
constexpr std::size_t kMinFiltered = 1;

} // namespace

TermTables::TermTables(std::span<const Word> digits, Kept kept)
    : length_(digits.size())
    , kept_(kept)
    , starts_(digits.size()) {
    for (std::size_t from = 0; from < length_; ++from) {
        Word n = 0;
        for (std::size_t to = from + 1; to <= length_; ++to) {
            n = joinDigit(n, digits[to - 1]);
            divisors_[from][to] = ExactDivisor(n);
        }
        Start& s = starts_[from];
        s.built = from;
        s.builtMinus = from;
        s.mirroredThrough = length_;
    }
}

void TermTables::build(std::size_t start, std::size_t last, std::size_t unbuilt) {
    Start& s = starts_[start];
    s.unbuilt = unbuilt;
    if (last <= s.built) {
        return;
    }
    s.plus.reserve(length_ - start); // never moved: views point into it
    for (std::size_t end = s.built + 1; end <= last; ++end) {
        buildLevel(start, Sign::Plus, end, s.plus);
        const ValueMap& plus = s.plus[end - start - 1];
        views_[start][0][end] = {&plus, false};
        if (end <= s.mirroredThrough) {
            views_[start][1][end] = {&plus, true};
        }
        if (end < length_ && s.mirroredThrough == length_ && plus.get(kIntMin) != 0) {
            s.mirroredThrough = end;
        }
    }
    s.built = last;
    if (s.builtMinus > start) {
        for (std::size_t end = s.builtMinus + 1; end <= last; ++end) {
            buildLevel(start, Sign::Minus, end, s.minus);
            views_[start][1][end] = {&s.minus[end - start - 1], false};
        }
        s.builtMinus = last;
    }
}

// A minus level past the mirror: the minus levels are built on their own, all of them.
TermLevel TermTables::minusLevel(std::size_t start, std::size_t end) {
    Start& s = starts_[start];
    s.minus.reserve(length_ - start);
    for (std::size_t e = s.builtMinus + 1; e <= s.built; ++e) {
        buildLevel(start, Sign::Minus, e, s.minus);
        if (e > s.mirroredThrough) {
            views_[start][1][e] = {&s.minus[e - start - 1], false};
        }
    }
    s.builtMinus = s.built;
    return {s.minus[end - start - 1], false};
}

std::uint64_t TermTables::totalWays(std::size_t start, Sign sign, std::size_t end) {
    return level(start, sign, end).totalWays();
}

void TermTables::buildLevel(std::size_t start, Sign sign, std::size_t end,
                            std::vector<ValueMap>& levels) {
    std::size_t candidates = 1;
    for (std::size_t j = start + 1; j < end; ++j) {
        candidates += 2 * levels[j - start - 1].size();
    }
    // Levels grow about threefold where few values coincide, twofold where many do; sized for
    // the second, a larger one grows once.
    const std::size_t previous = end > start + 1 ? levels[end - start - 2].size() : 0;
    ValueMap& map = levels.emplace_back(std::min(candidates, 3 * previous + 16));
    const Word first = number(start, end);
    map.add(sign == Sign::Plus ? first : negate(first), 1);
    for (std::size_t j = start + 1; j < end; ++j) {
        const ExactDivisor by = divisors_[j][end];
        const ValueMap& below = levels[j - start - 1];
        const Word n = by.divisor();
        if (n == 0) {
            // Every chain times 0 is 0; of the quotients by 0 only 0 / 0 divides exactly.
            map.add(0,
                    static_cast<std::uint32_t>(TermLevel(below, false).totalWays() + below.get(0)));
        } else if (kept_ == Kept::Presence) {
            map.insertAll<ValueMap::Combine::Or>([&](auto emit) {
                for (const Word u : below.values()) {
                    emit(u * n, 1);
                    const Quotient q = by.divide(u);
                    if (q.exact) {
                        emit(q.value, 1);
                    }
                }
            });
        } else {
            map.insertAll<ValueMap::Combine::Add>([&](auto emit) {
                for (const Word u : below.values()) {
                    const std::uint32_t ways = below.get(u);
                    emit(u * n, ways);
                    const Quotient q = by.divide(u);
                    if (q.exact) {
                        emit(q.value, ways);
                    }
                }
            });
        }
    }
    map.seal(kMinFiltered);
    memoryBytes_ += map.memoryBytes();
}

template <typename Answer>
Answer TermTables::deep(std::size_t start, Sign sign, std::size_t end, Word value) {
    const auto answer = lookup<Answer>(start, sign, end, value);
    Start& s = starts_[start];
    if (s.built < length_ && s.backwardWork >= candidatesOf(start, s.built + 1)) {
        s.backwardWork = 0;
        build(start, s.built + 1);
    }
    return answer;
}

template <typename Answer>
Answer TermTables::lookup(std::size_t start, Sign sign, std::size_t end, Word value) {
    const View& view = views_[start][static_cast<std::size_t>(sign)][end];
    if (view.map != nullptr) {
        return static_cast<Answer>(view.map->get(view.negated ? negate(value) : value));
    }
    Start& s = starts_[start];
    if (end > s.built + s.unbuilt) {
        build(start, end - s.unbuilt);
    }
    if (end <= s.built) {
        return static_cast<Answer>(level(start, sign, end).ways(value));
    }
    return backward<Answer>(start, sign, end, value);
}

std::size_t TermTables::candidatesOf(std::size_t start, std::size_t end) const {
    const Start& s = starts_[start];
    std::size_t candidates = 1;
    for (std::size_t j = start + 1; j < end && j <= s.built; ++j) {
        candidates += 2 * s.plus[j - start - 1].size();
    }
    return candidates;
}

template <typename Answer>
Answer TermTables::backward(std::size_t start, Sign sign, std::size_t end, Word value) {
    Answer answer{};
    const Word first = number(start, end);
    if ((sign == Sign::Plus ? first : negate(first)) == value) {
        if constexpr (std::is_same_v<Answer, bool>) {
            return true;
        } else {
            answer += 1;
        }
    }
    std::uint64_t& work = starts_[start].backwardWork;
    const auto& views = views_[start][static_cast<std::size_t>(sign)];
    // Adds what a lower level has of `u`; true where a yes-or-no answer is known.
    const auto take = [&](std::size_t j, Word u) {
        ++work;
        const View& view = views[j];
        const Answer below = view.map != nullptr
                                 ? static_cast<Answer>(view.map->get(view.negated ? negate(u) : u))
                                 : lookup<Answer>(start, sign, j, u);
        if constexpr (std::is_same_v<Answer, bool>) {
            answer = below;
            return answer;
        } else {
            answer += below;
            return false;
        }
    };
    for (std::size_t j = end - 1; j > start; --j) {
        const ExactDivisor& by = divisors_[j][end];
        const Word n = by.divisor();
        if (n == 0) {
            if (value == 0) {
                // Every chain at j times 0, and 0 / 0.
                if constexpr (std::is_same_v<Answer, bool>) {
                    return true; // a level holds at least its first number
                } else {
                    build(start, j);
                    answer += totalWays(start, sign, j) + lookup<std::uint64_t>(start, sign, j, 0);
                }
            }
            continue;
        }
        if (by.hasFactorsOf(value)) {
            const unsigned twos = by.twos();
            // The preimages one by one, or the level read whole where it holds fewer values
            // (zeros before a number repeat it, and a multiple of 1024 at several ends of a
            // term would have each backward answer try thousands).
            const bool fewerInLevel = j <= starts_[start].built &&
                                      level(start, sign, j).size() < (std::size_t{1} << twos);
            if (twos <= kMaxEnumeratedTwos && !fewerInLevel) {
                const Word base = by.productBase(value);
                for (Word t = 0; t < (Word{1} << twos); ++t) {
                    if (take(j, twos == 0 ? base : base + (t << (32U - twos)))) {
                        return answer;
                    }
                }
            } else {
                build(start, j);
                bool found = false;
                level(start, sign, j).forEachWithWays([&](Word u, std::uint32_t ways) {
                    ++work;
                    if (u * n == value) {
                        found = true;
                        if constexpr (!std::is_same_v<Answer, bool>) {
                            answer += ways;
                        }
                    }
                });
                if constexpr (std::is_same_v<Answer, bool>) {
                    if (found) {
                        return true;
                    }
                }
            }
        }
        // The one dividend whose exact quotient is `value`.
        const Word dividend = value * n;
        const Quotient q = by.divide(dividend);
        if (q.exact && q.value == value && take(j, dividend)) {
            return answer;
        }
    }
    return answer;
}

template bool TermTables::deep<bool>(std::size_t, Sign, std::size_t, Word);
template std::uint64_t TermTables::deep<std::uint64_t>(std::size_t, Sign, std::size_t, Word);

} // namespace digitry::detail
