#include "search/value_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace digitry {
namespace {

TEST(ValueFilter, NeverForgetsAValue) {
    std::mt19937 random(7);
    ValueFilter filter(1000, 4);
    std::vector<Word> values;
    for (int i = 0; i < 5000; ++i) {
        values.push_back(static_cast<Word>(random()));
        filter.insert(values.back());
    }
    for (Word value : values) {
        ASSERT_TRUE(filter.mayContain(value)) << value;
    }
}

} // namespace
} // namespace digitry
