#pragma once

#include "search/rules/wrapping_arithmetic.h"

#include <bit>
#include <cstdint>

namespace digitry {

// divideExactly by one divisor, for the tables that divide thousands of values by the same
// number: a hardware division takes tens of cycles, this a shift, a multiplication and two
// compares. The divisor is 2^k * m with m odd; a dividend divides exactly when its low k bits
// are 0 and the rest is a multiple of m, which is when its product with m's inverse modulo 2^32
// is a quotient small enough to give the dividend back: |q| <= 2^31 / |m|. That product is then
// the quotient, INT_MIN / -1 wrapping to INT_MIN as divideExactly has it.
class ExactDivisor {
public:
    constexpr ExactDivisor()
        : ExactDivisor(Word{0}) {}
    constexpr explicit ExactDivisor(Word divisor)
        : divisor_(divisor) {
        if (divisor == 0) {
            return;
        }
        shift_ = static_cast<unsigned>(std::countr_zero(divisor));
        lowBits_ = (Word{1} << shift_) - 1U;
        const Word odd = toWord(toSigned(divisor) >> shift_);
        inverse_ = inverseOf(odd);
        const std::uint32_t magnitude = toSigned(odd) < 0 ? negate(odd) : odd;
        limit_ = (std::int64_t{1} << 31) / magnitude;
    }

    [[nodiscard]] constexpr Word divisor() const { return divisor_; }

    // The other way: the values u with u * divisor == product modulo 2^32. A nonzero divisor has
    // none unless the product's low k bits are 0, and then 2^k, productBase(product) + t *
    // 2^(32-k) for t below 2^k.
    [[nodiscard]] constexpr unsigned twos() const { return shift_; }
    [[nodiscard]] constexpr bool hasFactorsOf(Word product) const {
        return (product & lowBits_) == 0;
    }
    [[nodiscard]] constexpr Word productBase(Word product) const {
        return ((product >> shift_) * inverse_) & (~Word{0} >> shift_);
    }

    [[nodiscard]] constexpr Quotient divide(Word dividend) const {
        if (divisor_ == 0) {
            return {0, dividend == 0};
        }
        const Word quotient = toWord(toSigned(dividend) >> shift_) * inverse_;
        const bool exact =
            (dividend & lowBits_) == 0 && static_cast<std::uint64_t>(toSigned(quotient) + limit_) <=
                                              static_cast<std::uint64_t>(2 * limit_);
        return {quotient, exact};
    }

private:
    // Newton's iteration doubles the correct low bits of an odd number's inverse each time:
    // x = odd is right to 3 bits, five steps to 96.
    static constexpr Word inverseOf(Word odd) {
        Word x = odd;
        for (int step = 0; step < 5; ++step) {
            x *= 2U - odd * x;
        }
        return x;
    }

    Word divisor_;
    unsigned shift_ = 0;
    Word lowBits_ = 0;
    Word inverse_ = 0;
    std::int64_t limit_ = 0;
};

namespace exact_divisor_check {
constexpr bool agreesWithDivideExactly() {
    for (const Word divisor : division_properties::kGrid) {
        const ExactDivisor fast(divisor);
        for (const Word dividend : division_properties::kGrid) {
            for (const Word d : {dividend, dividend * 3U, dividend * 5U, dividend * 6U}) {
                const Quotient expected = divideExactly(d, divisor);
                const Quotient got = fast.divide(d);
                if (got.exact != expected.exact || (got.exact && got.value != expected.value)) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(agreesWithDivideExactly(), "ExactDivisor must divide as divideExactly does");
} // namespace exact_divisor_check

} // namespace digitry
