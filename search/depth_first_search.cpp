#include "search/depth_first_search.h"

#include "search/dead_states.h"
#include "search/digit_value.h"
#include "search/expression_walk.h"
#include "search/line_budget.h"
#include "search/searchable_length.h"
#include "search/solution_line.h"
#include "search/utf8_characters.h"
#include "search/value_filter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace digitry {

namespace {

// Suffixes up to this many digits get value sets; a set of 10 digits takes about 1 MB per sign.
// More would also break the sign rule of ValueCollector.
constexpr std::size_t kMaxFilteredSuffix = 10;
// The top few gaps have so few nodes that sets for their long suffixes would not pay.
constexpr std::size_t kUnfilteredPrefix = 4;

std::uint64_t powerOfFive(std::size_t exponent) {
    std::uint64_t power = 1;
    while (exponent-- > 0) {
        power *= kOperatorCodeCount;
    }
    return power;
}

// Collects every value an expression over a suffix can take, with its first term as it is
// and negated, in one walk: the negated first term changes the value by minus twice that term.
// That holds as long as the first term never reaches INT_MIN before a division, where negation
// and division would not commute; a term of up to 9 digits cannot (its factors of two stay
// below 2^30), which kMaxFilteredSuffix keeps true.
class ValueCollector {
public:
    ValueCollector(ValueFilter& plus, ValueFilter& minus)
        : plus_(plus)
        , minus_(minus) {}
    void chose(std::size_t /*gap*/, OperatorCode /*code*/) {}
    bool leaf(Word value) {
        plus_.insert(value);
        minus_.insert(firstTermOpen_ ? negate(value) : value - 2 * firstTerm_);
        return false;
    }
    template <typename Descend>
    bool afterSum(std::size_t /*start*/, Pending /*sign*/, Word closed, Descend descend) {
        if (!firstTermOpen_) {
            return descend();
        }
        firstTermOpen_ = false;
        firstTerm_ = closed;
        descend();
        firstTermOpen_ = true;
        return false;
    }
    static bool zeroTermMayReach(std::size_t /*start*/, Word /*closed*/) { return true; }
    template <typename Descend>
    bool visit(std::size_t /*gap*/, const WalkState& /*state*/, Descend descend) {
        return descend();
    }

private:
    ValueFilter& plus_;
    ValueFilter& minus_;
    bool firstTermOpen_ = true;
    Word firstTerm_ = 0;
};

// The value sets of the suffixes, one per start digit and sign of its first term. A set costs
// about as much to build as walking its suffix once, so it is built only after the search has
// spent that much below it without one: a search that ends early (a cap reached in the first
// subtrees) never pays for sets it would not use.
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
                slot.cost = powerOfFive(suffix - 1);
                slot.threshold = tuning.buildSetsAtOnce ? 0 : slot.cost;
            }
        }
    }

    struct Slot {
        std::optional<ValueFilter> filter;
        bool eligible = false;
        std::uint64_t cost = 0;      // leaves of the suffix: what building its set takes
        std::uint64_t threshold = 0; // build once this much has been spent without the set
        std::uint64_t spent = 0;     // nodes walked below this point without the set
    };

    Slot& slotFor(std::size_t start, Pending sign) {
        return slots_[start][sign == Pending::Minus ? 1 : 0];
    }

    // Builds the sets of both signs of the suffix at `start`; they take one walk together.
    void build(std::size_t start) {
        Slot& plus = slots_[start][0];
        Slot& minus = slots_[start][1];
        plus.filter.emplace(static_cast<std::size_t>(plus.cost));
        minus.filter.emplace(static_cast<std::size_t>(minus.cost));
        ValueCollector collector(*plus.filter, *minus.filter);
        const std::span<const Word> suffix = digits_.subspan(start);
        ExpressionWalk<ValueCollector>(suffix, collector)
            .run({0, 0, suffix.front(), Pending::Plus});
        built_ += 2;
        memoryBytes_ += plus.filter->memoryBytes() + minus.filter->memoryBytes();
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

// States are remembered only where the subtree below them is large enough to be worth a
// table look-up: at least this many digits still to come.
constexpr std::size_t kMinRememberedSuffix = 8;

class SolutionFinder {
public:
    SolutionFinder(const SearchRequest& request, std::span<const std::string_view> characters,
                   SuffixFilters& filters, bool rememberDeadStates, SolutionSink& sink)
        : target_(toWord(request.targetValue))
        , targetText_(request.targetText)
        , characters_(characters)
        , codes_(characters.size() - 1)
        , filters_(filters)
        , sink_(sink)
        , budget_(request.lineLimit)
        , rememberDeadStates_(rememberDeadStates) {}

    void chose(std::size_t gap, OperatorCode code) {
        codes_[gap] = code;
        if (gap + 2 < characters_.size()) {
            ++nodes_; // the last gap's leaves are counted by sought()
        }
    }

    static constexpr bool kSeeksOneValue = true;
    Word sought() {
        nodes_ += kOperatorCodeCount; // the leaves tested, counted as if each were chosen
        return target_;
    }

    bool leaf(Word value) { return value == target_ && found(); }

    bool found() {
        sink_.addLine(solutionLine(characters_, codes_, targetText_));
        ++linesFound_;
        capped_ = budget_.spendAndCheckExhausted();
        return capped_;
    }

    template <typename Descend>
    bool afterSum(std::size_t start, Pending sign, Word closed, Descend descend) {
        SuffixFilters::Slot& slot = filters_.slotFor(start, sign);
        if (!slot.eligible) {
            return descend();
        }
        if (!slot.filter && slot.spent >= slot.threshold) {
            filters_.build(start);
        }
        if (slot.filter) {
            // The rest must add up to what is still missing from the target.
            return slot.filter->mayContain(target_ - closed) && descend();
        }
        const std::uint64_t before = nodes_;
        const bool stop = descend();
        slot.spent += nodes_ - before;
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
                const SuffixFilters::Slot& slot = filters_.slotFor(next, sign);
                if (!slot.filter || slot.filter->mayContain(missing)) {
                    return true;
                }
            }
        }
        // A + or - before the last digit leaves that digit alone as the last term.
        const Word lastDigit = filters_.digit(last);
        return start < last && (missing == lastDigit || missing == negate(lastDigit));
    }

    template <typename Descend> bool visit(std::size_t gap, const WalkState& s, Descend descend) {
        if (!rememberDeadStates_ || gap + kMinRememberedSuffix > characters_.size()) {
            return descend();
        }
        if (dead_.contains(gap, s)) {
            return false;
        }
        const std::size_t before = linesFound_;
        const bool stop = descend();
        // cppcheck-suppress knownConditionTrueFalse ; descend() adds the lines it finds
        if (!stop && linesFound_ == before) {
            dead_.insert(gap, s);
        }
        return stop;
    }

    [[nodiscard]] bool capped() const { return capped_; }
    [[nodiscard]] std::uint64_t nodes() const { return nodes_; }
    [[nodiscard]] std::size_t deadStateMemoryBytes() const { return dead_.memoryBytes(); }

