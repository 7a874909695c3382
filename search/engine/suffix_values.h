#pragma once

#include "search/engine/fibonacci_hash.h"
#include "search/engine/value_filter.h"
#include "search/rules/wrapping_arithmetic.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace digitry::detail {

// Every value that the expressions over one suffix take, its first term under one sign, and
// for each value the lengths that first term may have. Exact: a "maybe" that is wrong costs a
// walk of the term it lets in, and at 14 digits those walks were most of the search. A hashed
// bitmap in front answers most "no"s from one cache line; behind it the entries lie in hash
// buckets of about four, so the rest take one more line. Entries of one value are not merged:
// a query ORs the lengths of every entry of its bucket that has the value, without a branch.
class SuffixValues {
public:
    // A value, and bit k-1 set for each length k of first term that gives it.
    struct Entry {
        Word value;
        std::uint32_t lengths;
    };

    // `expressions` holds an entry for each expression, or one for several with the same value
    // and length, in any order; `bitsPerValue` sizes the filter in front, and the buckets hold
    // about 2^logValuesPerBucket entries each.
    SuffixValues(const std::vector<Entry>& expressions, std::size_t bitsPerValue,
                 unsigned logValuesPerBucket);

    // Bit k-1 set: an expression whose first term takes k digits has the value `value`; 0: no
    // expression has it.
    [[nodiscard]] std::uint32_t lengthsReaching(Word value) const {
        if (!filter_.mayContain(value)) {
            return 0;
        }
        const std::uint32_t bucket = bucketOf(value);
        std::uint32_t lengths = 0;
        for (std::uint32_t i = starts_[bucket]; i < starts_[bucket + 1]; ++i) {
            lengths |= entries_[i].value == value ? entries_[i].lengths : 0;
        }
        return lengths;
    }
    [[nodiscard]] bool contains(Word value) const { return lengthsReaching(value) != 0; }

    [[nodiscard]] std::size_t memoryBytes() const {
        return filter_.memoryBytes() + entries_.size() * sizeof(Entry) +
               starts_.size() * sizeof(std::uint32_t);
    }
    // The most it can take for `expressions` values at `bitsPerValue` and buckets of about
    // 2^logValuesPerBucket.
    static constexpr std::size_t memoryBytesFor(std::size_t expressions, std::size_t bitsPerValue,
                                                unsigned logValuesPerBucket) {
        return ValueFilter::memoryBytesFor(expressions, bitsPerValue) +
               expressions * sizeof(Entry) +
               ((std::size_t{1} << logBucketsFor(expressions, logValuesPerBucket)) + 1) *
                   sizeof(std::uint32_t);
    }

private:
    static constexpr unsigned logBucketsFor(std::size_t expressions, unsigned logValuesPerBucket) {
        unsigned logBuckets = 0;
        while ((std::size_t{1} << (logBuckets + logValuesPerBucket)) < expressions) {
            ++logBuckets;
        }
        return logBuckets;
    }
    [[nodiscard]] std::uint32_t bucketOf(Word value) const {
        return logBuckets_ == 0 ? 0 : fibonacciSlot(value, logBuckets_);
    }

    ValueFilter filter_;
    unsigned logBuckets_;
    std::vector<std::uint32_t> starts_; // entries of bucket b: starts_[b] to starts_[b + 1]
    std::vector<Entry> entries_;        // as given, filed by bucket
};

} // namespace digitry::detail
