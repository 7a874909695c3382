// The table of reachable values against a literal enumeration: every assignment decoded from
// its number and evaluated from scratch by the literal reference (search/reference/), which
// shares no code with the tables. Longer texts, where that takes too long, are checked against
// the figures of a study that enumerated them, and value by value against the search's own
// count.
#include "named_case.h"
#include "search/count_solutions.h"
#include "search/reachable_values.h"
#include "search/reference/literal_search.h"
#include "thrown_message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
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

// Every assignment of the digits decoded from its number and evaluated from scratch by the
// literal reference, the values counted.
std::vector<ReachedValue> literalValues(const std::string& digits) {
    std::vector<OperatorCode> codes(digits.size() - 1);
    std::vector<std::int32_t> reached;
    for (std::uint64_t number = 0; number < reference::assignmentCount(codes.size()); ++number) {
        reference::decodeAssignment(number, codes);
        if (const std::optional<std::int32_t> value =
                reference::evaluateAssignment(digits, codes)) {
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

struct LongText {
    std::string name;
    std::string digits;
    std::size_t distinctValues;
    std::uint64_t validAssignments;
};

// The values to ask the search's own count about: the ends, the value of most ways, values
// where the table is known to hold a value of INT_MIN's quotients, a sample, and as many
// values that the table leaves out (next to ones it holds).
std::vector<std::int32_t> valuesToCount(const std::vector<ReachedValue>& table,
                                        const std::vector<std::int32_t>& chosen) {
    std::vector<std::int32_t> values = chosen;
    values.push_back(table.front().value);
    values.push_back(table.back().value);
    values.push_back(std::max_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
                         return a.ways < b.ways;
                     })->value);
    std::mt19937 random(20261226);
    std::uniform_int_distribution<std::size_t> pick(0, table.size() - 1);
    for (int sample = 0; sample < 12; ++sample) {
        const ReachedValue& held = table[pick(random)];
        values.push_back(held.value);
        if (held.value != std::numeric_limits<std::int32_t>::max()) {
            values.push_back(held.value + 1); // absent unless the table holds it too
        }
    }
    return values;
}

std::uint64_t waysIn(const std::vector<ReachedValue>& table, std::int32_t value) {
    const auto found =
        std::lower_bound(table.begin(), table.end(), value,
                         [](const ReachedValue& entry, std::int32_t v) { return entry.value < v; });
    return found != table.end() && found->value == value ? found->ways : 0;
}

class LongTexts : public ::testing::TestWithParam<LongText> {};

// Figures of a study that enumerated each text in full (all zeros: every assignment is valid).
TEST_P(LongTexts, HoldTheEnumeratedFiguresAndTheSearchsCounts) {
    const LongText& text = GetParam();
    const std::vector<ReachedValue> table = reachableValues(text.digits);
    ASSERT_EQ(table.size(), text.distinctValues);
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        ASSERT_TRUE(i == 0 || table[i - 1].value < table[i].value) << "not in order at " << i;
        ASSERT_GT(table[i].ways, 0U);
        total += table[i].ways;
    }
    EXPECT_EQ(total, text.validAssignments);
    for (const std::int32_t value : valuesToCount(table, {})) {
        EXPECT_EQ(waysIn(table, value), countSolutions(std::to_string(value), text.digits))
            << "value " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, LongTexts,
    ::testing::Values(LongText{"Counting", "12345678901234", 1548106, 128288348},
                      LongText{"CountingDown", "98765432109876", 2190004, 146117363},
                      LongText{"Nines", "99999999999999", 152644, 593508049},
                      LongText{"MostlyZeros", "00004002004000", 475, 825409495},
                      LongText{"EvenDigits", "24680246802468", 948391, 209899227},
                      LongText{"MostValues", "63557993896884", 5847832, 205309190},
                      // 0/0 is exact: all 5^13 assignments make 0, the most ways a value has.
                      LongText{"AllZeros", "00000000000000", 1, 1220703125}),
    testing::RowName{});

// A minus before INT_MIN leaves it INT_MIN, so that 0-2147483648/2 is INT_MIN/2 again, not
// the negation of 0+2147483648/2; and a product that wraps to INT_MIN is a dividend too.
// (INT_MIN / -1 cannot happen here: a divisor of -1 is a joined 4294967295, and INT_MIN
// before it takes ten more digits.)
struct IntMinText {
    std::string name;
    std::string digits;
    std::vector<std::int32_t> values;
};

class IntMinCases : public ::testing::TestWithParam<IntMinText> {};

TEST_P(IntMinCases, AreCountedAsTheSearchCountsThem) {
    const IntMinText& text = GetParam();
    const std::vector<ReachedValue> table = reachableValues(text.digits);
    for (const std::int32_t value : valuesToCount(table, text.values)) {
        EXPECT_EQ(waysIn(table, value), countSolutions(std::to_string(value), text.digits))
            << "value " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IntMinCases,
    ::testing::Values(
        IntMinText{"JoinedAfterZero", "021474836482", {-1073741824, 1073741824}},
        IntMinText{"JoinedAfterDigits",
                   "9921474836484",
                   {-536870912, 536870912, -536870903, 536870921, -536870813}},
        IntMinText{"WrappedProduct", "06553632768256", {-8388608, 8388608, 0, -2147483647 - 1}},
        // INT_MAX+1: a sum that wraps exactly onto INT_MIN, at the seam of the
        // sorted sums.
        IntMinText{"SumWrapsToIntMin", "21474836471", {-2147483647 - 1, 2147483647, 2147483646}}),
    testing::RowName{});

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
