#include "cli/value_lines.h"

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstring>

namespace digitry::cli {

namespace {

// The longest line: an 11-character INT_MIN, a blank, up to 20 digits of ways and a line end.
constexpr std::size_t kLongestLine = 11 + 1 + 20 + 1;
// The last value's eight low digits are stored as one word, which may reach past the line.
constexpr std::size_t kWordSlack = 8;

// Steps below this are taken on the digits of the last value; a longer one is written anew.
// Most values of a large table follow the one before closely (at 63557993896884, 86 % by less
// than 10 and 99 % by less than 10000), and a step on the digits held in a word costs a few
// additions where writing a value anew costs a division for each digit. Re-measure with whole
// runs into a pipe (the --values cases of scripts/bench).
constexpr std::uint32_t kLongestDigitStep = 10000;

constexpr std::uint64_t kEachByte = 0x0101010101010101U;
constexpr std::uint64_t kTopBits = 0x80 * kEachByte;
constexpr std::uint32_t kLowPart = 100000000;

static_assert(std::endian::native == std::endian::little,
              "the digits of a word are stored in the order of its bytes");

// A number below 10^8 as its digits, one in each byte, the units in the lowest.
std::uint64_t digitBytes(std::uint32_t number) {
    std::uint64_t digits = 0;
    for (unsigned shift = 0; number != 0; shift += 8, number /= 10) {
        digits |= std::uint64_t{number % 10} << shift;
    }
    return digits;
}

// Digits as digitBytes holds them plus those of `step`, the carry out of the eighth in `carry`.
// Each digit is first raised by 0xF6, so that a byte reaches 256, and carries into the next as
// binary addition does, exactly when its decimal digit reaches 10; what did not carry keeps its
// top bit, and loses the 0xF6 again.
std::uint64_t addDigits(std::uint64_t digits, std::uint64_t step, bool& carry) {
    const std::uint64_t raised = digits + 0xF6 * kEachByte;
    const std::uint64_t sum = raised + step;
    carry = sum < raised;
    return sum - ((sum & kTopBits) >> 7) * 0xF6;
}

// The same for a difference: a byte that borrows wraps to 0xF6 or above, 10 too much for its
// digit under 256, and the top bit marks it.
std::uint64_t subtractDigits(std::uint64_t digits, std::uint64_t step, bool& borrow) {
    const std::uint64_t difference = digits - step;
    borrow = digits < step;
    return difference - ((difference & kTopBits) >> 7) * 0xF6;
}

// Values arrive in increasing order, mostly close together: a short step on the same side of
// zero is added to (or, below zero, taken from) the digits of the last value's magnitude, and
// any other value is split into digits anew.
void advanceTo(ValueLines::LastValue& last, std::int32_t value) {
    const std::uint32_t step =
        static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(last.value);
    if (last.started && value > last.value && (last.value >= 0 || value < 0) &&
        step < kLongestDigitStep) {
        // Most steps are one digit long.
        const std::uint64_t stepDigits = step < 10 ? step : digitBytes(step);
        bool carry = false;
        if (last.value >= 0) {
            last.low = addDigits(last.low, stepDigits, carry);
            last.high += carry ? 1 : 0;
        } else {
            last.low = subtractDigits(last.low, stepDigits, carry);
            last.high -= carry ? 1 : 0;
        }
        last.value = value;
        return;
    }
    const std::uint32_t magnitude =
        value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    last.high = magnitude / kLowPart;
    last.low = digitBytes(magnitude % kLowPart);
    last.value = value;
    last.started = true;
}

// The last value's text at `next`, where the end of the text returned.
char* writeValue(const ValueLines::LastValue& last, char* next) {
    if (last.value < 0) {
        *next++ = '-';
    }
    const std::uint64_t text = __builtin_bswap64(last.low | ('0' * kEachByte));
    if (last.high != 0) {
        next = std::to_chars(next, next + 2, last.high).ptr;
        std::memcpy(next, &text, sizeof text);
        return next + sizeof text;
    }
    // The digits that count, at least the units, without the zeros above them.
    const int length = last.low == 0 ? 1 : (71 - std::countl_zero(last.low)) / 8;
    const std::uint64_t shown = text >> (8 * (8 - length));
    std::memcpy(next, &shown, sizeof shown);
    return next + length;
}

} // namespace

void ValueLines::addValues(std::span<const ReachedValue> values) {
    text_.resize(values.size() * kLongestLine + kWordSlack);
    char* next = text_.data();
    char* const end = text_.data() + text_.size();
    // The last value in a local, whose fields the stores of the text cannot change, rather than
    // in a member read and written again around each character.
    LastValue last = last_;
    for (const ReachedValue& reached : values) {
        advanceTo(last, reached.value);
        next = writeValue(last, next);
        *next++ = ' ';
        if (reached.ways < 10) {
            *next++ = static_cast<char>('0' + reached.ways);
        } else {
            next = std::to_chars(next, end, reached.ways).ptr;
        }
        *next++ = '\n';
    }
    last_ = last;
    output_.writeLines({text_.data(), static_cast<std::size_t>(next - text_.data())});
}

} // namespace digitry::cli
