#pragma once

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

} // namespace digitry
