/*
 * Tries the assignment numbers from 0 upwards, decodes each into operator codes, evaluates it from
 * the first digit and hands a line to the sink on a match. Only the buffers are reused from one
 * number to the next, so no result depends on an earlier one. evaluateAssignment runs the same
 * evaluation for a single set of codes.
 */
#include "search/reference/literal_search.h"

#include "search/rules/digit_text.h"
#include "search/rules/digit_value.h"
#include "search/rules/line_budget.h"
#include "search/rules/operator_code.h"
#include "search/rules/solution_line.h"
#include "search/rules/utf8_characters.h"
#include "search/rules/wrapping_arithmetic.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

namespace digitry::reference {

namespace {

// One division step as the rules word it, apart from the engine's divideExactly: a divisor other
// than 0 gives the dividend divided by it, truncated toward zero (done on 64 bits, where
// INT_MIN / -1 fits, then wrapped like every other result); a divisor of 0 gives 0. The step is
// exact where the quotient times the divisor, wrapped, gives the dividend back.
std::optional<Word> literalQuotient(Word dividend, Word divisor) {
    const std::int64_t t = toSigned(dividend);
    const std::int64_t d = toSigned(divisor);
    const std::int64_t q = d != 0 ? t / d : 0;
    const auto wrapped = static_cast<Word>(static_cast<std::uint64_t>(q));
    // For 7/2 the quotient 3 gives back 6, so the step is inexact. A divisor of 0 gives back 0, so
    // 0/0 is exact with value 0 while 5/0 is rejected. INT_MIN / -1 wraps back to INT_MIN and
    // counts as exact.
    if (static_cast<Word>(static_cast<std::uint64_t>(q * d)) != dividend) {
        return std::nullopt;
    }
    return wrapped;
}

Word valueAt(const std::vector<std::string_view>& characters, std::size_t p) {
    return static_cast<Word>(digitValue(characters[p]));
}

// The value of one assignment, or nothing when one of its divisions is inexact.
std::optional<Word> evaluate(const std::vector<std::string_view>& characters,
                             std::span<const OperatorCode> codes, std::vector<Word>& terms) {
    // Needs at least one character and a code for each gap. For 12*3-4 the terms go from 12 to 36,
    // then -4 is appended and the sum is 32.
    const std::size_t length = characters.size();
    terms.clear();
    Word current = valueAt(characters, 0);
    OperatorCode pending = OperatorCode::Add; // "none" combines like an addition
    for (std::size_t p = 0; p < length; ++p) {
        const bool lastCharacter = p + 1 == length;
        // A join leaves pending alone, so the operator before the number applies to the whole of
        // it once its last digit is in.
        if (!lastCharacter && codes[p] == OperatorCode::Join) {
            current = joinDigit(current, valueAt(characters, p + 1));
            continue;
        }
        switch (pending) {
        case OperatorCode::Join:
        case OperatorCode::Add:
            terms.push_back(current);
            break;
        case OperatorCode::Subtract:
            terms.push_back(negate(current));
            break;
        case OperatorCode::Multiply:
            // back() has a term to work on because pending starts as Add, which pushes the first
            // number before a * or / can be applied.
            terms.back() *= current;
            break;
        case OperatorCode::Divide: {
            const std::optional<Word> quotient = literalQuotient(terms.back(), current);
            if (!quotient) {
                return std::nullopt;
            }
            terms.back() = *quotient;
            break;
        }
        }
        if (!lastCharacter) {
            current = valueAt(characters, p + 1);
            // The code in this gap acts only when the number that starts after it is complete.
            pending = codes[p];
        }
    }
    return std::accumulate(terms.begin(), terms.end(), Word{0});
}

} // namespace

// Returns 5 to the power of gaps, which fits in 64 bits up to 27 gaps.
std::uint64_t assignmentCount(std::size_t gaps) {
    std::uint64_t count = 1;
    for (std::size_t i = 0; i < gaps; ++i) {
        count *= kOperatorCodeCount;
    }
    return count;
}

// Fills from the last gap, so the first gap is the most significant base-5 digit and counting up
// gives the order of the solution lines. With three gaps, number 7 decodes to Join, Add, Subtract.
void decodeAssignment(std::uint64_t number, std::span<OperatorCode> codes) {
    for (std::size_t gap = codes.size(); gap-- > 0;) {
        codes[gap] = static_cast<OperatorCode>(number % kOperatorCodeCount);
        number /= kOperatorCodeCount;
    }
}

// Unlike the search, this builds no DigitText first, so the caller must pass a non-empty text of
// digits with one code fewer than it has characters.
std::optional<std::int32_t> evaluateAssignment(std::string_view digitText,
                                               std::span<const OperatorCode> codes) {
    const std::vector<std::string_view> characters = splitCharacters(digitText);
    std::vector<Word> terms;
    const std::optional<Word> value = evaluate(characters, codes, terms);
    return value ? std::optional<std::int32_t>(toSigned(*value)) : std::nullopt;
}

SearchOutcome literalExpressionSearch(const SearchRequest& request, SolutionSink& sink) {
    const DigitText text(request.digitText);
    const std::vector<std::string_view>& characters = text.characters();

    // A single digit leaves no gaps; the count is then 1 and the digit itself is evaluated once.
    std::vector<OperatorCode> codes(characters.size() - 1);
    std::vector<Word> terms;
    terms.reserve(characters.size() + 1);
    LineBudget budget(request.lineLimit);
    const Word target = toWord(request.targetValue);

    const std::uint64_t count = assignmentCount(codes.size());
    for (std::uint64_t number = 0; number < count; ++number) {
        decodeAssignment(number, codes);
        const std::optional<Word> value = evaluate(characters, codes, terms);
        if (value && *value == target) {
            // The line goes out before the budget is charged, so the line that exhausts it is
            // still delivered. The outcome is then Capped even if no further assignment would
            // match.
            sink.addLine(solutionLine(characters, codes, request.targetText));
            if (budget.spendAndCheckExhausted()) {
                return SearchOutcome::Capped;
            }
        }
    }
    return SearchOutcome::Completed;
}

} // namespace digitry::reference
