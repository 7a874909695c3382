// The study program as a probe (searchers.h). scripts/bench compiles it with the study's own
// source from where the study lies (DIGITRY_ENGINE_STUDY), outside the tree, with the flags the
// engine is built with: the study is measured, never part of the repository.
#include "proto2.h"
#include "searchers.h"

int main(int argc, char** argv) {
    return digitry::bench::serveListingProbe(
        argc, argv, [](const auto& input, const auto& targetText, auto limit, auto& lines) {
            proto2::search(input.digits, input.target, targetText, limit, lines);
        });
}
