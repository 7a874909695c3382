#pragma once

#include <cstddef>
#include <cstdint>

namespace digitry::detail {

// What the term being built may still become: the lengths, in digits from its first, at which
// it may end, as the answers of the suffix it starts said when the walk entered it. Everything
// else is cut: a term that may not end there takes no + or - there, and one that may not be
// longer takes no join, * or /.
class TermLengths {
public:
    // Any length: for terms whose suffix is unchecked or has no answers yet (bit k-1: k digits).
    static constexpr std::uint32_t kAny = ~std::uint32_t{0};

    // May a + or - go into `gap`, ending the term there?
    [[nodiscard]] bool mayEnd(std::size_t gap) const {
        return ((lengths_ >> (gap - start_)) & 1U) != 0;
    }
    // May the term run on past `gap`?
    [[nodiscard]] bool mayContinue(std::size_t gap) const {
        return (lengths_ >> (gap - start_ + 1)) != 0;
    }

    // Whether the term being built is the first, outside every within().
    [[nodiscard]] bool inRoot() const { return depth_ == 0; }
    // Only in the first term: from now on it may take only `lengths` too.
    void narrowRoot(std::uint32_t lengths) { lengths_ &= lengths; }

    // Runs the walk of a term that starts at digit `start` and may take `lengths` (bit k-1: k
    // digits), then restores the term around it.
    template <typename Descend>
    bool within(std::size_t start, std::uint32_t lengths, Descend descend) {
        const std::size_t outerStart = start_;
        const std::uint32_t outerLengths = lengths_;
        start_ = start;
        lengths_ = lengths;
        ++depth_;
        const bool stop = descend();
        --depth_;
        start_ = outerStart;
        lengths_ = outerLengths;
        return stop;
    }

private:
    std::size_t start_ = 0;        // first digit of the term being built
    std::uint32_t lengths_ = kAny; // bit k-1: it may end after k digits
    std::size_t depth_ = 0;        // terms entered by within() and not yet left
};

} // namespace digitry::detail
