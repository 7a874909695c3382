// The lines of reached values, whose text follows each value from the one before, against each
// value written on its own by snprintf: every way a step can change the text (a carry or borrow
// through every digit, into or out of the ninth and tenth digits, across zero, long steps) and
// the ends of the 32-bit range.
#include "cli/value_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace digitry::cli {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

std::string expectedLines(const std::vector<ReachedValue>& values) {
    std::string text;
    for (const ReachedValue& reached : values) {
        std::array<char, 64> line{};
        std::snprintf(line.data(), line.size(), "%" PRId32 " %" PRIu64 "\n", reached.value,
                      reached.ways);
        text += line.data();
    }
    return text;
}

// The lines that ValueLines writes for the values, handed over in blocks of `block`.
std::string writtenLines(const std::vector<ReachedValue>& values, std::size_t block) {
    std::FILE* const file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    {
        LineOutput output(::fileno(file), false);
        ValueLines lines(output);
        for (std::size_t done = 0; done < values.size(); done += block) {
            lines.addValues(std::span(values).subspan(done, std::min(block, values.size() - done)));
        }
        output.flush();
    }
    std::string text;
    std::rewind(file);
    std::array<char, 4096> chunk{};
    for (std::size_t n = 0; (n = std::fread(chunk.data(), 1, chunk.size(), file)) > 0;) {
        text.append(chunk.data(), n);
    }
    std::fclose(file);
    return text;
}

// Values in increasing order with ways of every length, from the set of them.
std::vector<ReachedValue> reached(const std::set<std::int64_t>& values) {
    static constexpr std::array<std::uint64_t, 7> kWays = {
        1, 9, 10, 99, 12345, 4294967295U, std::numeric_limits<std::uint64_t>::max()};
    std::vector<ReachedValue> result;
    for (const std::int64_t value : values) {
        if (value >= kMin && value <= kMax) {
            result.push_back({static_cast<std::int32_t>(value),
                              kWays[static_cast<std::uint64_t>(value) % kWays.size()]});
        }
    }
    return result;
}

TEST(ValueLines, EveryValueNearZeroAndEachPowerOfTen) {
    std::set<std::int64_t> values;
    for (std::int64_t value = -1100; value <= 1100; ++value) {
        values.insert(value);
    }
    for (std::int64_t power = 10; power <= 1000000000; power *= 10) {
        for (std::int64_t near = -3; near <= 3; ++near) {
            values.insert(power + near);
            values.insert(-power + near);
        }
        // Just below and above 10^k, 2 * 10^k ..., where carries run through every digit.
        values.insert(power * 2 - 1);
        values.insert(-power * 2 + 1);
    }
    for (const std::int64_t end : {kMin, kMin + 1, kMin + 2, kMax - 2, kMax - 1, kMax}) {
        values.insert(end);
    }
    const std::vector<ReachedValue> all = reached(values);
    EXPECT_EQ(writtenLines(all, 4096), expectedLines(all));
    EXPECT_EQ(writtenLines(all, 7), expectedLines(all));
}

TEST(ValueLines, StepsOfEveryLengthOnBothSides) {
    for (const std::int64_t step : {1, 3, 7, 9, 10, 11, 99, 100, 101, 999, 1001, 9998, 9999, 10000,
                                    10001, 123457, 99999999, 100000001}) {
        std::set<std::int64_t> values;
        // Across zero, across 10^8 and up to either end of the range.
        for (const std::int64_t start : {std::int64_t{-50} * step, std::int64_t{99999000} - step,
                                         std::int64_t{-100001000} - step, kMin, kMax - 50 * step}) {
            for (std::int64_t i = 0; i < 100; ++i) {
                values.insert(start + i * step);
            }
        }
        const std::vector<ReachedValue> all = reached(values);
        EXPECT_EQ(writtenLines(all, 13), expectedLines(all)) << "steps of " << step;
    }
}

// A step from below zero to above it, not through zero itself: of every length, split every way
// at its ends and middle. The digits of the last value count its magnitude down on one side of
// zero, and none of them are the next value's on the other.
TEST(ValueLines, StepsAcrossZeroOfEverySize) {
    std::vector<std::int64_t> steps;
    for (std::int64_t step = 2; step <= 30; ++step) {
        steps.push_back(step);
    }
    for (const std::int64_t step : {99, 100, 101, 999, 1000, 1001, 9998, 9999, 10000, 10001, 10002,
                                    123457, 99999999, 100000000, 100000001, 2147483647}) {
        steps.push_back(step);
    }
    for (const std::int64_t step : steps) {
        for (const std::int64_t below :
             {std::int64_t{1}, std::int64_t{2}, step / 2, step - 2, step - 1}) {
            if (below < 1 || below >= step) {
                continue;
            }
            // The values around the step too, so that it is taken from a value reached by a
            // short step of its own, and followed by one.
            const std::vector<ReachedValue> all =
                reached({-below - 1, -below, step - below, step - below + 1});
            EXPECT_EQ(writtenLines(all, 4096), expectedLines(all))
                << "from " << -below << " to " << step - below;
        }
    }
    const std::vector<ReachedValue> ends = reached({kMin, kMin + 1, kMax - 1, kMax});
    EXPECT_EQ(writtenLines(ends, 4096), expectedLines(ends));
}

TEST(ValueLines, UnevenStepsThroughTheWholeRange) {
    std::set<std::int64_t> values;
    std::uint64_t state = 12345;
    for (std::int64_t value = kMin; value <= kMax;) {
        values.insert(value);
        state = state * 6364136223846793005U + 1442695040888963407U;
        // Mostly short steps, now and then a long one, as in a table.
        const std::uint64_t draw = state >> 33;
        value += static_cast<std::int64_t>(draw % 16 == 0 ? draw % 40000000 : draw % 12000 + 1);
    }
    const std::vector<ReachedValue> all = reached(values);
    EXPECT_EQ(writtenLines(all, 4096), expectedLines(all));
}

} // namespace
} // namespace digitry::cli
