#pragma once

#include "recording_sink.h"
#include "search/rules/search_outcome.h"
#include "search/rules/search_request.h"

#include <cstddef>
#include <cstdint>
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

// What a search capped at `limit` lines must show, given every line of the text: the first
// `limit` of them, and Capped once the limit is reached.
inline SearchTranscript cappedAt(const SearchTranscript& all, std::size_t limit) {
    SearchTranscript capped = all;
    if (limit != 0 && limit <= all.lines.size()) {
        capped.lines.resize(limit);
        capped.outcome = SearchOutcome::Capped;
    }
    return capped;
}

// What a count shows: the number of solutions, or the error it ended with. It must match the
// transcript of the same search with no line limit.
struct CountTranscript {
    std::uint64_t count = 0;
    std::string error;
    bool operator==(const CountTranscript&) const = default;
};

inline CountTranscript countExpectedFrom(const SearchTranscript& unlimited) {
    return {unlimited.error.empty() ? unlimited.lines.size() : 0, unlimited.error};
}

template <typename Counter> CountTranscript countOf(Counter counter) {
    CountTranscript transcript;
    try {
        transcript.count = counter();
    } catch (const std::exception& error) {
        transcript.error = error.what();
    }
    return transcript;
}

} // namespace digitry::testing
