#include "search/depth_first_search.h"

#include "search/digit_value.h"
#include "search/expression_walk.h"
#include "search/first_term_split.h"
#include "search/line_budget.h"
#include "search/searchable_length.h"
#include "search/solution_line_builder.h"
#include "search/subtree_counts.h"
#include "search/suffix_counts.h"
#include "search/utf8_characters.h"
#include "search/value_filter.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

namespace digitry {

namespace {

// Suffixes up to this many digits are checked before the walk enters them.
constexpr std::size_t kMaxFilteredSuffix = 13;
// Suffixes up to this many digits get value sets, also split by the length of the first term;
// longer ones are answered by FirstTermSplit over the sets of the shorter ones. (A set of
// 10 digits would take about 1 MB per sign, and longer first terms would break the sign rule
// of ValueCollector.)
constexpr std::size_t kMaxSetSuffix = 7;
// Rests after a long suffix's first term that are listed value by value: at most 2 * 5^3.
constexpr std::size_t kMaxListedRest = 4;
constexpr std::size_t kBitsPerValueByLength = 4;
// The top few gaps have so few nodes that sets for their long suffixes would not pay.
constexpr std::size_t kUnfilteredPrefix = 4;

// Sharp sets for the shorter suffixes, which are checked most often and cost little memory
// (a false "maybe" there costs a walk of the last few gaps); the few big ones stay lean to
// keep all of them, with the dead-state table, under 4 MB.
std::size_t bitsPerValue(std::size_t suffixLength) {
    if (suffixLength <= 6) {
        return 64;
    }
    if (suffixLength <= 8) {
        return 16;
    }
    return 4;
}

std::uint64_t power(std::uint64_t base, std::size_t exponent) {
    std::uint64_t result = 1;
    while (exponent-- > 0) {
        result *= base;
    }
    return result;
}

std::uint64_t powerOfFive(std::size_t exponent) {
    return power(kOperatorCodeCount, exponent);
}

// Expressions over `length` digits whose first term takes `first` of them: the term's gaps
// hold joins, * and /, then a + or - and any expression over the rest.
std::uint64_t expressionsWithFirstTerm(std::size_t length, std::size_t first) {
    const std::uint64_t terms = power(3, first - 1);
    return first == length ? terms : terms * 2 * powerOfFive(length - first - 1);
}

// Collects every value an expression over a suffix can take, with its first term as it is
// and negated, in one walk: the negated first term changes the value by minus twice that term.
// That holds as long as the first term never reaches INT_MIN before a division, where negation
// and division would not commute; a term of up to 9 digits cannot (its factors of two stay
// below 2^30), which kMaxFilteredSuffix keeps true.
class ValueCollector {
public:
    // byLength may be empty: then only the whole sets are filled.
    ValueCollector(std::size_t suffixLength, ValueFilter& plus, ValueFilter& minus,
                   std::vector<ValueFilter>& plusByLength, std::vector<ValueFilter>& minusByLength)
        : suffixLength_(suffixLength)
        , plus_(plus)
        , minus_(minus)
        , plusByLength_(plusByLength)
        , minusByLength_(minusByLength) {}
    void chose(std::size_t /*gap*/, OperatorCode /*code*/) {}
    bool leaf(Word value) {
        const Word negated = firstTermOpen_ ? negate(value) : value - 2 * firstTerm_;
        plus_.insert(value);
        minus_.insert(negated);
        if (!plusByLength_.empty()) {
            const std::size_t length = firstTermOpen_ ? suffixLength_ : firstTermLength_;
            plusByLength_[length - 1].insert(value);
            minusByLength_[length - 1].insert(negated);
        }
        return false;
    }
    template <typename Descend>
    bool afterSum(std::size_t start, Pending /*sign*/, Word closed, Descend descend) {
        if (!firstTermOpen_) {
            return descend();
        }
        firstTermOpen_ = false;
        firstTerm_ = closed;
        firstTermLength_ = start;
        descend();
        firstTermOpen_ = true;
        return false;
    }
    static bool zeroTermMayReach(std::size_t /*start*/, Word /*closed*/) { return true; }
    static bool mayEndTerm(std::size_t /*gap*/) { return true; }
    static bool mayContinueTerm(std::size_t /*gap*/) { return true; }
    template <typename Descend>
    bool visit(std::size_t /*gap*/, const WalkState& /*state*/, Descend descend) {
        return descend();
    }

private:
    std::size_t suffixLength_;
    ValueFilter& plus_;
    ValueFilter& minus_;
    std::vector<ValueFilter>& plusByLength_;
    std::vector<ValueFilter>& minusByLength_;
    bool firstTermOpen_ = true;
    Word firstTerm_ = 0;
    std::size_t firstTermLength_ = 0;
};

// The value sets of the suffixes, one per start digit and sign of its first term. Building the
// sets of a suffix costs about one walk over it, so they are built only after the search has
// spent a quarter of that below it without them (measured best among a half, a third, a
// quarter and an eighth): a search that ends early (a cap reached in the first subtrees)
// rarely pays for sets it would not use.
class SuffixFilters {
public:
    SuffixFilters(std::span<const Word> digits, const SearchTuning& tuning)
        : digits_(digits) {
        const std::size_t length = digits.size();
        slots_.resize(length);
        for (std::size_t start = 1; start < length; ++start) {
            const std::size_t suffix = length - start;
            const bool eligible = tuning.pruning && suffix >= 2 && suffix <= kMaxFilteredSuffix &&
                                  start >= kUnfilteredPrefix;
            for (Slot& slot : slots_[start]) {
                slot.eligible = eligible;
                // A set walks the whole suffix; a split, only the first terms it lists.
                slot.cost = suffix > kMaxSetSuffix ? power(3, suffix - 1) : powerOfFive(suffix - 1);
                slot.threshold = tuning.buildSetsAtOnce ? 0 : slot.cost / 4;
            }
        }
    }

