// The two adversaries' command line: how long to search and from which seed, so that a run can
// be repeated. Other words are ignored, as a benchmark's caller is a script, not a user.
#pragma once

#include <cstdlib>
#include <cstring>

namespace digitry::bench {

struct AdversaryOptions {
    double seconds = 60;
    unsigned seed = 0;
};

inline AdversaryOptions adversaryOptions(int argc, char** argv, unsigned defaultSeed) {
    AdversaryOptions options;
    options.seed = defaultSeed;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0) {
            options.seconds = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        }
    }
    return options;
}

} // namespace digitry::bench
