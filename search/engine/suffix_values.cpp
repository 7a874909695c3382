#include "search/engine/suffix_values.h"

#include <utility>

namespace digitry::detail {

// Files the expressions by bucket in two passes, counting then placing, and merges the entries
// of each value inside its bucket, in place. Building the tables is part of every long search,
// and sorting them took most of the time of the searches that end early; merging them into a
// second vector cost capped searches up to a fifteenth more instructions (callgrind).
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
    // Each bucket's entries are merged where they lie, moved down over the ones merged away.
    std::size_t kept = 0;
    for (std::size_t bucket = 0; bucket + 1 < starts_.size(); ++bucket) {
        const std::uint32_t first = starts_[bucket];
        const std::uint32_t end = starts_[bucket + 1];
        const std::size_t bucketStart = kept;
        starts_[bucket] = static_cast<std::uint32_t>(kept);
        for (std::uint32_t i = first; i < end; ++i) {
            const Entry entry = filed[i];
            std::size_t j = bucketStart;
            while (j < kept && filed[j].value != entry.value) {
                ++j;
            }
            if (j < kept) {
                filed[j].lengths |= entry.lengths;
            } else {
                filed[kept++] = entry;
                filter_.insert(entry.value);
            }
        }
    }
    filed.resize(kept);
    filed.shrink_to_fit();
    entries_ = std::move(filed);
    starts_.back() = static_cast<std::uint32_t>(entries_.size());
}

} // namespace digitry::detail
