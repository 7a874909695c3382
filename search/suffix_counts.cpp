/*
 * Counts how many ways the digits from a given start can reach a value, with one table for each
 * start and sign, built when first asked for. A full walk of the suffix records its leaf values,
 * which are sorted and folded into pairs of value and count; later calls only search the table.
 * The digits are held as a span, so they must outlive the object.
 */
#include "search/suffix_counts.h"

#include <algorithm>

namespace digitry {

namespace {

// Cuts no branch: the predicates answer true and each descent is taken, so a value reached twice
// is recorded twice.
class ValueRecorder {
public:
    explicit ValueRecorder(std::vector<Word>& values)
        : values_(values) {}
    void chose(std::size_t /*gap*/, OperatorCode /*code*/) {}
    bool leaf(Word value) {
        values_.push_back(value);
        return false;
    }
    template <typename Descend>
    bool afterSum(std::size_t /*start*/, Pending /*sign*/, Word /*closed*/, Descend descend) {
        return descend();
    }
    static bool zeroTermMayReach(std::size_t /*start*/, Word /*closed*/) { return true; }
    static bool mayEndTerm(std::size_t /*gap*/) { return true; }
    static bool mayContinueTerm(std::size_t /*gap*/) { return true; }
    template <typename Descend>
    bool visit(std::size_t /*gap*/, const WalkState& /*state*/, Descend descend) {
        return descend();
    }

private:
    std::vector<Word>& values_;
};

} // namespace

SuffixCounts::SuffixCounts(std::span<const Word> digits, std::size_t maxLength)
    : digits_(digits)
    , maxLength_(maxLength)
    , tables_(digits.size()) {}

std::uint64_t SuffixCounts::count(std::size_t start, Pending sign, Word value) {
    Table& table = tables_[start][sign == Pending::Minus ? 1 : 0];
    // A table is built once. The start must be below the digit count, since the suffix's front is
    // read.
    if (table.empty()) {
        std::vector<Word> values;
        ValueRecorder recorder(values);
        const std::span<const Word> suffix = digits_.subspan(start);
        ExpressionWalk<ValueRecorder>(suffix, recorder).run({0, 0, suffix.front(), sign});
        std::sort(values.begin(), values.end());
        for (const Word v : values) {
            // Sorted values 3, 3, 5 become (3, 2), (5, 1).
            if (table.empty() || table.back().first != v) {
                table.emplace_back(v, 0);
            }
            ++table.back().second;
        }
    }
    const auto found = std::lower_bound(
        table.begin(), table.end(), value,
        [](const std::pair<Word, std::uint32_t>& entry, Word v) { return entry.first < v; });
    return found != table.end() && found->first == value ? found->second : 0;
}

std::size_t SuffixCounts::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& signs : tables_) {
        for (const Table& table : signs) {
            bytes += table.size() * sizeof(Table::value_type);
        }
    }
    return bytes;
}

} // namespace digitry
