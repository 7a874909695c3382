// Any digit text of up to 14 characters and any target: the program's engine, in each of its
// switch settings, must hand over exactly the lines, outcome and error of a trusted search. Up to
// 8 characters that is the literal reference; beyond, where the reference takes seconds to a
// minute, the plain walk, which shares no code with the engine and which the differential
// tests check against the literal reference up to 12 digits.
//
// Input: 4 bytes of target, 1 byte of control, then the text, one byte per character. The
// control byte picks the line limit, whether the target is one some assignment reaches, and
// whether the text may run past 8 characters: long texts take seconds each here, so half the
// inputs stay short and quick. Most text bytes become digits so that searches have something
// to find; a few become whole UTF-8 characters, well-formed or not, and bytes from 250 up stay
// as they are, to reach the non-digit errors.
#include "named_switches.h"
#include "search/engine/engine_search.h"
#include "search/reference/literal_search.h"
#include "search/reference/plain_walk.h"
#include "search/solution_sink.h"
#include "search/utf8_characters.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kLimits[] = {0, 1, 2, 5, 100, 3, 0, 100};
// A long text may have millions of lines (14 zeros have 1 220 703 125 for 0: every assignment),
// more than a fuzzer can afford to build on every run; a few thousand already pass every kind
// of subtree.
constexpr std::size_t kLongTextLimits[] = {1, 2, 5, 100, 3, 5000, 100, 1000};
constexpr std::size_t kMaxCharacters = 14;
constexpr std::size_t kMaxReferenceCharacters = 8;

// Bytes 230 to 249: what a paste can bring into the digit field.
constexpr std::string_view kOddCharacters[] = {
    "\xc3\xa9",         // e acute
    "\xd9\xa3",         // Arabic-Indic digit three
    "\xef\xbc\x91",     // fullwidth digit one
    "\xe2\x82\xac",     // euro sign
    "\xf0\x9f\x98\x80", // an emoji, four bytes
    "\xe0\x80\xb1",     // overlong '1' in three bytes
    "\xf0\x80\x80\xb1", // overlong '1' in four bytes
    "\xc0\xb1",         // overlong '1' in two bytes
    "\xed\xa0\x80",     // a surrogate
    "\xf4\x90\x80\x80", // past U+10FFFF
    "\xe2\x82",         // a sequence cut short
    "\x80",             // a continuation byte alone
    " ",
    "+",
    "-",
    "a",
    "x",
    "\x7f",
    std::string_view("\0", 1),
    "\xd9", // a lead byte alone
};

std::string textFrom(const std::uint8_t* data, std::size_t size, std::size_t maxCharacters) {
    std::string text;
    for (std::size_t i = 0; i < size && i < maxCharacters; ++i) {
        const std::uint8_t byte = data[i];
        if (byte < 230) {
            text.push_back(static_cast<char>('0' + byte % 10));
        } else if (byte < 250) {
            text.append(kOddCharacters[byte - 230]);
        } else {
            text.push_back(static_cast<char>(byte));
        }
    }
    return text;
}

// What a search showed, in little memory: a 14-digit text can have millions of lines.
struct Digest {
    std::optional<digitry::SearchOutcome> outcome;
    std::uint64_t lines = 0;
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a over the lines and their ends
    std::string error;
    bool operator==(const Digest&) const = default;
};

class DigestSink final : public digitry::SolutionSink {
public:
    explicit DigestSink(Digest& digest)
        : digest_(digest) {}
    void addLine(const std::string& line) override {
        for (const char c : line) {
            mix(static_cast<unsigned char>(c));
        }
        mix('\n');
        ++digest_.lines;
    }

private:
    void mix(unsigned char byte) { digest_.hash = (digest_.hash ^ byte) * 1099511628211ULL; }
    Digest& digest_;
};

template <typename Engine> Digest digestOf(Engine engine, const digitry::SearchRequest& request) {
    Digest digest;
    DigestSink sink(digest);
    try {
        digest.outcome = engine(request, sink);
    } catch (const std::exception& error) {
        digest.error = error.what();
    }
    return digest;
}

Digest searchWith(const digitry::detail::EngineSwitches& switches,
                  const digitry::SearchRequest& request) {
    return digestOf(
        [&](const digitry::SearchRequest& r, digitry::SolutionSink& s) {
            return digitry::detail::engineSearch(r, s, switches);
        },
        request);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    std::uint32_t rawTarget = 0;
    std::memcpy(&rawTarget, data, sizeof rawTarget);
    const std::uint8_t control = data[4];
    const bool mayBeLong = (control & 0x40U) != 0;
    const std::string digits =
        textFrom(data + 5, size - 5, mayBeLong ? kMaxCharacters : kMaxReferenceCharacters);

    std::int32_t target = static_cast<std::int32_t>(rawTarget);
    if ((control & 0x80U) != 0 && !digits.empty()) {
        // A target that some assignment reaches, chosen by the target bytes.
        std::vector<digitry::OperatorCode> codes(digits.size() - 1);
        digitry::reference::decodeAssignment(rawTarget, codes);
        try {
            target = digitry::reference::evaluateAssignment(digits, codes).value_or(target);
        } catch (const std::exception&) {
            // not all digits; the error is what the searches must agree on
        }
    }
    const std::string targetText = std::to_string(target);
    const bool referenceIsQuick =
        digitry::splitCharacters(digits).size() <= kMaxReferenceCharacters;
    const digitry::SearchRequest request{
        target, targetText, digits, (referenceIsQuick ? kLimits : kLongTextLimits)[control % 8]};

    const Digest expected = digestOf(referenceIsQuick ? &digitry::reference::literalExpressionSearch
                                                      : &digitry::reference::plainWalkSearch,
                                     request);
    for (const digitry::testing::NamedSwitches& t : digitry::testing::kAllSwitches) {
        if (searchWith(t.switches, request) != expected) {
            std::abort();
        }
    }
    return 0;
}
