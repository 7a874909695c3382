#pragma once

#include <array>
#include <cstdint>

namespace digitry {

// Expression values wrap around modulo 2^32. Signed overflow is undefined in C++, so every
// step is done on the unsigned pattern and only read as signed where the sign matters.
using Word = std::uint32_t;

constexpr Word toWord(std::int32_t value) {
    return static_cast<Word>(value);
}
constexpr std::int32_t toSigned(Word word) {
    return static_cast<std::int32_t>(word);
}

// One more digit on the right of a joined number.
constexpr Word joinDigit(Word number, Word digit) {
    return number * 10U + digit;
}

constexpr Word negate(Word value) {
    return Word{0} - value;
}

struct Quotient {
    Word value;
    bool exact;
};

// Division truncated toward zero, accepted only when quotient times divisor gives the dividend
// back. A zero divisor gives the quotient 0, so only 0/0 passes. The one quotient that does not
// fit, INT_MIN / -1, wraps to INT_MIN and passes like every wrapped product.
constexpr Quotient divideExactly(Word dividend, Word divisor) {
    if (divisor == 0) {
        return {0, dividend == 0};
    }
    const Word quotient =
        toSigned(divisor) == -1 ? negate(dividend) : toWord(toSigned(dividend) / toSigned(divisor));
    return {quotient, quotient * divisor == dividend};
}

// The term that a factor waiting for a * (or, where `divide`, a /) makes with the number
// after it: the product, or the quotient, exact or not.
constexpr Quotient termWith(Word factor, bool divide, Word number) {
    return divide ? divideExactly(factor, number) : Quotient{factor * number, true};
}

// What the term tables and the engine rely on of the rule above, checked on a grid of dividends
// and divisors that takes in 0, +-1, powers of two, INT_MIN, INT_MAX and their neighbours:
// - An exact quotient times the divisor gives the dividend, so a quotient has one dividend:
//   search/terms/term_tables.cpp and search/engine/live_sets.cpp go back from a quotient to it.
// - By 0, only 0 divides exactly: the same two, and the levels a live set keeps whole.
// - Division truncates toward zero, so negating the dividend negates the quotient and keeps its
//   exactness, for every dividend but INT_MIN (which is its own negation):
//   search/terms/term_tables.cpp reads a minus table as the plus table negated, up to the first
//   level that holds INT_MIN.
namespace division_properties {
inline constexpr std::array<Word, 22> kGrid = {
    0U,          1U,          2U,          3U,          4U,          6U,
    7U,          8U,          10U,         12U,         1U << 30,    (1U << 30) + 1U,
    0x7FFFFFFFU, 0x80000000U, 0x80000001U, 0xC0000000U, 0xFFFFFFF4U, 0xFFFFFFF8U,
    0xFFFFFFFAU, 0xFFFFFFFCU, 0xFFFFFFFEU, 0xFFFFFFFFU,
};
constexpr bool holdEverywhere() {
    for (const Word dividend : kGrid) {
        for (const Word divisor : kGrid) {
            const Quotient q = divideExactly(dividend, divisor);
            if (q.exact && q.value * divisor != dividend) {
                return false;
            }
            if (divisor == 0 && q.exact != (dividend == 0)) {
                return false;
            }
            const Quotient negated = divideExactly(negate(dividend), divisor);
            if (dividend != 0x80000000U &&
                (negated.exact != q.exact || negated.value != negate(q.value))) {
                return false;
            }
        }
    }
    return true;
}
static_assert(holdEverywhere(), "the engine relies on these properties of divideExactly");
} // namespace division_properties

} // namespace digitry
