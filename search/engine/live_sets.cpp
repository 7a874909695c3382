#include "search/engine/live_sets.h"

#include <array>
#include <numeric>

namespace digitry::detail {

namespace {

// Going back from a live value through a product with 2^k preimages, each is looked up where k
// is at most this; past it, the level is read forwards.
constexpr unsigned kMaxListedTwos = 10;

} // namespace

const LiveSet& LiveSets::of(std::size_t start, Sign sign, Word missing) {
    const std::uint64_t key = KeyedMemo::keyOf(start, sign, missing);
    if (const std::uint64_t* known = index_.find(key)) {
        return *sets_[*known - 1];
    }
    auto set = std::make_unique<LiveSet>();
    build(*set, start, sign, missing);
    sets_.push_back(std::move(set));
    index_.insert(key, sets_.size());
    return *sets_.back();
}

std::size_t LiveSets::memoryBytes() const {
    return std::accumulate(sets_.begin(), sets_.end(),
                           index_.memoryBytes() + sets_.capacity() * sizeof(sets_[0]),
                           [](std::size_t bytes, const std::unique_ptr<LiveSet>& set) {
                               return bytes + sizeof(LiveSet) + set->memoryBytes();
                           });
}

void LiveSets::build(LiveSet& set, std::size_t start, Sign sign, Word missing) {
    tables_.prepare(start);
    const std::size_t length = tables_.terms().length();
    for (std::size_t end = length; end > start; --end) {
        const std::size_t level = end - start - 1;
        set.begin_[level] = static_cast<std::uint32_t>(set.values_.size());
        addEnds(set, start, sign, end, missing);
        addGoesOn(set, start, sign, end);
        set.end_[level] = static_cast<std::uint32_t>(set.values_.size());
        if (set.end_[level] > set.begin_[level] || set.isWhole(level)) {
            set.live_ |= 1U << level;
        }
    }
}

// The values at `end` after which the rest adds what is then missing.
void LiveSets::addEnds(LiveSet& set, std::size_t start, Sign sign, std::size_t end, Word missing) {
    TermTables& terms = tables_.terms();
    const std::size_t level = end - start - 1;
    if (end == terms.length()) {
        if (terms.has(start, sign, end, missing)) {
            set.add(level, missing, LiveSet::kEnds);
        }
        return;
    }
    const SuffixSets& sets = tables_.sets();
    if (!sets.isTabled(end)) {
        terms.build(start, end);
        terms.level(start, sign, end).forEach([&](Word u) {
            if (tables_.addsEither(end, missing - u)) {
                set.add(level, u, LiveSet::kEnds);
            }
        });
        return;
    }
    const ValueMap& rest = sets.signs(end);
    if (end > terms.lastBuilt(start)) {
        for (const Word r : rest.values()) {
            if (terms.has(start, sign, end, missing - r)) {
                set.add(level, missing - r, LiveSet::kEnds);
            }
        }
        return;
    }
    const TermLevel values = terms.level(start, sign, end);
    if (rest.size() < values.size()) {
        for (const Word r : rest.values()) {
            if (values.ways(missing - r) != 0) {
                set.add(level, missing - r, LiveSet::kEnds);
            }
        }
        return;
    }
    values.forEach([&](Word u) {
        if (rest.get(missing - u) != 0) {
            set.add(level, u, LiveSet::kEnds);
        }
    });
}

// The values at `end` that a * or / by the number after it takes to a live value of a later
// level.
void LiveSets::addGoesOn(LiveSet& set, std::size_t start, Sign sign, std::size_t end) {
    TermTables& terms = tables_.terms();
    const std::size_t length = terms.length();
    const std::size_t level = end - start - 1;
    std::array<std::size_t, 16> forwards{};
    std::size_t forwardCount = 0;
    for (std::size_t later = end + 1; later <= length; ++later) {
        const std::size_t laterLevel = later - start - 1;
        const ExactDivisor& divisor = terms.divisor(end, later);
        const Word n = divisor.divisor();
        // Every value goes on where every value of the later level is live, since a product of
        // chains is one; and where a product by 0 gives a live 0 (a quotient by 0 divides
        // exactly only 0, which is among them). All of them truly lead to a line: the walk may
        // go everywhere from such a level.
        if (set.isWhole(laterLevel) || (n == 0 && (set.bitsAt(laterLevel, 0) != 0))) {
            set.whole_ |= 1U << level;
            return;
        }
        const std::uint32_t first = set.begin_[laterLevel];
        const std::uint32_t last = set.end_[laterLevel];
        if (first == last || n == 0) {
            continue;
        }
        const unsigned twos = divisor.twos();
        // Going back costs a look-up per preimage (a product by 2^k has 2^k of each value);
        // going forwards, one per value of the level, which must then be built: the cheaper.
        bool forward = twos > kMaxListedTwos;
        if (!forward && end <= terms.lastBuilt(start)) {
            std::size_t backward = 0;
            for (std::uint32_t i = first; i < last; ++i) {
                backward += (divisor.hasFactorsOf(set.values_[i]) ? std::size_t{1} << twos : 0) + 1;
            }
            forward = backward > terms.level(start, sign, end).size();
        }
        if (forward) {
            forwards[forwardCount++] = later;
            continue;
        }
        // Each preimage looked up in the level's table where it is built, else backwards.
        const auto goBack = [&](auto holds) {
            for (std::uint32_t i = first; i < last; ++i) {
                const Word w = set.values_[i];
                if (divisor.hasFactorsOf(w)) {
                    const Word base = divisor.productBase(w);
                    for (Word t = 0; t < (Word{1} << twos); ++t) {
                        const Word u = twos == 0 ? base : base + (t << (32U - twos));
                        if (holds(u)) {
                            set.add(level, u, LiveSet::kGoesOn);
                        }
                    }
                }
                const Word dividend = w * n;
                const Quotient q = divisor.divide(dividend);
                if (q.exact && q.value == w && holds(dividend)) {
                    set.add(level, dividend, LiveSet::kGoesOn);
                }
            }
        };
        if (end <= terms.lastBuilt(start)) {
            const TermLevel values = terms.level(start, sign, end);
            goBack([&](Word u) { return values.ways(u) != 0; });
        } else {
            goBack([&](Word u) { return terms.has(start, sign, end, u); });
        }
    }
    if (forwardCount == 0) {
        return;
    }
    terms.build(start, end);
    terms.level(start, sign, end).forEach([&](Word u) {
        for (std::size_t i = 0; i < forwardCount; ++i) {
            const std::size_t later = forwards[i];
            const std::size_t laterLevel = later - start - 1;
            const ExactDivisor& divisor = terms.divisor(end, later);
            const Quotient q = divisor.divide(u);
            if (set.bitsAt(laterLevel, u * divisor.divisor()) != 0 ||
                (q.exact && set.bitsAt(laterLevel, q.value) != 0)) {
                set.add(level, u, LiveSet::kGoesOn);
                return;
            }
        }
    });
}

} // namespace digitry::detail
