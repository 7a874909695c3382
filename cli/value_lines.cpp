#include "cli/value_lines.h"

#include <charconv>
#include <cstddef>

namespace digitry::cli {

namespace {

// The longest line: an 11-character INT_MIN, a blank, up to 20 digits of ways and a line end.
constexpr std::size_t kLongestLine = 11 + 1 + 20 + 1;

} // namespace

void ValueLines::addValues(std::span<const ReachedValue> values) {
    text_.resize(values.size() * kLongestLine);
    char* next = text_.data();
    char* const end = text_.data() + text_.size();
    for (const ReachedValue& reached : values) {
        next = std::to_chars(next, end, reached.value).ptr;
        *next++ = ' ';
        next = std::to_chars(next, end, reached.ways).ptr;
        *next++ = '\n';
    }
    output_.writeLines({text_.data(), static_cast<std::size_t>(next - text_.data())});
}

} // namespace digitry::cli
