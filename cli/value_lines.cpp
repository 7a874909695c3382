#include "cli/value_lines.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>

namespace digitry::cli {

namespace {

// The longest line: an 11-character INT_MIN, a blank, up to 20 digits of ways and a line end.
constexpr std::size_t kLongestLine = 11 + 1 + 20 + 1;

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr std::array<std::uint32_t, 10> kPowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The number of decimal digits, from the number of bits: 1233 / 4096 is just above log10(2),
// so the estimate is the length or one more, and one comparison settles it. 0 counts as 1.
std::size_t decimalLength(std::uint32_t number) {
    const std::uint32_t atLeastOne = number | 1U;
    const auto estimate = static_cast<std::size_t>(std::bit_width(atLeastOne) * 1233U >> 12);
    return estimate + 1 - (atLeastOne < kPowersOfTen[estimate] ? 1 : 0);
}

// The decimal digits of `number`, two at a time from the right, after its length. A table of
// millions of lines spent as much on std::to_chars as on finding its values; this takes about
// a third of its instructions (callgrind on digitry-solve --values 63557993896884).
char* writeDecimal(char* out, std::uint32_t number) {
    char* const end = out + decimalLength(number);
    char* next = end;
    while (number >= 100) {
        next -= 2;
        std::memcpy(next, &kDigitPairs[std::size_t{2} * (number % 100)], 2);
        number /= 100;
    }
    if (number >= 10) {
        std::memcpy(next - 2, &kDigitPairs[std::size_t{2} * number], 2);
    } else {
        next[-1] = static_cast<char>('0' + number);
    }
    return end;
}

} // namespace

void ValueLines::addValues(std::span<const ReachedValue> values) {
    text_.resize(values.size() * kLongestLine);
    char* next = text_.data();
    char* const end = text_.data() + text_.size();
    for (const ReachedValue& reached : values) {
        auto magnitude = static_cast<std::uint32_t>(reached.value);
        if (reached.value < 0) {
            *next++ = '-';
            magnitude = 0U - magnitude;
        }
        next = writeDecimal(next, magnitude);
        *next++ = ' ';
        next = reached.ways <= std::numeric_limits<std::uint32_t>::max()
                   ? writeDecimal(next, static_cast<std::uint32_t>(reached.ways))
                   : std::to_chars(next, end, reached.ways).ptr;
        *next++ = '\n';
    }
    output_.writeLines({text_.data(), static_cast<std::size_t>(next - text_.data())});
}

} // namespace digitry::cli
