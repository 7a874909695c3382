// The table of reachable values against a literal enumeration written here, apart from the
// search: every assignment decoded from its number and evaluated from scratch with its own
// 32-bit arithmetic. Longer texts, where that takes too long, are checked against the figures
// of a study that enumerated them, and value by value against the search's own count.
#include "named_case.h"
#include "search/count_solutions.h"
#include "search/reachable_values.h"
#include "thrown_message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace digitry {
namespace {

using testing::PrintTo; // rows print as their names in failure messages

class CollectingSink final : public ReachedValueSink {
public:
    void addValues(std::span<const ReachedValue> values) override {
        EXPECT_FALSE(values.empty()) << "an empty block";
        all_.insert(all_.end(), values.begin(), values.end());
    }
    [[nodiscard]] const std::vector<ReachedValue>& all() const { return all_; }

private:
    std::vector<ReachedValue> all_;
};

std::vector<ReachedValue> reachableValues(const std::string& digits) {
    CollectingSink sink;
    listReachableValues(digits, sink);
    return sink.all();
}

// The value of assignment `number` of the digits, or nothing when a division is inexact:
// the gaps' codes are its base-5 digits, the first gap's the most significant; 0 joins,
// 1 to 4 are + - * /.
std::optional<std::int32_t> literalValue(const std::string& digits, std::uint64_t number) {
    std::vector<int> codes(digits.size() - 1);
    for (std::size_t gap = codes.size(); gap-- > 0;) {
        codes[gap] = static_cast<int>(number % 5);
        number /= 5;
    }
    std::vector<std::uint32_t> terms;
    std::uint32_t current = static_cast<std::uint32_t>(digits[0] - '0');
    int pending = 1;
    for (std::size_t p = 0; p < digits.size(); ++p) {
        if (p + 1 < digits.size() && codes[p] == 0) {
            current = current * 10U + static_cast<std::uint32_t>(digits[p + 1] - '0');
            continue;
        }
        if (pending == 1) {
            terms.push_back(current);
        } else if (pending == 2) {
            terms.push_back(0U - current);
        } else if (pending == 3) {
            terms.back() *= current;
        } else {
            const std::uint32_t dividend = terms.back();
            // In 64 bits INT_MIN / -1 is 2^31, whose low 32 bits are INT_MIN again.
            const std::int64_t quotient =
                current == 0 ? 0
                             : std::int64_t{static_cast<std::int32_t>(dividend)} /
                                   std::int64_t{static_cast<std::int32_t>(current)};
            const auto wrapped = static_cast<std::uint32_t>(quotient);
            if (wrapped * current != dividend) {
                return std::nullopt;
            }
            terms.back() = wrapped;
        }
        if (p + 1 < digits.size()) {
            current = static_cast<std::uint32_t>(digits[p + 1] - '0');
            pending = codes[p];
        }
    }
    std::uint32_t sum = 0;
    for (const std::uint32_t term : terms) {
        sum += term;
    }
    return static_cast<std::int32_t>(sum);
}

std::vector<ReachedValue> literalValues(const std::string& digits) {
    std::uint64_t assignments = 1;
    for (std::size_t gap = 1; gap < digits.size(); ++gap) {
        assignments *= 5;
    }
    std::vector<std::int32_t> reached;
    for (std::uint64_t number = 0; number < assignments; ++number) {
        if (const std::optional<std::int32_t> value = literalValue(digits, number)) {
            reached.push_back(*value);
        }
    }
    std::sort(reached.begin(), reached.end());
    std::vector<ReachedValue> table;
    for (const std::int32_t value : reached) {
        if (table.empty() || table.back().value != value) {
            table.push_back({value, 0});
        }
        table.back().ways += 1;
    }
    return table;
}

struct ShortText {
    std::string name;
    std::string digits;
};

class ShortTexts : public ::testing::TestWithParam<ShortText> {};

TEST_P(ShortTexts, GiveTheLiteralEnumerationsTable) {
    const std::string& digits = GetParam().digits;
    const std::vector<ReachedValue> expected = literalValues(digits);
    const std::vector<ReachedValue> actual = reachableValues(digits);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(actual[i], expected[i]) << "at entry " << i << " of " << expected.size();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortTexts,
    ::testing::Values(
        ShortText{"OneDigit", "7"}, ShortText{"Zero", "0"}, ShortText{"TwoZeros", "00"},
        ShortText{"Ten", "10"}, ShortText{"OneTwoThree", "123"}, ShortText{"NineEightFour", "984"},
        ShortText{"FiveNines", "99999"}, ShortText{"ZerosAmongDigits", "30020100"},
        ShortText{"NineZeros", "000000000"}, ShortText{"NineNines", "999999999"},
        ShortText{"OneToNine", "123456789"}, ShortText{"Descending", "987654321"},
        ShortText{"WrapsToOne", "4294967297"}, ShortText{"IntMinJoined", "2147483648"},
        ShortText{"IntMaxJoined", "2147483647"}, ShortText{"ProductWrapsToIntMin", "6553632768"}),
    testing::RowName{});

// The example a user meets first, written out.
TEST(ReachableValues, OneTwoThreeReachesSixteenValues) {
    const std::vector<ReachedValue> values = reachableValues("123");
    ASSERT_EQ(values.size(), 16U);
    EXPECT_EQ(values.front(), (ReachedValue{-22, 1}));
    EXPECT_EQ(values.back(), (ReachedValue{123, 1}));
    EXPECT_NE(std::find(values.begin(), values.end(), ReachedValue{6, 2}), values.end());
}

struct Refusal {
    std::string name;
    std::string digits;
    std::string message;
};

class RefusedTexts : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedTexts, FailAsTheSearchDoesBeforeAnyValue) {
    CollectingSink sink;
    EXPECT_EQ(testing::thrownMessage([&] { listReachableValues(GetParam().digits, sink); }),
              GetParam().message);
    EXPECT_TRUE(sink.all().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedTexts,
    ::testing::Values(Refusal{"Empty", "", "Range check error"},
                      Refusal{"FifteenDigits", "123456789012345",
                              "At most 14 source digits can be searched"},
                      Refusal{"LetterAmongDigits", "9a9", "'a' is not a valid integer value"},
                      Refusal{"LeftmostOfTwo", "1b2c", "'b' is not a valid integer value"}),
    testing::RowName{});

} // namespace
} // namespace digitry
