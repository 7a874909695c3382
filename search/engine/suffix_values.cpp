#include "search/engine/suffix_values.h"

#include <utility>

namespace digitry::detail {

// Files the expressions by bucket in two passes, counting then placing, with no branch that
// depends on the values. Building the tables is part of every long search, so capped searches,
// which end early, pay for it most: merging the entries of a value in its bucket, in place, was
// the engine's most mispredicted branch there (callgrind's branch simulation: 29 % of them on
// 80190036324871 / -305), and leaving them unmerged took capped searches from 82 to 63 of 300
// more than 1.1x slower than 8b0e910 (capped_scan), at 8 % more instructions on the hardest
// input and the same time.
SuffixValues::SuffixValues(const std::vector<Entry>& expressions, std::size_t bitsPerValue,
                           unsigned logValuesPerBucket)
    : filter_(expressions.size(), bitsPerValue)
    , logBuckets_(logBucketsFor(expressions.size(), logValuesPerBucket))
    , starts_((std::size_t{1} << logBuckets_) + 1, 0) {
    for (const Entry& expression : expressions) {
        ++starts_[bucketOf(expression.value) + 1];
    }
    for (std::size_t bucket = 1; bucket < starts_.size(); ++bucket) {
        starts_[bucket] += starts_[bucket - 1];
    }
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    std::vector<Entry> filed(expressions.size());
    for (const Entry& expression : expressions) {
        filed[next[bucketOf(expression.value)]++] = expression;
    }
    for (const Entry& entry : filed) {
        filter_.insert(entry.value);
    }
    entries_ = std::move(filed);
    starts_.back() = static_cast<std::uint32_t>(entries_.size());
}

} // namespace digitry::detail
