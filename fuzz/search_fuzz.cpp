// Any digit text of up to 8 characters and any target: the program's engine, in each of its
// tunings, must hand over exactly the lines, outcome and error of the literal reference.
//
// Input: 4 bytes of target, 1 byte choosing the line limit and how the target is picked, then
// the text. Most text bytes become digits so that searches have something to find; bytes from
// 250 up stay as they are, to reach the non-digit errors and multi-byte characters.
#include "search/depth_first_search.h"
#include "search/literal_search.h"
#include "search_transcript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLimits[] = {0, 1, 2, 5, 100, 3, 0, 100};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    std::uint32_t rawTarget = 0;
    std::memcpy(&rawTarget, data, sizeof rawTarget);
    const std::uint8_t control = data[4];
    std::string digits;
    for (std::size_t i = 5; i < size && digits.size() < 8; ++i) {
        digits.push_back(data[i] < 250 ? static_cast<char>('0' + data[i] % 10)
                                       : static_cast<char>(data[i]));
    }

    std::int32_t target = static_cast<std::int32_t>(rawTarget);
    if ((control & 0x80U) != 0 && !digits.empty()) {
        // A target that some assignment reaches, chosen by the target bytes.
        std::vector<digitry::OperatorCode> codes(digits.size() - 1);
        std::uint32_t choice = rawTarget;
        for (digitry::OperatorCode& code : codes) {
            code = static_cast<digitry::OperatorCode>(choice % 5);
            choice /= 5;
        }
        try {
            target = digitry::evaluateAssignment(digits, codes).value_or(target);
        } catch (const std::exception&) {
            // not all digits; the error is what the searches must agree on
        }
    }
    const std::string targetText = std::to_string(target);
    const digitry::SearchRequest request{target, targetText, digits, kLimits[control % 8]};

    const digitry::testing::SearchTranscript expected =
        digitry::testing::transcriptOf(&digitry::literalExpressionSearch, request);
    for (const digitry::SearchTuning tuning :
         {digitry::SearchTuning{}, digitry::SearchTuning{true, true},
          digitry::SearchTuning{false, false}}) {
        const digitry::testing::SearchTranscript actual = digitry::testing::transcriptOf(
            [&](const digitry::SearchRequest& r, digitry::SolutionSink& s) {
                return digitry::depthFirstSearch(r, s, tuning);
            },
            request);
        if (actual != expected) {
            std::abort();
        }
    }
    return 0;
}
