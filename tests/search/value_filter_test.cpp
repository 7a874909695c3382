/*
 * Inserts 5000 random values into one filter, then checks that it may contain each of them; wrong
 * positives are not tested.
 */
#include "search/engine/value_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace digitry::detail {
namespace {

TEST(ValueFilter, NeverForgetsAValue) {
    // The fixed seed repeats the same values every run.
    std::mt19937 random(7);
    ValueFilter set(1000, 4);
    std::vector<Word> values;
    for (int i = 0; i < 5000; ++i) {
        values.push_back(static_cast<Word>(random()));
        set.insert(values.back());
    }
    for (Word value : values) {
        ASSERT_TRUE(set.mayContain(value)) << value;
    }
}

} // namespace
} // namespace digitry::detail
