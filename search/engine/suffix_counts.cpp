/*
 * Counts the expressions of a suffix by value: the first query for a start and sign builds a
 * sorted table, which later ones only search.
 */
#include "search/engine/suffix_counts.h"

#include "search/engine/expression_values.h"
#include "search/engine/sign_index.h"

#include <algorithm>

namespace digitry::detail {

SuffixCounts::SuffixCounts(std::span<const Word> digits, std::size_t maxLength)
    : digits_(digits)
    , maxLength_(maxLength)
    , tables_(digits.size()) {}

std::uint64_t SuffixCounts::count(std::size_t start, OperatorCode sign, Word value) {
    Table& table = tables_[start][signIndex(sign)];
    if (table.empty()) {
        std::vector<Word> values = expressionValues(digits_.subspan(start), sign);
        std::sort(values.begin(), values.end());
        for (const Word v : values) {
            // Equal values are adjacent after the sort, so 3, 3, 5 becomes (3, 2), (5, 1), already
            // in the order the search below needs.
            if (table.empty() || table.back().first != v) {
                table.emplace_back(v, 0);
            }
            ++table.back().second;
        }
    }
    const auto found = std::lower_bound(
        table.begin(), table.end(), value,
        [](const std::pair<Word, std::uint32_t>& entry, Word v) { return entry.first < v; });
    // The entry found may hold a larger value, which also means a count of 0.
    return found != table.end() && found->first == value ? found->second : 0;
}

} // namespace digitry::detail
