/*
 * Checks 32-bit arithmetic that wraps around instead of overflowing: division that also reports
 * whether it was exact, and the appending of decimal digits to a number. Signed inputs are turned
 * into words for the calls and results are turned back for comparison.
 */
#include "named_case.h"
#include "search/rules/wrapping_arithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

struct Division {
    std::string name;
    std::int32_t dividend;
    std::int32_t divisor;
    // Compared only when exact is true; the 0 in the inexact rows is never read.
    std::int32_t quotient;
    bool exact;
};

class DividesExactly : public ::testing::TestWithParam<Division> {};

TEST_P(DividesExactly, QuotientAndExactness) {
    const Division& d = GetParam();
    const Quotient q = divideExactly(toWord(d.dividend), toWord(d.divisor));
    EXPECT_EQ(q.exact, d.exact);
    if (d.exact) {
        EXPECT_EQ(toSigned(q.value), d.quotient);
    }
}

// Zero by zero counts as exact with quotient 0, while nine by zero is inexact.
INSTANTIATE_TEST_SUITE_P(
    Cases, DividesExactly,
    ::testing::Values(Division{"Exact", 18, 3, 6, true}, Division{"Inexact", 2, 3, 0, false},
                      Division{"NegativeDividendExact", -8, 4, -2, true},
                      Division{"NegativeDividendInexact", -7, 2, 0, false},
                      Division{"ZeroByZero", 0, 0, 0, true}, Division{"NineByZero", 9, 0, 0, false},
                      Division{"ByMinusOne", 7, -1, -7, true},
                      // The quotient that overflows: wraps to INT_MIN and counts as exact.
                      Division{"IntMinByMinusOne", INT32_MIN, -1, INT32_MIN, true},
                      Division{"IntMinByTwo", INT32_MIN, 2, INT32_MIN / 2, true}),
    testing::RowName{});

TEST(JoinDigit, WrapsAroundLikeTheTenDigitExample) {
    // 4294967306 = 2^32 + 10
    Word number = 0;
    for (char c : std::string_view("4294967306")) {
        // Nine digits give 429496730; times ten is 4294967300, which wraps to 4, and adding the
        // last digit 6 makes 10.
        number = joinDigit(number, static_cast<Word>(c - '0'));
    }
    EXPECT_EQ(toSigned(number), 10);
}

} // namespace
} // namespace digitry