    struct Slot {
        std::optional<ValueFilter> filter;
        std::optional<FirstTermSplit> split; // instead of the sets, for the longest suffixes
        // The same values split by how many digits the suffix's first term takes (index k-1
        // for k digits); empty for the longest suffixes, where they would cost too much memory.
        std::vector<ValueFilter> byLength;
        bool eligible = false;
        std::uint64_t cost = 0;      // leaves of the suffix: what building its set takes
        std::uint64_t threshold = 0; // build once this much has been spent without the set
        std::uint64_t spent = 0;     // nodes walked below this point without the set

        [[nodiscard]] bool built() const { return filter || split; }
        // False only when no expression over the suffix adds `missing`.
        [[nodiscard]] bool mayContain(Word missing) const {
            return split ? split->lengthsReaching(missing) != 0 : filter->mayContain(missing);
        }
    };

    Slot& slotFor(std::size_t start, Pending sign) {
        return slots_[start][sign == Pending::Minus ? 1 : 0];
    }

    // Builds the sets of both signs of the suffix at `start`; they take one walk together.
    void build(std::size_t start) {
        Slot& plus = slots_[start][0];
        Slot& minus = slots_[start][1];
        const std::size_t length = digits_.size() - start;
        if (length > kMaxSetSuffix) {
            buildSplits(start);
            return;
        }
        const std::size_t bits = bitsPerValue(length);
        plus.filter.emplace(static_cast<std::size_t>(plus.cost), bits);
        minus.filter.emplace(static_cast<std::size_t>(minus.cost), bits);
        for (std::size_t first = 1; first <= length; ++first) {
            const auto expected = static_cast<std::size_t>(expressionsWithFirstTerm(length, first));
            plus.byLength.emplace_back(expected, kBitsPerValueByLength);
            minus.byLength.emplace_back(expected, kBitsPerValueByLength);
        }
        ValueCollector collector(length, *plus.filter, *minus.filter, plus.byLength,
                                 minus.byLength);
        const std::span<const Word> suffix = digits_.subspan(start);
        ExpressionWalk<ValueCollector>(suffix, collector)
            .run({0, 0, suffix.front(), Pending::Plus});
        built_ += 2;
        for (const Slot* slot : {&plus, &minus}) {
            memoryBytes_ += std::accumulate(slot->byLength.begin(), slot->byLength.end(),
                                            slot->filter->memoryBytes(),
                                            [](std::size_t sum, const ValueFilter& filter) {
                                                return sum + filter.memoryBytes();
                                            });
        }
    }

