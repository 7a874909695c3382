// Any digit text of up to 14 characters and any target: the program's engine, in each of its
// switch settings, must hand over exactly the lines, outcome and error of a trusted search. Up to
// 6 characters that is the literal reference. Beyond, a text with a character that is not a
// digit must end in the plain walk's error (found before any walking), and one of digits is
// checked against the fuzzer's own bounded walk (bounded_walk.h): every line it found, in
// order, and, where it stopped on its budget, no line before the place it stopped. Unpruned
// walks about as far as it does, so it is run only where the bounded walk finished.
//
// Input: 4 bytes of target, 1 byte of control, then the text, one byte per character. The
// control byte picks the line limit, whether the target is one some assignment reaches, and
// whether the text may run past 8 characters (up to 8, any limit, none included). Most text
// bytes become digits so that searches have something to find; a few become whole UTF-8
// characters, well-formed or not, and bytes from 250 up stay as they are, to reach the non-digit
// errors.
#include "bounded_walk.h"
#include "named_switches.h"
#include "search/engine/engine_search.h"
#include "search/reference/literal_search.h"
#include "search/reference/plain_walk.h"
#include "search/rules/solution_sink.h"
#include "search/rules/utf8_characters.h"
#include "search_transcript.h"
#include "transcript_digest.h"

#include <algorithm>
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
constexpr std::size_t kMaxShortCharacters = 8;
// The literal reference evaluates 5^(n-1) assignments from scratch: at 8 characters that was a
// third of the fuzzer's time, and the bounded walk sees every assignment of up to 9 anyway.
constexpr std::size_t kMaxReferenceCharacters = 6;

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

// The bounded walk's budget of gap choices: a few milliseconds uninstrumented. A 14-digit text
// has up to 1.5 billion, so a long text is checked in full only where its lines come early;
// more budget checks further into the others at the cost of executions a second (scripts/fuzz
// prints them).
constexpr std::uint64_t kWalkBudget = 1'000'000;

digitry::testing::TranscriptDigest digestWith(const digitry::detail::EngineSwitches& switches,
                                              const digitry::SearchRequest& request) {
    return digitry::testing::digestOf(
        [&](const digitry::SearchRequest& r, digitry::SolutionSink& s) {
            return digitry::detail::engineSearch(r, s, switches);
        },
        request);
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the engine's lines are what the bounded walk allows: its lines first, then, where it
// stopped on its budget, only lines from the place it stopped on.
bool agreesWithWalk(const digitry::testing::SearchTranscript& engine,
                    const digitry::fuzz::BoundedWalkResult& walk,
                    const digitry::SearchRequest& request) {
    if (!engine.error.empty() || !engine.outcome) {
        return false;
    }
    const std::size_t found = walk.lines.size();
    const bool capped = request.lineLimit != 0 && engine.lines.size() == request.lineLimit;
    if (*engine.outcome !=
            (capped ? digitry::SearchOutcome::Capped : digitry::SearchOutcome::Completed) ||
        engine.lines.size() < found ||
        !std::equal(walk.lines.begin(), walk.lines.end(), engine.lines.begin())) {
        return false;
    }
    if (walk.finished) {
        return engine.lines.size() == found;
    }
    if (engine.lines.size() == found) {
        return true;
    }
    std::vector<int> next =
        digitry::fuzz::codesOfLine(engine.lines[found], request.digitText.size());
    next.resize(std::min(next.size(), walk.stoppedAt.size()));
    return !std::lexicographical_compare(next.begin(), next.end(), walk.stoppedAt.begin(),
                                         walk.stoppedAt.end());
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
        textFrom(data + 5, size - 5, mayBeLong ? kMaxCharacters : kMaxShortCharacters);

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
    const std::size_t characters = digitry::splitCharacters(digits).size();
    const bool referenceIsQuick = characters <= kMaxReferenceCharacters;
    const digitry::SearchRequest request{
        target, targetText, digits,
        (characters <= kMaxShortCharacters ? kLimits : kLongTextLimits)[control % 8]};

    if (referenceIsQuick || !allDigits(digits)) {
        const digitry::testing::TranscriptDigest expected = digitry::testing::digestOf(
            referenceIsQuick ? &digitry::reference::literalExpressionSearch
                             : &digitry::reference::plainWalkSearch,
            request);
        const auto check = [&](const auto& settings) {
            for (const digitry::testing::NamedSwitches& t : settings) {
                if (digestWith(t.switches, request) != expected) {
                    std::abort();
                }
            }
        };
        check(digitry::testing::kAllSwitches);
        // Cheap beside the reference, and each takes the engine down a path of its own.
        check(digitry::testing::kExtremeTunings);
        return 0;
    }
    const digitry::fuzz::BoundedWalkResult walk =
        digitry::fuzz::boundedWalk(digits, target, targetText, request.lineLimit, kWalkBudget);
    for (const digitry::testing::NamedSwitches& t : digitry::testing::kAllSwitches) {
        if (t.switches.pruning || walk.finished) {
            const digitry::testing::SearchTranscript engine = digitry::testing::transcriptOf(
                [&](const digitry::SearchRequest& r, digitry::SolutionSink& s) {
                    return digitry::detail::engineSearch(r, s, t.switches);
                },
                request);
            if (!agreesWithWalk(engine, walk, request)) {
                std::abort();
            }
        }
    }
    return 0;
}
