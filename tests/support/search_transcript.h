#pragma once

#include "recording_sink.h"
#include "search/search_outcome.h"
#include "search/search_request.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace digitry::testing {

// Everything a search shows its caller: the lines, the outcome, or the error it ended with.
// Two engines agree when their transcripts are equal.
struct SearchTranscript {
    std::optional<SearchOutcome> outcome; // none when the search threw
    std::vector<std::string> lines;
    std::string error;
    bool operator==(const SearchTranscript&) const = default;
};

template <typename Engine>
SearchTranscript transcriptOf(Engine engine, const SearchRequest& request) {
    SearchTranscript transcript;
    RecordingSink sink;
    try {
        transcript.outcome = engine(request, sink);
    } catch (const std::exception& error) {
        transcript.error = error.what();
    }
    transcript.lines = std::move(sink.lines);
    return transcript;
}

} // namespace digitry::testing