    // The first-term splits of both signs of the suffix at `start`, over the sets of the
    // suffixes after each first term, which are built first where they are not yet.
    void buildSplits(std::size_t start) {
        const std::size_t length = digits_.size();
        std::vector<FirstTermSplit::Rest> rests(length - start);
        for (std::size_t rest = start + 1; rest <= length; ++rest) {
            FirstTermSplit::Rest& r = rests[rest - start - 1];
            if (rest == length) {
                r.atEnd = true;
                continue;
            }
            const std::span<const Word> digits = digits_.subspan(rest);
            if (digits.size() >= 2) {
                if (!slots_[rest][0].built()) {
                    build(rest);
                }
                if (slots_[rest][0].split) {
                    r.plusSplit = &*slots_[rest][0].split;
                    r.minusSplit = &*slots_[rest][1].split;
                } else {
                    r.plus = &*slots_[rest][0].filter;
                    r.minus = &*slots_[rest][1].filter;
                }
            }
            if (digits.size() <= kMaxListedRest) {
                r.listed = true;
                r.values = FirstTermSplit::valuesOf(digits, Pending::Plus);
                const std::vector<Word> minus = FirstTermSplit::valuesOf(digits, Pending::Minus);
                r.values.insert(r.values.end(), minus.begin(), minus.end());
                std::sort(r.values.begin(), r.values.end());
            }
        }
        const std::span<const Word> suffix = digits_.subspan(start);
        for (const Pending sign : {Pending::Plus, Pending::Minus}) {
            Slot& slot = slotFor(start, sign);
            slot.split.emplace(suffix, sign, rests);
            memoryBytes_ += slot.split->memoryBytes();
        }
        built_ += 2;
    }

    [[nodiscard]] Word digit(std::size_t index) const { return digits_[index]; }
    [[nodiscard]] std::size_t built() const { return built_; }
    [[nodiscard]] std::size_t memoryBytes() const { return memoryBytes_; }

private:
    std::span<const Word> digits_;
    std::vector<std::array<Slot, 2>> slots_;
    std::size_t built_ = 0;
    std::size_t memoryBytes_ = 0;
};

// A search that only counts counts the suffixes of up to this many digits value by value
// (at most 5^6 expressions each) instead of walking them.
constexpr std::size_t kMaxCountedSuffix = 7;

// States are remembered only where the subtree below them is large enough to be worth a
// table look-up: at least this many digits still to come.
constexpr std::size_t kMinRememberedSuffix = 7;

class SolutionFinder {
public:
    SolutionFinder(const SearchRequest& request, std::span<const std::string_view> characters,
                   SuffixFilters& filters, bool rememberStates, SolutionSink* sink)
        : target_(toWord(request.targetValue))
        , characters_(characters)
        , filters_(filters)
        , sink_(sink)
        , line_(characters, request.targetText)
        , budget_(request.lineLimit)
        , rememberStates_(rememberStates) {}

    void chose(std::size_t gap, OperatorCode code) {
        line_.chose(gap, code);
        ++nodes_;
    }

    static constexpr bool kSeeksOneValue = true;
    Word sought() {
        nodes_ += kOperatorCodeCount; // the leaves tested, counted as if each were chosen
        return target_;
    }

    bool leaf(Word value) { return value == target_ && found(); }

