#include "search/reachable_values.h"

#include "search/rules/digit_text.h"
#include "search/terms/term_tables.h"
#include "search/values/table_sums.h"
#include "search/values/value_tables.h"
#include "search/values/values_tuning.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace digitry {

namespace detail {
namespace {

class SortedTableCollector final : public SortedBlockSink {
public:
    void addBlock(std::span<const Word> keys, std::span<const std::uint32_t> ways) override {
        table_.keys.insert(table_.keys.end(), keys.begin(), keys.end());
        table_.ways.insert(table_.ways.end(), ways.begin(), ways.end());
    }
    SortedTable take() { return std::move(table_); }

private:
    SortedTable table_;
};

class ValueWriter final : public SortedBlockSink {
public:
    explicit ValueWriter(ReachedValueSink& sink)
        : sink_(sink)
        , block_(tuning::kReachedValueBlock) {}
    void addBlock(std::span<const Word> keys, std::span<const std::uint32_t> ways) override {
        for (std::size_t done = 0; done < keys.size();) {
            const std::size_t count = std::min(keys.size() - done, block_.size());
            for (std::size_t i = 0; i < count; ++i) {
                block_[i] = {toSigned(valueOfKey(keys[done + i])), ways[done + i]};
            }
            sink_.addValues({block_.data(), count});
            done += count;
        }
    }

private:
    ReachedValueSink& sink_;
    std::vector<ReachedValue> block_;
};

// The terms at digit `first`, by their end, each value once with its ways: under either sign
// (what follows a + or a -), or under plus alone (the first term).
std::vector<std::vector<Tally>> termsAt(TermTables& tables, std::size_t first, bool eitherSign) {
    const std::size_t length = tables.length();
    tables.build(first, length, 0);
    std::vector<std::vector<Tally>> terms(length + 1);
    for (std::size_t end = first + 1; end <= length; ++end) {
        for (const Sign sign : kSigns) {
            if (sign == Sign::Plus || eitherSign) {
                tables.level(first, sign, end).forEachWithWays([&](Word v, std::uint32_t ways) {
                    terms[end].push_back({v, ways});
                });
            }
        }
        mergeTallies(terms[end]);
    }
    return terms;
}

void append(std::vector<Tally>& to, const std::vector<Tally>& tallies) {
    to.insert(to.end(), tallies.begin(), tallies.end());
}

} // namespace
} // namespace detail

// An assignment's value is the sum of its signed terms. Take e, the first digit at or after
// `cut` that starts a term (after a + or -), or the end of the digits. Before e stands a whole
// expression whose last term starts at some b < cut, after a whole expression over the digits
// before b; from e on stands a sum of signed terms, the suffix S(e). Each assignment has exactly
// one such e, so the values are the union over e of (prefix side of e) + S(e). Near the start
// the prefix sides are small and are multiplied out; the suffix tables are built backwards,
// each from the terms at its first digit and the shorter suffixes, and kept sorted.
void listReachableValues(std::string_view digitText, ReachedValueSink& sink) {
    using namespace detail;
    const DigitText text(digitText);
    const std::vector<Word> digits = text.values();
    const std::size_t length = digits.size();
    const std::size_t cut = std::min(tuning::kValuesCut, length);

    TermTables tables(digits, TermTables::Kept::Ways);
    std::vector<SortedTable> suffixes(length + 1);
    suffixes[length] = sortedTableOf({{0, 1}});
    for (std::size_t first = length; first-- > cut;) {
        const std::vector<std::vector<Tally>> terms = termsAt(tables, first, true);
        std::vector<TableSum> sums;
        for (std::size_t end = first + 1; end <= length; ++end) {
            sums.push_back({terms[end], &suffixes[end]});
        }
        SortedTableCollector collector;
        addTablesInOrder(sums, collector);
        suffixes[first] = collector.take();
    }

    // prefixes[b] for b < cut: whole expressions over digits 0..b-1 (the empty one is 0);
    // prefixSides[e] for e >= cut: those followed by a term that ends before digit e.
    std::vector<std::vector<Tally>> prefixes(cut);
    std::vector<std::vector<Tally>> prefixSides(length + 1);
    prefixes[0] = {{0, 1}};
    for (std::size_t start = 0; start < cut; ++start) {
        mergeTallies(prefixes[start]);
        const std::vector<std::vector<Tally>> terms = termsAt(tables, start, start != 0);
        for (std::size_t end = start + 1; end <= length; ++end) {
            append(end < cut ? prefixes[end] : prefixSides[end],
                   sumsOf(prefixes[start], terms[end]));
        }
    }
    std::vector<TableSum> sums;
    for (std::size_t end = cut; end <= length; ++end) {
        mergeTallies(prefixSides[end]);
        sums.push_back({prefixSides[end], &suffixes[end]});
    }
    ValueWriter writer(sink);
    addTablesInOrder(sums, writer);
}

} // namespace digitry
