#pragma once

#include <string>
#include <string_view>

namespace digitry::cli {

// Standard output for solution lines. On a terminal each line is written the moment it is
// found, for a user to watch; anywhere else (a file, a pipe) lines gather in a buffer written
// when full, so that millions of lines do not take millions of system calls. Write failures
// throw std::system_error (std::errc::broken_pipe once a reader has gone).
class LineOutput {
public:
    LineOutput(int fileDescriptor, bool lineByLine);
    ~LineOutput() = default;
    LineOutput(const LineOutput&) = delete;
    LineOutput& operator=(const LineOutput&) = delete;

    // Writes the text and a line end.
    void writeLine(std::string_view text);
    // Writes text made of whole lines, each ending in a line end: on a terminal one line at a
    // time, as writeLine would, elsewhere into the same buffer (or straight out when it is large
    // and the buffer empty).
    void writeLines(std::string_view lines);
    // Writes whatever the buffer holds; call it before anything goes to standard error, so that
    // the two streams keep their order, and at the end.
    void flush();

    // Whether standard output is a terminal, which decides how lines are written.
    static bool standardOutputIsTerminal();

private:
    int fileDescriptor_;
    bool lineByLine_;
    std::string buffer_;
};

} // namespace digitry::cli
