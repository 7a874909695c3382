#include "search/engine/suffix_values.h"

namespace digitry::detail {

// Files the expressions by bucket in two passes, counting then placing, and merges the entries
// of each value inside its bucket. Building the tables is part of every long search, and sorting
// them took most of the time of the searches that end early.
SuffixValues::SuffixValues(const std::vector<Entry>& expressions, std::size_t bitsPerValue)
    : front_(expressions.size(), bitsPerValue)
    , logBuckets_(logBucketsFor(expressions.size()))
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
    entries_.reserve(expressions.size());
    for (std::size_t bucket = 0; bucket + 1 < starts_.size(); ++bucket) {
        const std::uint32_t first = starts_[bucket];
        const std::uint32_t end = starts_[bucket + 1];
        starts_[bucket] = static_cast<std::uint32_t>(entries_.size());
        for (std::uint32_t i = first; i < end; ++i) {
            Entry* same = nullptr;
            for (std::size_t j = starts_[bucket]; j < entries_.size(); ++j) {
                if (entries_[j].value == filed[i].value) {
                    same = &entries_[j];
                    break;
                }
            }
            if (same != nullptr) {
                same->lengths |= filed[i].lengths;
            } else {
                entries_.push_back(filed[i]);
                front_.insert(filed[i].value);
            }
        }
    }
    starts_.back() = static_cast<std::uint32_t>(entries_.size());
    entries_.shrink_to_fit();
}

} // namespace digitry::detail
