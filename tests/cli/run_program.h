#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace digitry::testing {

// The locale the program runs in unless a test says otherwise (LC_ALL; LANG and the other LC_
// variables of the test's own environment are removed).
inline constexpr const char* kUtf8Locale = "C.UTF-8";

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
                         Output output = Output::Captured, const std::string& locale = kUtf8Locale);

// Runs the program with its standard output on a pipe, reads the first line, closes the pipe
// as `| head -1` would, and waits for the program to end.
ProgramResult runReadingFirstLine(const std::string& path,
                                  const std::vector<std::string>& arguments);

// Where a started program's standard streams go: descriptors of the test, duplicated into the
// program and left open in the test.
struct Streams {
    int in;
    int out;
    int err;
};

// Starts the program in the UTF-8 locale and returns its process id.
pid_t startProgram(const std::string& path, const std::vector<std::string>& arguments,
                   Streams streams);

// Waits for the program to end and returns its exit status (-1: did not exit normally).
int waitForExit(pid_t pid);

} // namespace digitry::testing
