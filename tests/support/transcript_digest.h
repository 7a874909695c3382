#pragma once

#include "search/rules/search_outcome.h"
#include "search/rules/search_request.h"
#include "search/rules/solution_sink.h"

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace digitry::testing {

// What a search showed, in little memory: a 14-digit text can have millions of lines. The hash
// is FNV-1a (64 bits) over every line followed by '\n', so that a stored digest can be remade
// by any program that writes the same lines.
struct TranscriptDigest {
    static constexpr std::uint64_t kEmptyHash = 14695981039346656037ULL;

    std::optional<SearchOutcome> outcome; // none when the search threw
    std::uint64_t lines = 0;
    std::uint64_t hash = kEmptyHash;
    std::string error;
    bool operator==(const TranscriptDigest&) const = default;
};

inline void PrintTo(const TranscriptDigest& digest, std::ostream* os) {
    *os << digest.lines << " lines, FNV-1a 0x" << std::hex << digest.hash << std::dec;
    if (!digest.outcome) {
        *os << ", threw '" << digest.error << "'";
    } else {
        *os << (*digest.outcome == SearchOutcome::Capped ? ", capped" : ", completed");
    }
}

// Digests the lines handed to it; remembers the hash after each line count asked for in
// `prefixes`, so that one uncapped run gives what every capped run must show.
class DigestSink final : public SolutionSink {
public:
    explicit DigestSink(TranscriptDigest& digest,
                        std::map<std::uint64_t, std::uint64_t>* prefixes = nullptr)
        : digest_(digest)
        , prefixes_(prefixes) {}

    void addLine(const std::string& line) override {
        for (const char c : line) {
            mix(static_cast<unsigned char>(c));
        }
        mix('\n');
        ++digest_.lines;
        if (prefixes_ != nullptr) {
            if (const auto at = prefixes_->find(digest_.lines); at != prefixes_->end()) {
                at->second = digest_.hash;
            }
        }
    }

private:
    void mix(unsigned char byte) { digest_.hash = (digest_.hash ^ byte) * 1099511628211ULL; }

    TranscriptDigest& digest_;
    std::map<std::uint64_t, std::uint64_t>* prefixes_;
};

template <typename Engine>
TranscriptDigest digestOf(Engine engine, const SearchRequest& request,
                          std::map<std::uint64_t, std::uint64_t>* prefixes = nullptr) {
    TranscriptDigest digest;
    DigestSink sink(digest, prefixes);
    try {
        digest.outcome = engine(request, sink);
    } catch (const std::exception& error) {
        digest.error = error.what();
    }
    return digest;
}

} // namespace digitry::testing