    bool found() {
        if (sink_ != nullptr) {
            sink_->addLine(line_.line());
        }
        ++linesFound_;
        capped_ = budget_.spendAndCheckExhausted();
        return capped_;
    }

    template <typename Descend>
    bool afterSum(std::size_t start, Pending sign, Word closed, Descend descend) {
        if (counts_ != nullptr && counts_->covers(start)) {
            linesFound_ += counts_->count(start, sign, target_ - closed);
            return false;
        }
        SuffixFilters::Slot& slot = filters_.slotFor(start, sign);
        if (!slot.eligible) {
            return inNewTerm(start, kAnyTermLength, descend);
        }
        if (!slot.built() && slot.spent >= slot.threshold) {
            filters_.build(start);
        }
        if (slot.built()) {
            // The rest must add up to what is still missing from the target.
            const Word missing = target_ - closed;
            if (slot.split) {
                const std::uint32_t lengths = slot.split->lengthsReaching(missing);
                return lengths != 0 && inNewTerm(start, lengths, descend);
            }
            if (!slot.filter->mayContain(missing)) {
                return false;
            }
            const std::uint32_t lengths = termLengthsReaching(slot, missing);
            return lengths != 0 && inNewTerm(start, lengths, descend);
        }
        const std::uint64_t before = nodes_;
        const bool stop = inNewTerm(start, kAnyTermLength, descend);
        slot.spent += nodes_ - before;
        return stop;
    }

    // The term that starts at termStart_ may end after digit `gap` only if a term of that many
    // digits can lead to the target, and run on only if a longer one can.
    [[nodiscard]] bool mayEndTerm(std::size_t gap) const {
        return ((termLengths_ >> (gap - termStart_)) & 1U) != 0;
    }
    [[nodiscard]] bool mayContinueTerm(std::size_t gap) const {
        return (termLengths_ >> (gap - termStart_ + 1)) != 0;
    }

    // Bit k-1 set: the first term of the suffix may take k digits.
    static std::uint32_t termLengthsReaching(const SuffixFilters::Slot& slot, Word missing) {
        std::uint32_t lengths = 0;
        for (std::size_t k = 0; k < slot.byLength.size(); ++k) {
            if (slot.byLength[k].mayContain(missing)) {
                lengths |= std::uint32_t{1} << k;
            }
        }
        return lengths;
    }

    template <typename Descend>
    bool inNewTerm(std::size_t start, std::uint32_t lengths, Descend descend) {
        const std::size_t outerStart = termStart_;
        const std::uint32_t outerLengths = termLengths_;
        termStart_ = start;
        termLengths_ = lengths;
        const bool stop = descend();
        termStart_ = outerStart;
        termLengths_ = outerLengths;
        return stop;
    }

    bool zeroTermMayReach(std::size_t start, Word closed) {
        const Word missing = target_ - closed;
        if (missing == 0) {
            return true; // the term may run to the end
        }
        const std::size_t last = characters_.size() - 1;
        for (std::size_t next = start + 1; next < last; ++next) {
            for (Pending sign : {Pending::Plus, Pending::Minus}) {
                if (counts_ != nullptr && counts_->covers(next)) {
                    if (counts_->count(next, sign, missing) != 0) {
                        return true;
                    }
                    continue;
                }
                const SuffixFilters::Slot& slot = filters_.slotFor(next, sign);
                if (!slot.built() || slot.mayContain(missing)) {
                    return true;
                }
            }
        }
        // A + or - before the last digit leaves that digit alone as the last term.
        const Word lastDigit = filters_.digit(last);
        return start < last && (missing == lastDigit || missing == negate(lastDigit));
    }

