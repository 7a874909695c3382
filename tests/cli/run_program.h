#pragma once

#include <string>
#include <vector>

namespace digitry::testing {

struct ProgramResult {
    int exitCode = -1; // -1: did not exit normally
    std::string out;
    std::string err;
};

enum class Output {
    Captured,         // into ProgramResult::out
    Closed,           // no standard output at all
    Full,             // /dev/full: every write fails with "no space"
    SameFileAsErrors, // standard output and standard error both into ProgramResult::out
};

// Runs the program with the arguments, waits for it, and returns what it printed.
ProgramResult runProgram(const std::string& path, const std::vector<std::string>& arguments,
                         Output output = Output::Captured);

// Runs the program with its standard output on a pipe, reads the first line, closes the pipe
// as `| head -1` would, and waits for the program to end.
ProgramResult runReadingFirstLine(const std::string& path,
                                  const std::vector<std::string>& arguments);

} // namespace digitry::testing