private:
    Word target_;
    std::string_view targetText_;
    std::span<const std::string_view> characters_;
    std::vector<OperatorCode> codes_;
    SuffixFilters& filters_;
    SolutionSink& sink_;
    LineBudget budget_;
    std::uint64_t nodes_ = 0;
    std::size_t linesFound_ = 0;
    bool capped_ = false;
    bool rememberDeadStates_;
    DeadStates dead_;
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

} // namespace

SearchOutcome depthFirstSearch(const SearchRequest& request, SolutionSink& sink,
                               const SearchTuning& tuning, SearchStatistics* statistics) {
    const std::vector<std::string_view> characters = splitCharacters(request.digitText);
    checkSearchableLength(characters.size());
    const std::vector<Word> digits = digitValues(characters);

    SuffixFilters filters(digits, tuning);
    SolutionFinder finder(request, characters, filters, tuning.pruning, sink);
    ExpressionWalk<SolutionFinder>(digits, finder).run({0, 0, digits.front(), Pending::Plus});

    if (statistics != nullptr) {
        statistics->nodes = finder.nodes();
        statistics->filtersBuilt = filters.built();
        statistics->filterMemoryBytes = filters.memoryBytes();
        statistics->deadStateMemoryBytes = finder.deadStateMemoryBytes();
    }
    return finder.capped() ? SearchOutcome::Capped : SearchOutcome::Completed;
}

} // namespace digitry