    template <typename Descend> bool visit(std::size_t gap, const WalkState& s, Descend descend) {
        if (!rememberStates_ || gap + kMinRememberedSuffix > characters_.size()) {
            return descend();
        }
        if (const std::optional<std::uint32_t> known = known_.solutionsBelow(gap, s)) {
            linesFound_ += *known; // none when listing: only states without lines are kept
            return false;
        }
        const std::uint64_t before = linesFound_;
        const bool stop = descend();
        const std::uint64_t below = linesFound_ - before;
        // A listing keeps only the states with no line below: it must still hand over every
        // line of the others. A count keeps them all.
        // cppcheck-suppress knownConditionTrueFalse ; descend() adds the lines it finds
        if (!stop && (below == 0 || counts_ != nullptr)) {
            known_.remember(gap, s, static_cast<std::uint32_t>(below));
        }
        return stop;
    }

    [[nodiscard]] bool capped() const { return capped_; }
    [[nodiscard]] std::uint64_t linesFound() const { return linesFound_; }
    [[nodiscard]] std::uint64_t nodes() const { return nodes_; }
    [[nodiscard]] std::size_t deadStateMemoryBytes() const { return known_.memoryBytes(); }

private:
    Word target_;
    std::span<const std::string_view> characters_;
    SuffixFilters& filters_;
    SolutionSink* sink_; // none: only count the solutions
    SolutionLineBuilder line_;
    LineBudget budget_;
    std::uint64_t nodes_ = 0;
    std::uint64_t linesFound_ = 0;
    bool capped_ = false;
    bool rememberStates_;
    static constexpr std::uint32_t kAnyTermLength = ~std::uint32_t{0};
    std::size_t termStart_ = 0;                  // first digit of the term being built
    std::uint32_t termLengths_ = kAnyTermLength; // what it may still become, see mayEndTerm
    SubtreeCounts known_;

public:
    SuffixCounts* counts_ = nullptr; // only when counting: short suffixes are counted, not walked
};

std::vector<Word> digitValues(std::span<const std::string_view> characters) {
    // All characters are read before the search starts, left to right, so a non-digit is
    // reported as the leftmost one and before any line has been handed over.
    // A loop, not std::transform, which does not promise to go from left to right.
    std::vector<Word> digits;
    digits.reserve(characters.size());
    for (std::string_view character : characters) {
        // cppcheck-suppress useStlAlgorithm
        digits.push_back(static_cast<Word>(digitValue(character)));
    }
    return digits;
}

struct WalkResult {
    bool capped;
    std::uint64_t solutions;
};

WalkResult walkAll(const SearchRequest& request, SolutionSink* sink, const SearchTuning& tuning,
                   SearchStatistics* statistics) {
    const std::vector<std::string_view> characters = splitCharacters(request.digitText);
    checkSearchableLength(characters.size());
    const std::vector<Word> digits = digitValues(characters);

    SuffixFilters filters(digits, tuning);
    SolutionFinder finder(request, characters, filters, tuning.pruning, sink);
    std::optional<SuffixCounts> counts;
    if (sink == nullptr && tuning.pruning && tuning.countInBulk) {
        counts.emplace(digits, kMaxCountedSuffix);
        finder.counts_ = &*counts;
    }
    ExpressionWalk<SolutionFinder>(digits, finder).run({0, 0, digits.front(), Pending::Plus});

    if (statistics != nullptr) {
        statistics->nodes = finder.nodes();
        statistics->filtersBuilt = filters.built();
        statistics->filterMemoryBytes = filters.memoryBytes();
        statistics->deadStateMemoryBytes = finder.deadStateMemoryBytes();
    }
    return {finder.capped(), finder.linesFound()};
}

} // namespace

SearchOutcome depthFirstSearch(const SearchRequest& request, SolutionSink& sink,
                               const SearchTuning& tuning, SearchStatistics* statistics) {
    return walkAll(request, &sink, tuning, statistics).capped ? SearchOutcome::Capped
                                                              : SearchOutcome::Completed;
}

std::uint64_t depthFirstCount(std::int32_t targetValue, std::string_view digitText,
                              const SearchTuning& tuning, SearchStatistics* statistics) {
    return walkAll({targetValue, "", digitText, 0}, nullptr, tuning, statistics).solutions;
}

} // namespace digitry
